#include "OdbcWindow.h"

#include "BusyCursor.h"
#include "OdbcOpening.h"
#include "OdbcParameters.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include "platform/MultiLineTextBox.h"

namespace checks {

OdbcWindow::OdbcWindow(const platform::ComponentRegistry &registry)
    : CheckWindow(registry, CheckWindowDesign{"xOdbc1", "Check ODBC", "database;user;password;hostname;port",
                                              resultTextBox({360, 1440, 7575, 2535}), false})
{
}

OdbcWindow::~OdbcWindow() = default;

platform::MultiLineTextBox *OdbcWindow::text2() const
{
    return control<platform::MultiLineTextBox>("Text2");
}

void OdbcWindow::runOpeningSteps(QMdiSubWindow &window, const samples::FormDescription &)
{
    window.showMaximized();
    text1()->setFocus();
}

void OdbcWindow::check()
{
    QLineEdit *input = text1();
    const QString line = input->text();
    if (!passesSeparatorTest(line)) {
        input->setFocus();
        return;
    }
    const platform::Status opened = openConnection(splitOdbcParameters(line));
    text2()->setPlainText(opened ? QStringLiteral("Connected") : opened.description());
}

platform::Status OdbcWindow::openConnection(const OdbcParameters &parameters)
{
    const BusyCursor busy;
    return openOdbcConnection(m_connection, parameters);
}

} // namespace checks
