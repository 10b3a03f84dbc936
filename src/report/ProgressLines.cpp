#include "ProgressLines.h"

#include "CheckResult.h"
#include "ReportText.h"
#include "platform/TerminalInput.h"

namespace report {

ProgressLines::ProgressLines(std::FILE *stream)
    : m_stream(stream)
    , m_enabled(platform::isTerminal(stream))
{
}

void ProgressLines::checkDone(const CheckResult &result)
{
    if (!m_enabled || result.outcome == Outcome::Info)
        return;
    QString line = QStringLiteral("verify: %1: %2: %3").arg(result.group, result.name, outcomeName(result.outcome));
    if (result.outcome == Outcome::Failed)
        line += QStringLiteral(" (") + result.message.section(QLatin1Char('\n'), 0, 0) + QLatin1Char(')');
    // A server's or a driver's words reach the terminal with their control characters shown, never acted on.
    line = visibleText(line) + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), m_stream);
    std::fflush(m_stream);
}

} // namespace report
