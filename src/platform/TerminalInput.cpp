#include "TerminalInput.h"

#include <QtGlobal>

#include <cstdio>
#include <string>

#if defined(Q_OS_UNIX)
#include <termios.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace platform {

bool isTerminal(std::FILE *stream)
{
#if defined(Q_OS_UNIX)
    return ::isatty(::fileno(stream)) != 0;
#elif defined(Q_OS_WIN)
    return ::_isatty(::_fileno(stream)) != 0;
#else
    Q_UNUSED(stream);
    return false;
#endif
}

std::optional<QByteArray> readHiddenLineFromTerminal(const char *prompt)
{
#if defined(Q_OS_UNIX)
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    termios original{};
    if (::tcgetattr(STDIN_FILENO, &original) != 0)
        return std::nullopt;
    termios hidden = original;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line.push_back(char(c));
    ::tcsetattr(STDIN_FILENO, TCSANOW, &original);
    std::fputs("\n", stderr);
    return QByteArray::fromStdString(line);
#else
    Q_UNUSED(prompt);
    return std::nullopt;
#endif
}

} // namespace platform
