#include "CheckResult.h"

namespace report {

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Passed: return QStringLiteral("passed");
    case Outcome::Failed: return QStringLiteral("failed");
    case Outcome::Skipped: return QStringLiteral("skipped");
    case Outcome::Info: return QStringLiteral("info");
    }
    return {};
}

void CheckResult::redact(const QString &secret)
{
    if (secret.isEmpty())
        return;
    const QString mask = QStringLiteral("*****");
    name.replace(secret, mask);
    message.replace(secret, mask);
    for (auto &detail : details)
        detail.second.replace(secret, mask);
}

} // namespace report
