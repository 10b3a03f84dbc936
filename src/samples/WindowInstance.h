#pragma once

#include "platform/Result.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <memory>

class QMdiArea;

namespace platform {
class ComponentRegistry;
}

namespace samples {

class DesignLibrary;
struct FormDescription;
class FormWidget;

// One window kind of the program. The instance lives for the whole run; the
// window itself is built from the design each time it opens and destroyed
// with its controls each time it closes.
class WindowInstance {
public:
    explicit WindowInstance(const platform::ComponentRegistry &registry, const DesignLibrary *library = nullptr);
    virtual ~WindowInstance();

    WindowInstance(const WindowInstance &) = delete;
    WindowInstance &operator=(const WindowInstance &) = delete;

    // Builds the window inside the area and runs its opening steps. Does
    // nothing when the window is already open. On failure nothing is left.
    platform::Status open(QMdiArea &area);
    void close();
    // A closed window is hidden at once and deleted a moment later.
    bool isOpen() const { return m_subWindow && !m_subWindow->isHidden(); }

    QMdiSubWindow *subWindow() const { return isOpen() ? m_subWindow.data() : nullptr; }
    FormWidget *form() const;

protected:
    // The design to build, or why there is none. It is let go once the
    // window is built: a window that is not kept need not keep its design.
    virtual platform::Result<std::shared_ptr<const FormDescription>> design() const = 0;
    // Attaches the window's routines to the freshly built controls.
    virtual void attach(QMdiSubWindow &window, FormWidget &form);
    // Shows the window in its state at opening.
    virtual void runOpeningSteps(QMdiSubWindow &window, const FormDescription &design);

private:
    platform::Status openFrom(const FormDescription &description, QMdiArea &area);

    const platform::ComponentRegistry &m_registry;
    const DesignLibrary *m_library;
    QPointer<QMdiSubWindow> m_subWindow;
};

} // namespace samples
