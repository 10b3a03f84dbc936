#pragma once

#include <QByteArray>

namespace report {

struct Report;

// The report as a table for people: one row per check, then a summary line.
QByteArray writeTable(const Report &report);

} // namespace report
