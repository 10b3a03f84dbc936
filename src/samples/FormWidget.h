#pragma once

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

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

    // The array index of a control built from this design, for array
    // members. Held here, not as a dynamic property of each control: a
    // dynamic property costs every control an allocation block of its own,
    // close to a megabyte on the largest screen. Controls live as long as
    // their design's root, so the keys never outlive their objects.
    std::optional<int> indexOf(const QObject *control) const;
    void setIndexOf(const QObject *control, int index) { m_indices.insert(control, index); }

private:
    QString m_designName;
    QSize m_designSize;
    QList<QAction *> m_menuBarActions;
    QHash<const QObject *, int> m_indices;
};

// A built control's array index, asked of the design root it was built in;
// none for a single control or an object outside any design.
std::optional<int> controlIndex(const QObject &control);

} // namespace samples
