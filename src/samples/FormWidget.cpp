#include "FormWidget.h"

namespace samples {

FormWidget::FormWidget(QSize designSize, QWidget *parent)
    : QWidget(parent)
    , m_designSize(designSize)
{
    resize(designSize);
}

} // namespace samples
