#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvale {

/// A forgiving parser of comma- and tab-separated text. The first `headerLines` rows are dropped.
class CSVUtil {
public:
    static constexpr std::string_view VERSION = "1.0.0";

    using Row = std::vector<std::string>;

    static std::vector<Row> csvToArray(std::string_view text, int headerLines = 0) {
        return separatedValToArray(text, ',', headerLines);
    }
    static std::vector<Row> tsvToArray(std::string_view text, int headerLines = 0) {
        return separatedValToArray(text, '\t', headerLines);
    }
    static std::vector<Row> separatedValToArray(std::string_view text, char delimiter, int headerLines = 0);
};

}  // namespace corvale
