#include "AccessibleNamedWidget.h"

namespace platform {

AccessibleNamedWidget::AccessibleNamedWidget(QWidget *widget, QAccessible::Role role, NameOf nameOf)
    : QAccessibleWidget(widget, role)
    , m_nameOf(nameOf)
{
}

QString AccessibleNamedWidget::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return withoutMnemonic(m_nameOf(*widget()));
    return QAccessibleWidget::text(kind);
}

QString withoutMnemonic(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // the marker goes; of "&&" one "&" stays
        text += caption[i];
    }
    return text;
}

} // namespace platform
