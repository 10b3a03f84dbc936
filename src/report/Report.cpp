#include "Report.h"

#include <algorithm>

namespace report {

int Report::count(Outcome outcome) const
{
    return int(std::count_if(results.begin(), results.end(),
                             [outcome](const CheckResult &result) { return result.outcome == outcome; }));
}

} // namespace report
