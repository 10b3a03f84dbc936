#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>

namespace platform {

class TabControl;

// The tab control as a page tab list of one page tab per tab, named by its
// caption, selected when it is the current one, with a press action that
// makes it current as a click does. Each tab holds its page (a pane named by
// the tab's caption, hidden but the current one), as a screen reader
// expects a page tab to: it reads the tab, then what is on it.
class AccessibleTabControl : public QAccessibleWidget {
public:
    explicit AccessibleTabControl(TabControl *control);
    ~AccessibleTabControl() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    TabControl *control() const;
    // Its child widgets other than its pages, which their tabs hold.
    QList<QWidget *> otherChildren() const;

    // The tabs' interfaces, made when first asked for; the bus knows them by id.
    mutable QList<QAccessible::Id> m_tabs;
};

// One tab of a tab control; it has no widget of its own.
class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(TabControl *control, int tab);

    int tab() const { return m_tab; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TabControl> m_control;
    int m_tab;
};

// A page of a tab control, named by its tab's caption; its tab holds it.
class AccessibleTabPage : public QAccessibleWidget {
public:
    explicit AccessibleTabPage(QWidget *page);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text kind) const override;

private:
    TabControl *control() const;
};

} // namespace platform
