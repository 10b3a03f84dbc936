#pragma once

#include <QByteArray>

namespace report {

struct Report;

// The report in Prometheus' text exposition format, for node_exporter's
// textfile collector: korvel_verify_check_success, _check_outcome,
// _check_duration_seconds, _last_run_timestamp_seconds and _build_info,
// each with its HELP and TYPE, no sample timestamps, ending in a newline.
QByteArray writePrometheus(const Report &report);

} // namespace report
