#pragma once

#include "SampleWindow.h"

#include <QObjectList>
#include <QString>

namespace samples {

class FormWidget;

// The public page that the browser samples show: http, a host, no path.
inline constexpr char kReferencePageAddress[] = "http://example.com";

// The address the samples load: the reference page, unless a test has put
// a page of its own in its place (an empty address restores it).
QString referencePageAddress();
void setReferencePageAddress(const QString &address);

// The user control "WebBrowser" as its host sees it: a browser inside, and
// two members.
class WebBrowserUserControl {
public:
    explicit WebBrowserUserControl(FormWidget &instance);

    // The controls it contains (its browser), or none if they cannot be read.
    QObjectList controls() const;
    // Sends its browser to the reference page.
    void xLoad() const;

private:
    FormWidget &m_instance;
};

// WebBrowser1 and WebBrowser2: on opening each maximises itself, then loads
// the reference page, the first into its own browser, the second through
// its user control. Every step goes on past a failure.
class BrowserSampleWindow : public SampleWindow {
public:
    using SampleWindow::SampleWindow;

protected:
    void runOpeningSteps(QMdiSubWindow &window, const FormDescription &design) override;
};

bool isBrowserSample(const std::string &designName);

} // namespace samples
