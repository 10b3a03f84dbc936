/*
 * Points both browser samples at one reference address, which a test may replace through
 * setReferencePageAddress. On opening, BrowserSampleWindow maximises the window. For WebBrowser2
 * it then finds the user control and calls its xLoad; for any other design it finds the browser
 * directly. Both paths end in navigate, which ignores a missing browser and the navigation's
 * result.
 */
#include "BrowserSamples.h"

#include "FormBuilder.h"
#include "FormWidget.h"
#include "platform/WebBrowser.h"

#include <QMdiSubWindow>

namespace samples {
namespace {

QString &addressOverride()
{
    // A function-local static, made on first use and shared by both functions below; empty means
    // no override.
    static QString address;
    return address;
}

void navigate(platform::WebBrowser *browser)
{
    if (browser)
        (void)browser->navigate(referencePageAddress()); // a failing step is skipped
}

} // namespace

QString referencePageAddress()
{
    const QString &override = addressOverride();
    return override.isEmpty() ? QString::fromLatin1(kReferencePageAddress) : override;
}

void setReferencePageAddress(const QString &address)
{
    addressOverride() = address;
}

WebBrowserUserControl::WebBrowserUserControl(FormWidget &instance)
    : m_instance(instance)
{
}

QObjectList WebBrowserUserControl::controls() const
{
    QObjectList contained;
    for (QObject *child : m_instance.children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty())
            contained.append(child);
    }
    return contained;
}

void WebBrowserUserControl::xLoad() const
{
    navigate(findControl<platform::WebBrowser>(&m_instance, "WebBrowser1"));
}

void BrowserSampleWindow::runOpeningSteps(QMdiSubWindow &window, const FormDescription &)
{
    window.showMaximized();
    FormWidget *root = form();
    if (!root)
        return;
    // WebBrowser2 reaches its browser through the user control named WebBrowser1. A missing root
    // or control ends the steps after the window is maximised.
    if (designName() == "WebBrowser2") {
        if (auto *instance = findControl<FormWidget>(root, "WebBrowser1"))
            WebBrowserUserControl(*instance).xLoad();
    } else {
        navigate(findControl<platform::WebBrowser>(root, "WebBrowser1"));
    }
}

bool isBrowserSample(const std::string &designName)
{
    return designName == "WebBrowser1" || designName == "WebBrowser2";
}

} // namespace samples
