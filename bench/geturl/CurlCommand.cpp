/*
 * Times a silent curl command that discards the page, as a whole-process reference.
 */
#include "CurlCommand.h"

#include "common/CommandTime.h"

namespace bench {

std::optional<double> timeCurlCommand(const QString &address)
{
    return timeCommand(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), address});
}

} // namespace bench
