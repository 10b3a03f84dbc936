#pragma once

#include "platform/ComponentRegistry.h"

#include <QMainWindow>

#include <memory>

class QMdiArea;
class QMenu;

namespace samples {
class WindowInstance;
}

namespace checks {
class GetUrlWindow;
class LoadUrlWindow;
class OdbcWindow;
}

namespace shell {

// The program's frame: an MDI window whose four menus are the whole of its
// behaviour. Every command first closes the check windows, so that at most
// one of them is open at a time; sample windows are left alone.
class FormMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FormMain(platform::ComponentRegistry registry = platform::ComponentRegistry::standard(),
                      QWidget *parent = nullptr);
    ~FormMain() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }

    // The command routines, one per menu array, dispatching on the index.
    void urlCommand(int index);
    void odbcCommand(int index);
    void removeCommand(int index);
    void formsCommand(int index);

    void closeCheckWindows();

    // The window instances, created when first needed.
    checks::LoadUrlWindow &loadUrlWindow();
    checks::GetUrlWindow &getUrlWindow();
    checks::OdbcWindow &odbcWindow();

private:
    void createMenus();
    void openChild(samples::WindowInstance &window);

    // The window kind's one instance, created when first needed.
    template <typename Window>
    Window &instance(std::unique_ptr<Window> &slot)
    {
        if (!slot)
            slot = std::make_unique<Window>(m_registry);
        return *slot;
    }

    platform::ComponentRegistry m_registry;
    QMdiArea *m_mdiArea = nullptr;
    std::unique_ptr<checks::LoadUrlWindow> m_loadUrlWindow;
    std::unique_ptr<checks::GetUrlWindow> m_getUrlWindow;
    std::unique_ptr<checks::OdbcWindow> m_odbcWindow;
};

} // namespace shell
