#pragma once

#include <chrono>
#include <cstdint>

namespace bench {

// The monotonic clock that every process on the machine shares, so that a
// child can report a moment that its parent can compare with its own.
inline std::int64_t monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double millisecondsBetween(std::int64_t fromNanoseconds, std::int64_t toNanoseconds)
{
    return double(toNanoseconds - fromNanoseconds) / 1e6;
}

// Measures from construction, or from the last restart().
class Stopwatch {
public:
    Stopwatch()
        : m_start(monotonicNanoseconds())
    {
    }
    void restart() { m_start = monotonicNanoseconds(); }
    double elapsedMilliseconds() const { return millisecondsBetween(m_start, monotonicNanoseconds()); }

private:
    std::int64_t m_start;
};

} // namespace bench
