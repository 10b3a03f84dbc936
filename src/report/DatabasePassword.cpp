#include "DatabasePassword.h"

#include "platform/TerminalInput.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace report {
namespace {

// The first line of what the source gave (at most the limit and a line end).
platform::Result<QString> firstLine(QByteArray text, const QString &source)
{
    if (text.isEmpty())
        return platform::Failure{QStringLiteral("%1 gave no database password").arg(source)};
    if (!text.endsWith('\n') && text.size() > kPasswordLineLimit)
        return platform::Failure{QStringLiteral("%1 gave a first line longer than %2 bytes; a database password is "
                                                "one short line")
                                     .arg(source)
                                     .arg(kPasswordLineLimit)};
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    return QString::fromUtf8(text);
}

// Up to the first line end, and no more than one byte over the limit.
QByteArray readFirstLine(QIODevice &device)
{
    return device.readLine(kPasswordLineLimit + 2);
}

} // namespace

platform::Result<QString> readPasswordFile(const QByteArray &path)
{
    // Opened by its bytes as given: a name that is no valid text is still the user's.
    const QString name = QFile::decodeName(path);
    const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        return platform::Failure{QStringLiteral("cannot read the password file %1: %2")
                                     .arg(name, QString::fromLocal8Bit(std::strerror(error)))};
    }
    return firstLine(readFirstLine(file), QStringLiteral("the password file %1").arg(name));
}

platform::Result<QString> readPasswordFromStdin()
{
    const QString source = QStringLiteral("standard input");
    // Typed at a terminal, the password is not shown.
    if (std::optional<QByteArray> typed = platform::readHiddenLineFromTerminal("Database password: ",
                                                                               kPasswordLineLimit + 1))
        return firstLine(*typed, source);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return platform::Failure{QStringLiteral("cannot read the password from standard input")};
    return firstLine(readFirstLine(input), source);
}

} // namespace report
