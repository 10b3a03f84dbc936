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

} // namespace samples
