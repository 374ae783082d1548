/*
 * Splits delimited text into rows of fields in one forward pass. The line ends are first turned
 * into LF, then a RowReader eats the text from the front. Its skip() both tests for a piece and
 * consumes it, so the order of the tests decides how a character is read. Malformed quoting raises
 * no error: an unclosed quote runs to the end of the text.
 */
#include "corvale/utility/CSVUtil.h"

#include "corvale/utility/Str.h"

namespace corvale {
namespace {

constexpr std::string_view QUOTE = "\"";
constexpr std::string_view DOUBLED_QUOTE = "\"\"";

/// Reads rows off the front of a text whose lines end in LF.
class RowReader {
public:
    RowReader(std::string_view text, char delimiter) : rest_(text), delimiter_(1, delimiter) {}

    bool atEnd() const { return rest_.empty(); }

    CSVUtil::Row readRow() {
        CSVUtil::Row row;
        // A blank line gives an empty row, which still counts towards the header lines.
        while (!atEnd() && !skip("\n")) {
            row.push_back(skip(QUOTE) ? readQuotedField() : readPlainField());
            skip(" ");
        }
        return row;
    }

private:
    bool skip(std::string_view expected) {
        const bool found = rest_.starts_with(expected);
        rest_.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    char takeCharacter() {
        const char character = rest_.front();
        if (!skip(DOUBLED_QUOTE)) {
            rest_.remove_prefix(1);
        }
        return character;
    }

    std::string readPlainField() {
        std::string field;
        while (!atEnd() && !rest_.starts_with('\n') && !skip(delimiter_)) {
            field += takeCharacter();
        }
        return field;
    }

    std::string readQuotedField() {
        std::string field;
        // The doubled quote is tested first, since skip(QUOTE) would take its first half for the
        // closing quote. Here "a""b" reads as a"b, and a line break is kept as part of the field.
        while (!atEnd() && (rest_.starts_with(DOUBLED_QUOTE) || !skip(QUOTE))) {
            field += takeCharacter();
        }
        skip(" ");
        skip(delimiter_);
        return field;
    }

    // A view of the caller's text, which must outlive the reader.
    std::string_view rest_;
    std::string delimiter_;
};

}  // namespace

std::vector<CSVUtil::Row> CSVUtil::separatedValToArray(std::string_view text, char delimiter,
                                                       int headerLines) {
    // CRLF goes first, or it would become two LFs and add an empty row.
    const std::string lines = Str::replaceAll(Str::replaceAll(text, "\r\n", "\n"), "\r", "\n");
    std::vector<Row> rows;
    RowReader reader(lines, delimiter);
    for (int index = 0; !reader.atEnd(); ++index) {
        Row row = reader.readRow();
        if (index >= headerLines) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace corvale
