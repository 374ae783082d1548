/*
 * Compares versions as numbers, piece by piece from the left, so that "1.10" is later than "1.9".
 */
#include "corvale/utility/Ver.h"

#include "corvale/utility/Str.h"

#include <array>
#include <cstdlib>

namespace corvale {
namespace {

long long readPiece(const std::string& piece) {
    const auto digits = piece.find_first_not_of(" \t+-");
    const bool isHex = digits != piece.npos && piece.compare(digits, 2, "0x") == 0;
    return std::strtoll(piece.c_str(), nullptr, isHex ? 16 : 10);
}

std::array<long long, 3> readVersion(std::string_view version) {
    auto pieces = Str::split(version, ".");
    pieces.resize(3);
    return {readPiece(pieces[0]), readPiece(pieces[1]), readPiece(pieces[2])};
}

}  // namespace

int Ver::compare(std::string_view first, std::string_view second) {
    const auto order = readVersion(first) <=> readVersion(second);
    return order > 0 ? 1 : order < 0 ? -1 : 0;
}

}  // namespace corvale
