/*
 * Sets up a design root at its designed size and looks up built controls' array indices in the
 * root's own map, which setIndexOf fills.
 */
#include "FormWidget.h"

namespace samples {

FormWidget::FormWidget(const QString &designName, QSize designSize, QWidget *parent)
    : QWidget(parent)
    , m_designName(designName)
    , m_designSize(designSize)
{
    setObjectName(designName);
    resize(designSize);
}

std::optional<int> FormWidget::indexOf(const QObject *control) const
{
    const auto found = m_indices.constFind(control);
    return found == m_indices.cend() ? std::nullopt : std::optional<int>(*found);
}

std::optional<int> controlIndex(const QObject &control)
{
    // The nearest root answers, so a control inside a nested user control gets its index from that
    // user control's root.
    for (const QObject *above = control.parent(); above; above = above->parent()) {
        if (const auto *root = qobject_cast<const FormWidget *>(above))
            return root->indexOf(&control);
    }
    return std::nullopt;
}

} // namespace samples
