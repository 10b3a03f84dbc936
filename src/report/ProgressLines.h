#pragma once

#include <cstdio>

namespace report {

struct CheckResult;

// A line per check on standard error as the report runs, for someone
// watching a terminal; nothing when standard error goes to a file or a pipe.
class ProgressLines {
public:
    explicit ProgressLines(std::FILE *stream = stderr);

    void checkDone(const CheckResult &result);

private:
    std::FILE *m_stream;
    bool m_enabled;
};

} // namespace report
