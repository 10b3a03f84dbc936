#pragma once

#include <optional>

namespace bench {

// The process's resident set (VmRSS of /proc/self/status), or the part of it
// that another field of that file names (RssAnon: the private memory,
// RssFile: pages of mapped files, libraries among them), in KiB; nothing
// where it cannot be read.
std::optional<long> residentKibibytes(const char *field = "VmRSS");

} // namespace bench
