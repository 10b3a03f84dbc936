#include "DatePicker.h"

#include "DesignDateFormat.h"

namespace platform {

DatePicker::DatePicker(QWidget *parent)
    // A date and time, not a date alone: a custom format may show the time too.
    : QDateTimeEdit(QDateTime::currentDateTime(), parent)
{
    setCalendarPopup(true);
    setCustomFormat(QString());
}

void DatePicker::setCustomFormat(const QString &designFormat)
{
    // Setting a format reads the field again, which asks the system's time
    // zone more than once; most designs give the empty format the picker
    // already has.
    if (m_formatShown && designFormat == m_customFormat)
        return;
    m_formatShown = true;
    m_customFormat = designFormat;
    setDisplayFormat(designFormat.isEmpty() ? locale().dateFormat(QLocale::ShortFormat)
                                            : qtDateTimeFormat(designFormat));
    // A format without the time drops it; one with the time shows it as now.
    setTime(QTime::currentTime());
}

QString DatePicker::customFormat() const
{
    return m_customFormat;
}

} // namespace platform
