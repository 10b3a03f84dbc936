#include "OdbcWindow.h"

#include "BusyCursor.h"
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
    if (!line.contains(QLatin1Char(';'))) {
        input->setFocus();
        return;
    }
    const platform::Status opened = openConnection(splitOdbcParameters(line));
    text2()->setPlainText(opened ? QStringLiteral("Connected") : opened.description());
}

platform::Status OdbcWindow::openConnection(const OdbcParameters &parameters)
{
    if (!m_connection) {
        auto created = platform::AdoConnection::create();
        if (!created)
            return platform::Failure{created.description()};
        m_connection = created.takeValue();
    }
    platform::AdoConnection &connection = *m_connection;

    if (auto set = connection.setProvider(QStringLiteral("MSDataShape")); !set)
        return set;
    if (auto set = connection.setConnectionString(odbcConnectionString(parameters)); !set)
        return set;
    if (!parameters.port.isEmpty()) {
        const QString withPort = connection.connectionString() + odbcPortAttribute(parameters.port);
        if (auto set = connection.setConnectionString(withPort); !set)
            return set;
    }
    if (auto set = connection.setCursorLocation(platform::AdoConnection::kCursorsOnClient); !set)
        return set;

    const BusyCursor busy;
    return connection.open({}, {}, {}, platform::AdoConnection::kOptionUnspecified);
}

} // namespace checks
