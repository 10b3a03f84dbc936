#include "WindowConnect.h"

#include "common/Stopwatch.h"

#include "checks/OdbcWindow.h"
#include "platform/ComponentRegistry.h"
#include "platform/MultiLineTextBox.h"
#include "shell/FormMain.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

namespace bench {

WindowConnect::WindowConnect(shell::FormMain &frame)
    : m_frame(frame)
{
}

double WindowConnect::run(const QString &parameterLine)
{
    const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
    checks::OdbcWindow window(registry);
    if (!window.open(*m_frame.mdiArea())) {
        m_result = QStringLiteral("the Check ODBC window did not open");
        return 0.0;
    }
    window.text1()->setText(parameterLine);
    QCoreApplication::processEvents();

    const Stopwatch stopwatch;
    QTest::keyClick(window.text1(), Qt::Key_Return);
    const double elapsed = stopwatch.elapsedMilliseconds();

    m_result = window.text2()->toPlainText();
    window.close();
    QCoreApplication::processEvents();
    return elapsed;
}

} // namespace bench
