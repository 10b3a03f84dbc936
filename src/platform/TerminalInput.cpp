#include "TerminalInput.h"

#include <QtGlobal>

#include <cstdio>
#include <iterator>

#if defined(Q_OS_UNIX)
#include <csignal>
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

#if defined(Q_OS_UNIX)
namespace {

// The signals that end the program at the prompt; each puts the terminal
// back before the program ends by it.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

termios g_shown{}; // the terminal as it was before the prompt

void showTypingAndEnd(int signal)
{
    // Only async-signal-safe calls here. The handler was reset to the
    // default as it ran, so the signal raised again ends the program once
    // the handler returns.
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_shown);
    (void)!::write(STDERR_FILENO, "\n", 1);
    ::raise(signal);
}

// Typing is hidden while it lives: the handlers are in place first, and the
// terminal and the handlers are put back as they were when it goes.
class HiddenTyping {
public:
    explicit HiddenTyping(const termios &shown)
    {
        g_shown = shown;
        struct sigaction action {};
        action.sa_handler = showTypingAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (int signal : kEndingSignals)
            sigaddset(&action.sa_mask, signal);
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            ::sigaction(kEndingSignals[i], &action, &m_previous[i]);
        termios hidden = shown;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    }
    ~HiddenTyping()
    {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &g_shown);
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            ::sigaction(kEndingSignals[i], &m_previous[i], nullptr);
    }
    HiddenTyping(const HiddenTyping &) = delete;
    HiddenTyping &operator=(const HiddenTyping &) = delete;

private:
    struct sigaction m_previous[std::size(kEndingSignals)] {};
};

} // namespace
#endif

std::optional<QByteArray> readHiddenLineFromTerminal(const char *prompt, qsizetype maxBytes)
{
#if defined(Q_OS_UNIX)
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    termios shown{};
    if (::tcgetattr(STDIN_FILENO, &shown) != 0)
        return std::nullopt;
    QByteArray line;
    {
        const HiddenTyping hidden(shown);
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        for (int c = std::getchar(); c != EOF; c = std::getchar()) {
            if (line.size() < maxBytes)
                line.append(char(c));
            if (c == '\n')
                break;
        }
    }
    std::fputs("\n", stderr);
    return line;
#else
    Q_UNUSED(prompt);
    Q_UNUSED(maxBytes);
    return std::nullopt;
#endif
}

} // namespace platform
