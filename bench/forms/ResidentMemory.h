#pragma once

#include <optional>

namespace bench {

// The process's resident set (VmRSS of /proc/self/status), in KiB; nothing
// where it cannot be read.
std::optional<long> residentKibibytes();

} // namespace bench
