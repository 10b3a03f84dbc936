#pragma once

#include "FormDescription.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace samples {

struct ReadError {
    std::string file;
    int line = 0;
    std::string reason;

    // "file:line: reason"
    std::string message() const;
};

struct ReadResult {
    std::optional<FormDescription> description;
    ReadError error; // when there is no description
};

// Reads one description file (the format is in docs/description-format.md).
// userControls are the names that may stand as a record's kind beside the
// intrinsic kinds and the component classes. The file is taken whole or
// refused with the first fault found.
ReadResult readDescription(std::string_view text, std::string_view fileName,
                           const std::set<std::string, std::less<>> &userControls);

} // namespace samples
