#pragma once

#include <QDateTimeEdit>

namespace platform {

// The date picker (MSComCtl2.DTPicker): a date field with a drop-down
// calendar, showing today's date.
class DatePicker : public QDateTimeEdit {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComCtl2.DTPicker";

    explicit DatePicker(QWidget *parent = nullptr);

    // The design's custom format ("dd", "MM", "yyyy", "HH", "hh", "mm", "ss",
    // "tt" and literal text), shown in the field. An empty format restores
    // the short date.
    void setCustomFormat(const QString &designFormat);
    QString customFormat() const;

private:
    QString m_customFormat;
    bool m_formatShown = false;
};

} // namespace platform
