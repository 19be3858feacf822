#ifndef PAVOLEN_PLAYBACK_MYCALENDAR_H
#define PAVOLEN_PLAYBACK_MYCALENDAR_H

// The month calendar of both replay windows: a red dot in the top right
// corner of every day on which the selected device has recordings. The
// windows hand it the month they queried ("yyyyMM") and one flag character
// per day of that month ('1' recordings). A cell is judged by its own date,
// so the neighbouring months' days shown in the first and last rows stay
// unmarked. GUI thread only.

#include <QCalendarWidget>
#include <QString>

class MyCalendar : public QCalendarWidget
{
public:
    explicit MyCalendar(QWidget *parent = nullptr);

    // Two empty texts clear every mark.
    void setRecordDays(const QString &month, const QString &dayFlags);
    QString month() const { return m_month; }
    QString dayFlags() const { return m_dayFlags; }
    // True when the cell of `date` gets the red dot.
    bool isMarked(const QDate &date) const;

    // The windows' set-up: grid, no week numbers, fixed size, minimum date
    // 1900-01-01, and the locale of the stored language (1 English,
    // 2 Turkish, otherwise the application's default).
    void setUpForReplay(const QSize &size, int language);

protected:
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;
    // A locale whose week starts on another day moves every date to another
    // cell, while the highlighted cell stays where it was: the selected day
    // is highlighted again in its new cell.
    bool event(QEvent *event) override;

private:
    QString m_month;
    QString m_dayFlags;
};

#endif // PAVOLEN_PLAYBACK_MYCALENDAR_H
