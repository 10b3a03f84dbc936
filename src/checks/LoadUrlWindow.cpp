#include "LoadUrlWindow.h"

#include "CheckText.h"
#include "platform/BrowserAddress.h"
#include "platform/MakerAddresses.h"
#include "platform/WebBrowser.h"

#include <QLineEdit>
#include <QMdiSubWindow>

namespace checks {

LoadUrlWindow::LoadUrlWindow(const platform::ComponentRegistry &registry)
    : CheckWindow(registry, CheckWindowDesign{"xInetControl1", "Load URL", "https://",
                                              resultBrowser({720, 2280, 5175, 2175}), true})
{
}

platform::WebBrowser *LoadUrlWindow::webBrowser1() const
{
    return control<platform::WebBrowser>("WebBrowser1");
}

void LoadUrlWindow::runOpeningSteps(QMdiSubWindow &window, const samples::FormDescription &)
{
    text1()->setText(platform::kMakerSiteAddress);
    window.showMaximized();
    (void)webBrowser1()->navigate(QString::fromLatin1(platform::kEmptyPageAddress));
    text1()->setFocus();
}

void LoadUrlWindow::check()
{
    QLineEdit *input = text1();
    const QString address = input->text();
    if (!passesSchemeTest(address)) {
        input->setFocus();
        return;
    }
    // The browser refuses what is not http or https; like every failing step
    // here, that goes unreported.
    (void)webBrowser1()->navigate(address);
}

} // namespace checks
