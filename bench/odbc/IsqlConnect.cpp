#include "IsqlConnect.h"

#include "common/CommandTime.h"

namespace bench {

std::optional<double> timeIsqlConnect(const QString &connectionString)
{
    // No statements on its input: it connects and leaves.
    return timeCommand(QStringLiteral("isql"), {QStringLiteral("-b"), QStringLiteral("-k"), connectionString});
}

std::optional<double> timeIsqlStart()
{
    return timeCommand(QStringLiteral("isql"), {QStringLiteral("--version")});
}

} // namespace bench
