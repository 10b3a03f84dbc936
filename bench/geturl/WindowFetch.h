#pragma once

#include <QSize>
#include <QString>

class QLineEdit;
namespace platform {
class MultiLineTextBox;
}

namespace checks {
class GetUrlWindow;
}

namespace shell {
class FormMain;
}

namespace bench {

// The frame's "Get URL" window, driven as a user drives it: the address in
// Text1 and Enter, which fetches and shows the document before it returns.
class WindowFetch {
public:
    // Opens the window through the frame's URL command.
    explicit WindowFetch(shell::FormMain &frame);

    // Empty when the window opened with its controls.
    QString error() const { return m_error; }
    QSize resultSize() const;

    // Milliseconds that Enter in Text1 takes, Text2 being emptied first.
    double run(const QString &address);
    QString shownText() const;

    // Milliseconds of the window's internet transfer alone (Inet1.openUrl),
    // for telling the fetch from the showing. Sets the characters received,
    // 0 on failure.
    double runTransferOnly(const QString &address, qsizetype *characters);

private:
    checks::GetUrlWindow &m_window;
    QLineEdit *m_text1 = nullptr;
    platform::MultiLineTextBox *m_text2 = nullptr;
    QString m_error;
};

} // namespace bench
