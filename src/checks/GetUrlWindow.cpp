#include "GetUrlWindow.h"

#include "BusyCursor.h"
#include "CheckText.h"
#include "platform/InternetTransfer.h"
#include "platform/MakerAddresses.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include "platform/MultiLineTextBox.h"

namespace checks {

GetUrlWindow::GetUrlWindow(const platform::ComponentRegistry &registry)
    : CheckWindow(registry, CheckWindowDesign{"xInetControl2", "Get URL", "https://",
                                              resultTextBox({360, 2280, 7575, 2535}), true})
{
}

platform::MultiLineTextBox *GetUrlWindow::text2() const
{
    return control<platform::MultiLineTextBox>("Text2");
}

void GetUrlWindow::runOpeningSteps(QMdiSubWindow &window, const samples::FormDescription &)
{
    text1()->setText(platform::kMakerSiteAddress);
    window.showMaximized();
    text2()->clear();
    text1()->setFocus();
}

void GetUrlWindow::check()
{
    QLineEdit *input = text1();
    const QString address = input->text();
    if (!passesSchemeTest(address)) {
        input->setFocus();
        return;
    }
    platform::Result<QString> document = [&] {
        const BusyCursor busy;
        return inet1()->openUrl(address);
    }();
    if (document)
        text2()->setText(document.value());
}

} // namespace checks
