#pragma once

#include <QCalendarWidget>

namespace platform {

// The month calendar (MSComCtl2.MonthView), on today's month.
class MonthView : public QCalendarWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComCtl2.MonthView";

    explicit MonthView(QWidget *parent = nullptr);
};

} // namespace platform
