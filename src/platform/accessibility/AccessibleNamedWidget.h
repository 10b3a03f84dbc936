#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

// A widget that draws its own caption: the bus gets the role it is given
// and the caption (its mnemonic marker taken out) as its name, read afresh
// each time. A name set on the widget itself comes first.
class AccessibleNamedWidget : public QAccessibleWidget {
public:
    using NameOf = QString (*)(const QWidget &widget);

    AccessibleNamedWidget(QWidget *widget, QAccessible::Role role, NameOf nameOf);

    QString text(QAccessible::Text kind) const override;

private:
    NameOf m_nameOf;
};

// A caption as it reads: "&Bendri" is "Bendri", "A && B" is "A & B".
QString withoutMnemonic(const QString &caption);

} // namespace platform
