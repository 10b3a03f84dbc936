#pragma once

#include "CheckWindow.h"

#include "platform/AdoConnection.h"

#include <memory>

namespace platform {
class MultiLineTextBox;
}

namespace checks {

struct OdbcParameters;

// xOdbc1, "Check ODBC": opens a MySQL database through ODBC with the five
// parameters typed into Text1 and shows "Connected", or why not, in Text2.
//
// The connection belongs to the window's instance: it is made by the first
// check that needs it and outlives the window's closing. It is never closed,
// so a later check meets it open and reports the refusal of the change.
class OdbcWindow : public CheckWindow {
public:
    explicit OdbcWindow(const platform::ComponentRegistry &registry);
    ~OdbcWindow() override;

    platform::MultiLineTextBox *text2() const;

    // The window's connection, or nullptr before a check has made it.
    platform::AdoConnection *connection() const { return m_connection.get(); }

protected:
    void runOpeningSteps(QMdiSubWindow &window, const samples::FormDescription &design) override;
    void check() override;

private:
    platform::Status openConnection(const OdbcParameters &parameters);

    std::unique_ptr<platform::AdoConnection> m_connection;
};

} // namespace checks
