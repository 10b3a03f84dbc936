#include "DatabasePassword.h"

#include "platform/TerminalInput.h"

#include <QFile>

#include <cstdio>

namespace report {
namespace {

QString firstLine(QByteArray text)
{
    const qsizetype end = text.indexOf('\n');
    if (end >= 0)
        text.truncate(end);
    if (text.endsWith('\r'))
        text.chop(1);
    return QString::fromUtf8(text);
}

} // namespace

platform::Result<QString> readPasswordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return platform::Failure{QStringLiteral("cannot read the password file %1: %2").arg(path, file.errorString())};
    return firstLine(file.readLine());
}

platform::Result<QString> readPasswordFromStdin()
{
    // Typed at a terminal, the password is not shown.
    if (std::optional<QByteArray> typed = platform::readHiddenLineFromTerminal("Database password: "))
        return firstLine(*typed);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return platform::Failure{QStringLiteral("cannot read the password from standard input")};
    return firstLine(input.readLine());
}

} // namespace report
