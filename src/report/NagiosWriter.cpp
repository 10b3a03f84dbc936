#include "NagiosWriter.h"

#include "Report.h"

namespace report {

QByteArray writeNagios(const Report &report)
{
    Q_UNUSED(report)
    return {};
}

int nagiosExitStatus(const Report &report)
{
    if (report.count(Outcome::Failed) > 0)
        return 2;
    return report.count(Outcome::Warning) > 0 ? 1 : 0;
}

QByteArray nagiosUnknownLine(const QString &message)
{
    return QStringLiteral("KORVEL VERIFY UNKNOWN - %1\n").arg(message.simplified()).toUtf8();
}

} // namespace report
