#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QAction;

namespace samples {

// The root widget of a built design: the client area of a window, or the
// inside of a placed user control. It asks for its designed size and holds
// the design's menu bar entries, if it has a menu tree.
class FormWidget : public QWidget {
    Q_OBJECT

public:
    FormWidget(const QString &designName, QSize designSize, QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_designSize; }

    // The design it was built from ("ctrSelectr"); for a window also its objectName.
    QString designName() const { return m_designName; }

    QList<QAction *> menuBarActions() const { return m_menuBarActions; }
    void setMenuBarActions(const QList<QAction *> &actions) { m_menuBarActions = actions; }

private:
    QString m_designName;
    QSize m_designSize;
    QList<QAction *> m_menuBarActions;
};

} // namespace samples
