#ifndef PAVOLEN_RECORDING_TIMERANGECTRL_H
#define PAVOLEN_RECORDING_TIMERANGECTRL_H

// One day row of the record schedule page: a 24-hour bar with an hour scale
// on which the operator draws, moves, stretches and deletes time ranges.
// The row knows nothing of schedules: it keeps coloured ranges of its day
// (seconds since the epoch), merges each finished range with the ranges it
// covers, lies in or reaches into, and reports each finished mouse edit with
// timeRangeChanged.

#include <QDate>
#include <QList>
#include <QWidget>

#include <cstdint>
#include <memory>

struct _TimeRangeRecord
{
    uint8_t active = 1;   // 0 while the row merges the range: lookups skip it
    uint8_t edgeDrag = 0; // the press grabbed an end (resize), not the middle
    int64_t start = 0;    // seconds since the epoch
    int64_t end = 0;
    int32_t value = 0;    // the page's range kind; 0 takes the row's default
    uint32_t colour = 0;  // ARGB; 0 takes the row's default
};

using TimeRangePtr = std::shared_ptr<_TimeRangeRecord>;

class TimeRangeCtrl : public QWidget
{
    Q_OBJECT
public:
    // Ranges shorter than this are never kept.
    static constexpr int64_t minimumRange = 180;
    // Pixels kept free at each end of the bar.
    static constexpr int margin = 16;

    explicit TimeRangeCtrl(QWidget *parent = nullptr);
    // The row's day (today when built); its ranges are cleared.
    void setDay(const QDate &day);

    void setIdentify(int identify) { m_identify = identify; }
    int identify() const { return m_identify; }
    void setMaxRanges(int count) { m_maxRanges = count; }
    int maxRanges() const { return m_maxRanges; }
    void setRangeStyle(int32_t value, uint32_t colour);

    void clearRanges();
    void addTimeRange(const TimeRangePtr &range);
    void fillWholeDay(int32_t value, uint32_t colour);
    QList<TimeRangePtr> timeRanges() const { return m_ranges; }

    int64_t dayStart() const { return m_dayStart; }
    int64_t dayEnd() const { return m_dayEnd; }
    int64_t timeOfDay(int h, int m, int s) const;
    // "HH:mm" of a time of the row, as the scale and the edit label show
    // it: the hours and minutes since the row's midnight, as the schedule
    // counts its minutes, so a day of a clock change shows its hours as any
    // other day does.
    QString timeText(int64_t t) const;
    int rangeIndexAt(int64_t t) const;

    // The time under a widget x and the x of a time, as the mouse and the
    // painting map them.
    int64_t timeAtX(int x) const;
    double xOfTime(int64_t t) const;

signals:
    void timeRangeChanged(int identify);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void merge(const TimeRangePtr &range);
    void removeRange(const TimeRangePtr &range);
    void paintScale(class QPainter &painter);

    int m_identify = -1;
    int32_t m_defaultValue = 0;
    uint32_t m_defaultColour = 0xFFB9CC88;
    int m_maxRanges = 8;
    int m_width = 0;
    int m_height = 0;
    int m_scaleWidth = 0;
    int64_t m_lastMouseTime = 0;
    bool m_rightEdge = false;
    int64_t m_dayStart = 0;
    int64_t m_dayEnd = 0;
    TimeRangePtr m_creating;
    TimeRangePtr m_editing;
    QList<TimeRangePtr> m_ranges;
};

#endif
