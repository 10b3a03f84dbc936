#include "WindowInstance.h"

#include "FormBuilder.h"
#include "FormWidget.h"
#include "platform/FreedMemory.h"
#include "platform/ProgramIcon.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace samples {
namespace {

// Sizes the window so that its client area has the designed size.
void fitClientArea(QMdiSubWindow &window, QSize clientSize)
{
    if (QLayout *layout = window.layout())
        layout->activate();
    window.resize(window.size() + (clientSize - window.widget()->size()));
}

// A design's menu keys come first: the child window's own system menu gives
// up those the design's menu tree uses (it closes the window on Ctrl+W on this
// desktop, where the product's price list editor has an entry on that key).
void leaveMenuKeysToTheDesign(QMdiSubWindow &window, const FormWidget &form)
{
    QList<QKeySequence> taken;
    for (const QAction *entry : form.findChildren<QAction *>())
        taken += entry->shortcuts();
    if (taken.isEmpty() || !window.systemMenu())
        return;
    for (QAction *entry : window.systemMenu()->actions()) {
        QList<QKeySequence> kept = entry->shortcuts();
        kept.removeIf([&taken](const QKeySequence &key) { return taken.contains(key); });
        entry->setShortcuts(kept);
    }
}

} // namespace

WindowInstance::WindowInstance(const platform::ComponentRegistry &registry, const DesignLibrary *library)
    : m_registry(registry)
    , m_library(library)
{
}

WindowInstance::~WindowInstance() = default;

FormWidget *WindowInstance::form() const
{
    return m_subWindow ? qobject_cast<FormWidget *>(m_subWindow->widget()) : nullptr;
}

platform::Status WindowInstance::open(QMdiArea &area)
{
    if (isOpen())
        return {};
    platform::Status opened;
    bool designLetGo = false;
    {
        const platform::Result<std::shared_ptr<const FormDescription>> found = design();
        if (!found)
            return platform::Failure{found.description()};
        // A design kept by the library is lent, with no owner here.
        designLetGo = found.value().use_count() == 1;
        opened = openFrom(*found.value(), area);
    }
    // A design read for this opening alone is let go above; the pages it
    // took go back to the system, not only to the allocator. Where nothing
    // as large was let go, the allocator keeps its free pages: handing them
    // back would only make the next window fault them in again.
    if (designLetGo)
        platform::returnFreedMemory();
    return opened;
}

platform::Status WindowInstance::openFrom(const FormDescription &description, QMdiArea &area)
{
    platform::Result<std::unique_ptr<FormWidget>> built = FormBuilder(m_registry, m_library).build(description);
    if (!built)
        return platform::Failure{built.description()};

    auto window = std::make_unique<QMdiSubWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(built.value()->objectName());
    window->setWindowTitle(built.value()->windowTitle());
    window->setWindowIcon(description.hasIcon ? platform::programIcon() : platform::blankIcon());
    FormWidget &form = *built.value();
    window->setWidget(built.takeValue().release());
    window->resize(window->sizeHint());
    leaveMenuKeysToTheDesign(*window, form);
    attach(*window, form);

    m_subWindow = window.get();
    area.addSubWindow(window.release());
    runOpeningSteps(*m_subWindow, description);
    if (m_subWindow && !m_subWindow->isVisible())
        m_subWindow->show();
    // The frame's metrics are known once the window is shown.
    if (m_subWindow && !m_subWindow->isMaximized()) {
        fitClientArea(*m_subWindow, form.sizeHint());
        if (description.clientPosition) {
            const double dpi = platform::logicalDpiOf(m_subWindow);
            m_subWindow->move(platform::twipsToPixels(description.clientPosition->x, dpi),
                              platform::twipsToPixels(description.clientPosition->y, dpi));
        }
    }
    return {};
}

void WindowInstance::close()
{
    if (QMdiSubWindow *window = m_subWindow.data()) {
        m_subWindow.clear();
        window->close(); // deletes the window and its controls
    }
}

void WindowInstance::attach(QMdiSubWindow &, FormWidget &)
{
}

void WindowInstance::runOpeningSteps(QMdiSubWindow &window, const FormDescription &description)
{
    if (description.maximized)
        window.showMaximized();
}

} // namespace samples
