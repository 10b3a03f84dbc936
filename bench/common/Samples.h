#pragma once

#include <QString>

#include <vector>

namespace bench {

// Timings of one kind, in milliseconds, collected over the rounds of a run.
class Samples {
public:
    void add(double milliseconds) { m_values.push_back(milliseconds); }
    bool isEmpty() const { return m_values.empty(); }
    std::size_t size() const { return m_values.size(); }

    double median() const;
    double minimum() const;
    // The median of the ratios of each sample to the baseline's of the same
    // round: the two sides run one after the other, so that a slow spell of
    // a shared machine weighs on both of a pair rather than on whichever
    // side's samples it happened to fall among. Rounds that only one side
    // has are left out.
    double medianRatioTo(const Samples &baseline) const;

private:
    std::vector<double> m_values;
};

// "85.2 ms"
QString formatMilliseconds(double milliseconds);

// "ratio 1.06 (goal <= 1.2, met)"
QString formatRatio(double measured, double baseline, double goal);
// The same for samples taken in alternating rounds: their medianRatioTo().
QString formatRatio(const Samples &measured, const Samples &baseline, double goal);

} // namespace bench
