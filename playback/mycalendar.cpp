/*
 * Draws recording marks over Qt's month calendar. setRecordDays() stores the month and its flags
 * and asks for a repaint; paintCell() then tests each cell it is given through isMarked() and adds
 * the dot. setUpForReplay() applies the locale, and the resulting LocaleChange comes back through
 * event(), which puts the highlight right.
 */
#include "mycalendar.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>

MyCalendar::MyCalendar(QWidget *parent) : QCalendarWidget(parent) {}

void MyCalendar::setRecordDays(const QString &month, const QString &dayFlags)
{
    m_month = month;
    m_dayFlags = dayFlags;
    updateCells();
}

bool MyCalendar::isMarked(const QDate &date) const
{
    if (m_dayFlags.isEmpty() || m_month.isEmpty())
        return false;
    // The leading digits of each part, as a C conversion reads them.
    const auto leadingNumber = [](const QString &text) {
        int value = 0;
        for (const QChar c : text) {
            if (!c.isDigit())
                break;
            value = value * 10 + c.digitValue();
        }
        return value;
    };
    const int year = leadingNumber(m_month.left(4));
    const int mon = leadingNumber(m_month.mid(4, 2));
    // Day n reads character n - 1, so 17 May with month "202405" reads character 16. Days past the
    // end of a short flag text stay unmarked.
    const int n = date.day();
    return year == date.year() && mon == date.month() && n - 1 < m_dayFlags.size()
           && m_dayFlags.at(n - 1) == QLatin1Char('1');
}

void MyCalendar::setUpForReplay(const QSize &size, int language)
{
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setFixedSize(size);
    setMinimumDate(QDate(1900, 1, 1));
    if (language == 1)
        setLocale(QLocale(QLocale::English));
    else if (language == 2)
        setLocale(QLocale(QLocale::Turkish));
    else
        // A Chinese client names its months and weekdays in Chinese, whatever
        // the locale of the system it runs on.
        setLocale(QLocale(QLocale::Chinese, QLocale::China));
}

bool MyCalendar::event(QEvent *event)
{
    // The base class goes first, so the new week start is in place when the day is selected again.
    const bool handled = QCalendarWidget::event(event);
    if (event->type() == QEvent::LocaleChange) {
        const QSignalBlocker quiet(this); // the same day: nothing to search again
        setSelectedDate(selectedDate());
    }
    return handled;
}

void MyCalendar::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (!isMarked(date))
        return;
    painter->save();
    painter->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    // Centred 5 pixels in from the right and top edges with radius 3, the dot stays inside the
    // cell.
    painter->drawEllipse(QPoint(rect.x() + rect.width() - 5, rect.y() + 5), 3, 3);
    painter->restore();
}
