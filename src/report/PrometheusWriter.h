#pragma once

#include <QByteArray>

namespace report {

struct Report;

// The report in Prometheus' text exposition format, for node_exporter's
// textfile collector: korvel_verify_build_info, _ready,
// _last_run_timestamp_seconds, and per check _check_success, _check_outcome
// (a state set, so that a rule tells a warning from a failure) and
// _check_duration_seconds; each family with its HELP and TYPE, no sample
// timestamps, ending in a newline.
QByteArray writePrometheus(const Report &report);

} // namespace report
