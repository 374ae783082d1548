#pragma once

#include "game/system/SaveData/SaveValue.h"

#include <string>

/// How a value stands in a row of the save table.
///
/// Array elements end in a line feed, elements of inner arrays in a tab. Nothing is escaped, so the form is
/// lossy: elements must not hold those characters, and a third level comes back as one comma-joined text.
namespace game::SaveCodec {

struct Encoded {
    /// A text, or the number itself for a scalar number.
    SaveValue value;
    /// "P" scalar, "A" array, "AA" array of arrays, "V…" and "VV…" typed vectors.
    std::string type;
};

/// Elements that have no text (missing, NaN, "undefined") are emptied in `value` too, as in the row.
Encoded encode(SaveValue& value);
/// An unknown type code reads as a scalar.
SaveValue decode(const SaveValue& stored, const std::string& type);

}  // namespace game::SaveCodec
