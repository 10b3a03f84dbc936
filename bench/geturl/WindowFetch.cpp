/*
 * Drives the program's Get URL window as a user would. The constructor opens the window through
 * the frame's URL command and looks up its two text boxes and transfer control. run types an
 * address and presses Enter, timing the whole fetch and display, while runTransferOnly times the
 * transfer control alone.
 */
#include "WindowFetch.h"

#include "common/Stopwatch.h"

#include "checks/GetUrlWindow.h"
#include "platform/InternetTransfer.h"
#include "shell/FormMain.h"

#include <QCoreApplication>
#include <QLineEdit>
#include "platform/MultiLineTextBox.h"
#include <QTest>

namespace bench {

WindowFetch::WindowFetch(shell::FormMain &frame)
    : m_window(frame.getUrlWindow())
{
    frame.urlCommand(1); // "Get URL"
    m_text1 = m_window.text1();
    m_text2 = m_window.text2();
    // A missing control is only recorded in the error, so callers must check it before run, which
    // uses the text boxes unchecked.
    if (!m_window.isOpen() || !m_text1 || !m_text2 || !m_window.inet1())
        m_error = QStringLiteral("the Get URL window did not open with Text1, Text2 and Inet1");
    QCoreApplication::processEvents();
}

QSize WindowFetch::resultSize() const
{
    return m_text2 ? m_text2->size() : QSize();
}

double WindowFetch::run(const QString &address)
{
    m_text1->setText(address);
    m_text2->clear();
    QCoreApplication::processEvents();

    const Stopwatch stopwatch;
    // Enter returns only after the document is fetched and shown, so the stopwatch spans both.
    QTest::keyClick(m_text1, Qt::Key_Return);
    const double elapsed = stopwatch.elapsedMilliseconds();

    QCoreApplication::processEvents(); // the repaint, outside the measured call
    return elapsed;
}

QString WindowFetch::shownText() const
{
    return m_text2->text();
}

double WindowFetch::runTransferOnly(const QString &address, qsizetype *characters)
{
    const Stopwatch stopwatch;
    const platform::Result<QString> document = m_window.inet1()->openUrl(address);
    const double elapsed = stopwatch.elapsedMilliseconds();
    *characters = document ? document.value().size() : 0;
    return elapsed;
}

} // namespace bench
