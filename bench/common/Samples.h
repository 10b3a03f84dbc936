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

private:
    std::vector<double> m_values;
};

// "85.2 ms"
QString formatMilliseconds(double milliseconds);

// "ratio 1.06 (goal <= 1.2, met)"
QString formatRatio(double measured, double baseline, double goal);

} // namespace bench
