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

double Samples::medianRatioTo(const Samples &baseline) const
{
    Samples ratios;
    const std::size_t rounds = std::min(m_values.size(), baseline.m_values.size());
    for (std::size_t round = 0; round < rounds; ++round) {
        if (baseline.m_values[round] > 0.0)
            ratios.add(m_values[round] / baseline.m_values[round]);
    }
    return ratios.median();
}

QString formatMilliseconds(double milliseconds)
{
    return QString::number(milliseconds, 'f', 1) + QStringLiteral(" ms");
}

namespace {

QString ratioAgainstGoal(double ratio, double goal)
{
    return QStringLiteral("ratio %1 (goal <= %2, %3)")
        .arg(QString::number(ratio, 'f', 2), QString::number(goal), ratio <= goal ? QStringLiteral("met")
                                                                                   : QStringLiteral("missed"));
}

} // namespace

QString formatRatio(double measured, double baseline, double goal)
{
    return ratioAgainstGoal(baseline > 0.0 ? measured / baseline : 0.0, goal);
}

QString formatRatio(const Samples &measured, const Samples &baseline, double goal)
{
    return ratioAgainstGoal(measured.medianRatioTo(baseline), goal);
}

} // namespace bench
