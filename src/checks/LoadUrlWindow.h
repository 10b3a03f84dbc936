#pragma once

#include "CheckWindow.h"

namespace platform {
class WebBrowser;
}

namespace checks {

// xInetControl1, "Load URL": sends the browser WebBrowser1 to the address in
// Text1 and lets it show the page. The window waits for nothing and learns
// nothing of how the page loaded. Inet1 is held, never used: the window opens
// only where the transfer component can be created.
class LoadUrlWindow : public CheckWindow {
public:
    explicit LoadUrlWindow(const platform::ComponentRegistry &registry);

    platform::WebBrowser *webBrowser1() const;

protected:
    void runOpeningSteps(QMdiSubWindow &window, const samples::FormDescription &design) override;
    void check() override;
};

} // namespace checks
