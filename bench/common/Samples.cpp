#include "Samples.h"

#include <algorithm>

namespace bench {

double Samples::median() const
{
    if (m_values.empty())
        return 0.0;
    std::vector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

double Samples::minimum() const
{
    return m_values.empty() ? 0.0 : *std::min_element(m_values.begin(), m_values.end());
}

QString formatMilliseconds(double milliseconds)
{
    return QString::number(milliseconds, 'f', 1) + QStringLiteral(" ms");
}

QString formatRatio(double measured, double baseline, double goal)
{
    const double ratio = baseline > 0.0 ? measured / baseline : 0.0;
    return QStringLiteral("ratio %1 (goal <= %2, %3)")
        .arg(QString::number(ratio, 'f', 2), QString::number(goal), ratio <= goal ? QStringLiteral("met")
                                                                                   : QStringLiteral("missed"));
}

} // namespace bench
