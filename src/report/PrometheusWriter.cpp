#include "PrometheusWriter.h"

#include "Report.h"

namespace report {

QByteArray writePrometheus(const Report &report)
{
    Q_UNUSED(report)
    return {};
}

} // namespace report
