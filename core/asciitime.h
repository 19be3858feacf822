// Dates and times as devices, file names and keys take them: ASCII digits
// whatever the system locale. QDate/QTime/QDateTime::toString(format) and a
// date-time editor's text() follow the system locale's digits (Arabic-Indic
// under ar_EG, for one); what the user reads may, what a device reads may not.
#pragma once

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLocale>

namespace asciitime {

inline QString text(const QTime &time, const QString &format)
{
    return QLocale::c().toString(time, format);
}

inline QString text(const QDate &date, const QString &format)
{
    return QLocale::c().toString(date, format);
}

inline QString text(const QDateTime &dateTime, const QString &format)
{
    return QLocale::c().toString(dateTime, format);
}

// What the editor shows, in ASCII digits.
inline QString editText(const QDateTimeEdit *edit)
{
    return text(edit->dateTime(), edit->displayFormat());
}

} // namespace asciitime
