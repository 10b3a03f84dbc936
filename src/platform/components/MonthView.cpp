#include "MonthView.h"

#include <QDate>

namespace platform {

MonthView::MonthView(QWidget *parent)
    : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setSelectedDate(QDate::currentDate());
}

} // namespace platform
