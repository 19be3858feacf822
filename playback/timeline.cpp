/*
 * Maps one day onto a strip of pixels and turns mouse input into a chosen record. m_offset and
 * m_scaleWidth define the mapping; xOfTime and timeAt convert both ways, while zooming and
 * dragging change only those two. Painting is more than drawing: cursorPosition stores the
 * cursor's x and starts the hold, and clampToCursor and the end of a drag rely on that x. The
 * geometry is set by resizeEvent, so the scale is empty before the first one.
 */
#include "timeline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One row of the scale table, chosen by the share of the zoom range.
struct TimeLineScaleRow
{
    // The three "Every" fields count ticks, while labelStepMinutes is the time between two labels.
    // It must equal labelEvery * 60 / ticksPerHour, as in 6 * 60 / 12 = 30, or the labels drift
    // from their ticks.
    int ticksPerHour;
    int longEvery;
    int middleEvery;
    int labelEvery;
    int labelStepMinutes;
};

TimeLineScaleRow timeLineScaleRow(float zoom)
{
    // Zoom 1 is 0 percent and zoom 240 is 100. Zoom 25 gives about 10 percent, hence a tick each
    // minute and a label every 10 minutes.
    const double p = (double(zoom) - 1.0) / 239.0 * 100.0;
    if (p >= 0 && p < 0.5)
        return {1, 2, 1, 4, 240}; // every tick that is not long is a middle one
    if (p >= 0.5 && p < 1.5)
        return {2, 4, 2, 4, 120};
    if (p >= 1.5 && p < 4)
        return {6, 6, 3, 6, 60};
    if (p >= 4 && p < 8)
        return {12, 6, 3, 6, 30};
    if (p >= 8 && p < 30)
        return {60, 10, 5, 10, 10};
    if (p >= 30 && p < 75)
        return {120, 10, 2, 10, 5};
    return {360, 6, 3, 6, 1};
}

QColor rgbColor(quint32 rgb)
{
    return QColor(QRgb(rgb | 0xFF000000u));
}

} // namespace

TimeLine::TimeLine(QWidget *parent)
    : QWidget(parent), m_day(QDateTime::currentDateTime()), m_timer1(new QTimer(this)), m_timer2(new QTimer(this))
{
    // Registering the type lets recordSelected carry it over queued connections.
    qRegisterMetaType<ArchiveRecordPtr>("ArchiveRecordPtr");
    // Without tracking, move events come only while a button is down, and the time tool tip would
    // not show.
    setMouseTracking(true);
    connect(m_timer1, &QTimer::timeout, this, &TimeLine::onTimeout1);
    connect(m_timer2, &QTimer::timeout, this, &TimeLine::onTimeout2);
}

TimeLine::~TimeLine() = default;

void TimeLine::setRecords(const QList<ArchiveRecordPtr> &records)
{
    m_records = records;
    // With an empty list the play time stays as it was.
    if (!m_records.isEmpty() && m_records.first())
        m_playTime = m_records.first()->startTime();
    update();
}

void TimeLine::clear()
{
    m_records.clear();
    // Zero normally lies outside the day shown, so the cursor is no longer drawn.
    m_playTime = 0;
    update();
}

void TimeLine::setDate(qint64 ms)
{
    m_day = QDateTime::fromMSecsSinceEpoch(ms);
}

void TimeLine::setCurrentTime(qint64 ms)
{
    m_playTime = ms;
}

void TimeLine::followPlayTime(qint64 t)
{
    // The index is compared with -1 because 0 is a valid record.
    if (recordIndexAt(t) != -1)
        return;
    const int index = nearestRecordIndex(t);
    if (index == -1) {
        emit timestampOverAllRecord();
        return;
    }
    const ArchiveRecordPtr record = m_records.at(index);
    m_playTime = record->startTime();
    emit recordSelected(record, index, record->startTime());
}

void TimeLine::selectRecordAt(qint64 t)
{
    const int index = recordIndexAt(t);
    if (index == -1) {
        emit recordNotFound();
        return;
    }
    emit recordSelected(m_records.at(index), index, t);
}

ArchiveRecordPtr TimeLine::firstRecord() const
{
    return m_records.value(0);
}

ArchiveRecordPtr TimeLine::nextRecord(int index) const
{
    // value() gives null past the end of the list, so the last record has no next one, and an
    // index of -1 leads to the first record.
    return index + 1 >= 0 ? m_records.value(index + 1) : ArchiveRecordPtr();
}

ArchiveRecordPtr TimeLine::previousRecord(int index) const
{
    return index >= 1 ? m_records.value(index - 1) : ArchiveRecordPtr();
}

qint64 TimeLine::lastRecordEnd() const
{
    // The latest end is searched for, since the last record in the list need not end last. An
    // empty list gives 0.
    qint64 end = 0;
    for (const ArchiveRecordPtr &record : m_records) {
        if (record)
            end = std::max<qint64>(end, record->startTime() + record->duration());
    }
    return end;
}

qint64 TimeLine::dayStart() const
{
    // Midnight in local time. On a day when the clocks change, the day is not 24 hours long, so
    // the mapping uses dayEnd() - dayStart() instead of a fixed length.
    return QDateTime(m_day.date(), QTime(0, 0)).toMSecsSinceEpoch();
}

qint64 TimeLine::dayEnd() const
{
    return QDateTime(m_day.date(), QTime(23, 59, 59, 999)).toMSecsSinceEpoch();
}

void TimeLine::setCursorColor(quint32 rgb)
{
    m_cursorColor = rgb;
    update();
}

void TimeLine::setBackgroundColor(quint32 rgb)
{
    m_backgroundColor = rgb;
    update();
}

int TimeLine::recordIndexAt(qint64 t) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i) && m_records.at(i)->contains(t))
            return i;
    }
    return -1;
}

int TimeLine::nearestRecordIndex(qint64 t) const
{
    const int holding = recordIndexAt(t);
    if (holding != -1)
        return holding;
    int nearest = -1;
    for (int i = 0; i < m_records.size(); ++i) {
        const ArchiveRecordPtr &record = m_records.at(i);
        if (!record || record->startTime() <= t)
            continue;
        // The list need not be sorted; of two records with the same start, the earlier in the list
        // wins.
        if (nearest == -1 || record->startTime() < m_records.at(nearest)->startTime())
            nearest = i;
    }
    return nearest;
}

double TimeLine::xOfTime(qint64 t) const
{
    const double day = double(dayEnd() - dayStart());
    // With a width of 1032 at zoom 1 the span is 1000 pixels, so noon falls at about 500 + 16 =
    // 516.
    return double(t - dayStart()) / day * span() + m_offset + kMargin;
}

qint64 TimeLine::timeAt(double x) const
{
    // A scale no wider than its two margins has no span to divide by.
    if (span() <= 0)
        return dayStart();
    return qint64((x - (m_offset + kMargin)) / span() * double(dayEnd() - dayStart()) + double(dayStart()));
}

QVector<TimeLineTick> TimeLine::scaleTicks() const
{
    QVector<TimeLineTick> ticks;
    if (span() <= 0)
        return ticks;
    const TimeLineScaleRow row = timeLineScaleRow(m_zoom);
    const double step = span() / 24.0 / row.ticksPerHour;
    const double first = double(m_offset) + kMargin;
    // The tick at the day's end falls on the right end of the scale; comparing whole pixels keeps
    // rounding from dropping it.
    const int lastX = int(double(m_offset) + m_scaleWidth - kMargin + 0.001);
    const double labelEnd = double(m_offset) + m_scaleWidth - 2 * kMargin + 0.001;
    // Ticks are counted from the day's start, not from the visible edge, because i decides both
    // length and label. Those outside the widget are skipped, not counted out.
    for (int i = 0;; ++i) {
        const double x = first + i * step;
        if (int(x) > lastX)
            break;
        if (x < 0 || x > m_width)
            continue;
        TimeLineTick tick;
        tick.x = x;
        if (i == 0 || i % row.longEvery == 0)
            tick.length = 12;
        else if (i % row.middleEvery == 0)
            tick.length = 9;
        if (i % row.labelEvery == 0) {
            const int minutes = i / row.labelEvery * row.labelStepMinutes;
            // When the next tick would pass labelEnd, this one is the day's end, which the modulo
            // below would label "00:00".
            if (first + (i + 1) * step > labelEnd)
                tick.label = QStringLiteral("24:00");
            else
                tick.label = QString::asprintf("%02d:%02d", (minutes / 60) % 24, minutes % 60);
        }
        ticks << tick;
    }
    return ticks;
}

void TimeLine::zoomStep(int x, int delta)
{
    m_wheelX = x;
    // The direction follows the sign of the delta, so the small deltas of a
    // high-resolution wheel or touchpad zoom the way they turn.
    const bool in = delta > 0;
    if (delta != 0 && ((in && m_zoom < kMaxZoom) || (!in && m_zoom > 1.0f))) {
        const double s = in ? 1.0 : -1.0;
        // The step grows with the zoom: zooming in multiplies by 1.125 at zoom 1 and by almost
        // 1.625 near 240.
        double factor = 1.0 + s * 0.125 * (1.0 + 4.0 * (double(m_zoom) - 1.0) / 239.0);
        double newZoom = double(m_zoom) * factor;
        if (newZoom > kMaxZoom) {
            // The factor is cut along with the zoom, so that the scale's width changes in the same
            // ratio. From zoom 200 the step would reach about 308; the factor then becomes 240 /
            // 200 = 1.2.
            factor = factor * kMaxZoom / newZoom;
            newZoom = kMaxZoom;
        } else if (newZoom < 1.0) {
            factor = factor / newZoom;
            newZoom = 1.0;
        }
        m_zoom = float(newZoom);
        m_scaleWidth = int(m_scaleWidth * factor);
        // Keeps the time under the mouse in place: with the mouse at 500, offset 0 and factor
        // 1.125 the offset becomes -62.
        m_offset = int(m_wheelX - (m_wheelX - m_offset) * factor);
        if (m_wheelX <= 20)
            m_offset += kMargin;
        else if (m_wheelX >= m_width - 20)
            m_offset -= kMargin;
        clampToCursor();
    }
    // At zoom 1 the scale fits the widget again, which drops rounding errors and any shift from
    // dragging. This also runs when the step changed nothing.
    if (m_zoom == 1.0f) {
        m_offset = 0;
        m_scaleWidth = m_width;
    }
}

void TimeLine::clampToCursor()
{
    // The limits keep the time under the cursor within the day, which the end of a drag depends
    // on.
    if (m_offset > m_cursorX - kMargin)
        m_offset = m_cursorX - kMargin;
    if (m_cursorX + kMargin > m_offset + m_scaleWidth)
        m_offset = m_cursorX + kMargin - m_scaleWidth;
}

bool TimeLine::cursorPosition(double *x)
{
    if (m_playTime < dayStart() || m_playTime > dayEnd())
        return false;
    // During a hold, a play time set meanwhile is overwritten, so the cursor moves on only with a
    // time set after the hold ends. A new time outside a hold is taken at once and starts the next
    // one.
    if (m_pickHold || m_refreshHold) {
        m_playTime = m_heldTime;
    } else if (m_playTime != m_heldTime) {
        m_heldTime = m_playTime;
        m_timer2->start(kHoldMs);
        m_refreshHold = true;
    }
    *x = m_dragged ? double(m_cursorX) : xOfTime(m_heldTime);
    if (*x < 0 || *x > m_width)
        return false;
    // During a drag x is the stored value itself, so the cursor stands still while the scale moves
    // beneath it.
    m_cursorX = int(*x);
    return true;
}

void TimeLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), rgbColor(m_backgroundColor));

    const QList<ArchiveRecordPtr> records = m_records;
    for (const ArchiveRecordPtr &record : records) {
        if (!record)
            continue;
        // Clamped just outside the widget so a record far off the scale
        // keeps its side without overflowing the pixel arithmetic.
        const double x1 = qBound(-2.0, xOfTime(record->startTime()), double(m_width) + 2);
        const double x2 = qBound(-2.0, xOfTime(record->startTime() + record->duration()), double(m_width) + 2);
        // A bar shows when its left end, its right end or only its middle lies in the widget.
        const bool shown = (x1 >= 0 && x1 < m_width) || (x2 > 0 && x2 <= m_width) || (x1 <= 0 && x2 >= m_width);
        if (!shown)
            continue;
        // A record has its own colour only when both ends of its range are set.
        const bool ranged = record->rangeStart() != 0 && record->rangeEnd() != 0;
        // The added pixel keeps a very short record visible: from 10.2 to 10.4 it is still 1 wide.
        painter.fillRect(QRect(int(x1), 0, int(x2 - x1 + 1), m_height),
                         rgbColor(ranged ? quint32(record->colour) : m_recordColor));
    }

    double cursor = 0;
    if (cursorPosition(&cursor)) {
        // A line of the background on each side keeps the cursor visible on
        // a bar of its own colour (alarm recordings are red, as it is).
        painter.fillRect(QRect(int(cursor) - 1, 0, 5, m_height), rgbColor(m_backgroundColor));
        painter.fillRect(QRect(int(cursor), 0, 3, m_height), rgbColor(m_cursorColor));
    }

    // The ticks and labels come last, so they lie over both bars and cursor.
    const QFontMetrics metrics(font());
    for (const TimeLineTick &tick : scaleTicks()) {
        const int x = int(tick.x);
        painter.drawLine(x, 0, x, tick.length);
        if (tick.label.isEmpty())
            continue;
        // A halo of the background keeps the hour readable over a record's bar.
        const int tx = int(tick.x - metrics.horizontalAdvance(tick.label) / 2.0);
        const QPen pen = painter.pen();
        painter.setPen(rgbColor(m_backgroundColor));
        for (const QPoint &d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            painter.drawText(tx + d.x(), 24 + d.y(), tick.label);
        painter.setPen(pen);
        painter.drawText(tx, 24, tick.label);
    }
}

void TimeLine::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_width = width();
    m_height = height();
    // A new size discards zoom and shift, and the whole day fits the widget again.
    m_scaleWidth = m_width;
    m_offset = 0;
    m_zoom = 1.0f;
}

void TimeLine::wheelEvent(QWheelEvent *event)
{
    zoomStep(int(event->position().x()), event->angleDelta().y());
    event->accept();
    update();
}

void TimeLine::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    // A press chooses nothing yet; the release tells a click from a drag.
    m_pressed = true;
    m_lastDragX = event->x();
    setCursor(Qt::PointingHandCursor);
}

void TimeLine::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && (event->buttons() & Qt::LeftButton)) {
        setCursor(Qt::ClosedHandCursor);
        m_offset += event->x() - m_lastDragX;
        m_lastDragX = event->x();
        clampToCursor();
        // Any move with the left button down after a press makes it a drag, however short.
        m_dragged = true;
    } else if (event->buttons() == Qt::NoButton) {
        const QString text = QDateTime::fromMSecsSinceEpoch(timeAt(event->x())).toString(QStringLiteral("hh:mm:ss"));
        QToolTip::showText(event->globalPos(), text, this, QRect(), 1000);
    }
    update();
}

void TimeLine::mouseReleaseEvent(QMouseEvent *event)
{
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::ArrowCursor);
    const bool dragged = m_dragged;
    // A drag picks the time under the cursor, a click the time under the mouse. In a gap a drag
    // goes on to the next record, while a click chooses nothing.
    qint64 t = timeAt(dragged ? m_cursorX : event->x());
    m_pressed = false;
    const int index = dragged ? nearestRecordIndex(t) : recordIndexAt(t);
    m_dragged = false;
    update();
    if (index == -1)
        return;
    const ArchiveRecordPtr record = m_records.at(index);
    // Only a drag that ended in a gap gets here with a time outside the record.
    if (!record->contains(t))
        t = record->startTime();
    // Setting both times alike keeps the next paint from seeing a change and starting a refresh
    // hold. The pick hold is on before the signal goes out, so a play time set by a slot cannot
    // move the cursor. A second pick restarts the full hold.
    m_playTime = m_heldTime = t;
    m_timer1->start(kHoldMs);
    m_pickHold = true;
    emit recordSelected(record, index, t);
}

void TimeLine::onTimeout1()
{
    // The timer repeats, so it must be stopped here or it would keep firing and could end a hold.
    m_timer1->stop();
    m_pickHold = false;
}

void TimeLine::onTimeout2()
{
    // Stopped for the same reason; the next cursor move starts it again.
    m_timer2->stop();
    m_refreshHold = false;
}
