#include "ReportReading.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace report {

ReportReading readReports(const QList<QByteArray> &fileNames)
{
    std::vector<std::optional<platform::Result<HostReport>>> read(size_t(fileNames.size()));
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        for (qsizetype i = next++; i < fileNames.size(); i = next++)
            read[size_t(i)].emplace(readHostReport(fileNames.at(i)));
    };
    // Each thread takes the next file when done with one, so a large file
    // holds up no other thread's share.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < std::min<qsizetype>(threads, fileNames.size()); ++i)
        helpers.emplace_back(work);
    work();
    helpers.clear(); // joins

    ReportReading reading;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        platform::Result<HostReport> &result = *read[size_t(i)];
        if (result)
            reading.reports.append(result.takeValue());
        else
            reading.skipped.append({fileNames.at(i), result.description()});
    }
    return reading;
}

} // namespace report
