#include "ProgressLines.h"

#include "CheckResult.h"

#if defined(Q_OS_WIN)
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace report {

ProgressLines::ProgressLines(std::FILE *stream)
    : m_stream(stream)
    , m_enabled(isatty(fileno(stream)) != 0)
{
}

void ProgressLines::checkDone(const CheckResult &result)
{
    if (!m_enabled || result.outcome == Outcome::Info)
        return;
    QString line = QStringLiteral("verify: %1: %2: %3").arg(result.group, result.name, outcomeName(result.outcome));
    if (result.outcome == Outcome::Failed)
        line += QStringLiteral(" (") + result.message.section(QLatin1Char('\n'), 0, 0) + QLatin1Char(')');
    line += QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), m_stream);
    std::fflush(m_stream);
}

} // namespace report
