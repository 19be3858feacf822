/*
 * Turns mouse gestures on a day row into time ranges and paints them. A press either starts a new
 * range, held in m_creating and already listed in m_ranges, or picks an existing one as m_editing.
 * Moves change that shared record in place, and the release merges it with its neighbours and
 * emits timeRangeChanged. Ranges added by code pass through the same merge. timeAtX and xOfTime
 * translate between pixels and seconds; the latter relies on m_width, which resizeEvent sets.
 */
#include "timerangectrl.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TimeRangeCtrl::TimeRangeCtrl(QWidget *parent)
    : QWidget(parent)
{
    // Moves must arrive with no button down too: they set the hover cursor and keep
    // m_lastMouseTime fresh, so a drag starts with a small step and not a jump.
    setAttribute(Qt::WA_MouseTracking);
    setDay(QDate::currentDate());
}

void TimeRangeCtrl::setDay(const QDate &day)
{
    clearRanges();
    m_dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    // The end is the day's last second and still belongs to the day: midnight plus 86399.
    m_dayEnd = m_dayStart + 24 * 3600 - 1;
}

void TimeRangeCtrl::setRangeStyle(int32_t value, uint32_t colour)
{
    m_defaultValue = value;
    m_defaultColour = colour;
}

void TimeRangeCtrl::clearRanges()
{
    m_creating.reset();
    m_editing.reset();
    m_ranges.clear();
    update();
}

// Keeps the caller's record itself, not a copy: defaults are written into it and later drags
// change it. If merge absorbs it, the row drops the record though the caller still holds it.
// m_maxRanges is not checked here and no signal is sent.
void TimeRangeCtrl::addTimeRange(const TimeRangePtr &range)
{
    if (!range || range->end <= range->start || range->end - range->start < minimumRange)
        return;
    if (range->value == 0)
        range->value = m_defaultValue;
    if (range->colour == 0)
        range->colour = m_defaultColour;
    // While active, the range would count in merge as covering itself and be removed.
    range->active = 0;
    m_ranges.append(range);
    merge(range);
    range->active = 1;
    update();
}

// The day-long range swallows the others in merge. If one already spans the whole day, the new
// range is dropped and the old value and colour stay.
void TimeRangeCtrl::fillWholeDay(int32_t value, uint32_t colour)
{
    auto range = std::make_shared<_TimeRangeRecord>();
    range->start = m_dayStart;
    range->end = m_dayEnd;
    range->value = value;
    range->colour = colour;
    addTimeRange(range);
    emit timeRangeChanged(m_identify);
}

int64_t TimeRangeCtrl::timeOfDay(int h, int m, int s) const
{
    return m_dayStart + h * 3600 + m * 60 + s;
}

QString TimeRangeCtrl::timeText(int64_t t) const
{
    const int seconds = int(qBound<int64_t>(0, t - m_dayStart, 24 * 3600 - 1));
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm"));
}

int TimeRangeCtrl::rangeIndexAt(int64_t t) const
{
    for (int i = 0; i < m_ranges.size(); ++i) {
        const auto &r = m_ranges[i];
        if (r->active && r->start <= t && t <= r->end)
            return i;
    }
    return -1;
}

// An x in the left margin gives a time before m_dayStart and one in the right margin a time after
// m_dayEnd, so a caller that needs a time of the day must check or clamp.
int64_t TimeRangeCtrl::timeAtX(int x) const
{
    const QRect r = rect();
    const double span = double(r.right() - margin - (r.left() + margin));
    if (span <= 0)
        return m_dayStart;
    return m_dayStart + int64_t((x - (r.left() + margin)) / span * double(m_dayEnd - m_dayStart));
}

// At a width of 752 the day gets 720 pixels, two minutes each: 06:00 lands at 16 + 180 = 196,
// where paintScale draws the tick of hour six.
double TimeRangeCtrl::xOfTime(int64_t t) const
{
    const int left = rect().left() + margin;
    return left + double(t - m_dayStart) / double(m_dayEnd - m_dayStart) * (m_width - margin - left);
}

void TimeRangeCtrl::removeRange(const TimeRangePtr &range)
{
    m_ranges.removeAll(range);
}

// r is in the row and inactive; only active ranges take part.
void TimeRangeCtrl::merge(const TimeRangePtr &r)
{
    // Both ends count as inside, so partial overlaps join from one shared second on; a range
    // ending at 09:59:59 and one starting at 10:00:00 stay apart.
    const auto holds = [](const TimeRangePtr &q, int64_t t) { return q->active && q->start <= t && t <= q->end; };
    for (const auto &q : m_ranges) {
        if (q->active && q->start <= r->start && q->end >= r->end) {
            removeRange(r);
            return;
        }
    }
    // Walks a copy, because the removals change m_ranges itself.
    const QList<TimeRangePtr> all = m_ranges;
    for (const auto &q : all) {
        if (q->active && r->start <= q->start && q->end <= r->end)
            removeRange(q);
    }
    // An overlap at r's start stretches the older range: 08:00 to 10:00 and r from 09:00 to 11:00
    // become 08:00 to 11:00 in the older one's value and colour. The break matters after a
    // removal, since the walked list has changed.
    for (const auto &q : m_ranges) {
        if (holds(q, r->start)) {
            if (q->end < r->end) {
                q->end = r->end;
                removeRange(r);
            }
            break;
        }
    }
    for (const auto &q : m_ranges) {
        if (holds(q, r->end)) {
            if (q->start > r->start) {
                q->start = r->start;
                removeRange(r);
            }
            break;
        }
    }
}

void TimeRangeCtrl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int64_t t = timeAtX(event->pos().x());
    if (t < m_dayStart || t > m_dayEnd)
        return;
    const int index = rangeIndexAt(t);
    if (index < 0) {
        // The limit stops new ranges; existing ones can still be edited in a full row.
        if (m_ranges.size() >= m_maxRanges)
            return;
        m_creating = std::make_shared<_TimeRangeRecord>();
        m_creating->start = t;
        // End 0 lies before the start, so rangeIndexAt and paintEvent pass over the range until a
        // move gives it an end.
        m_creating->end = 0;
        m_creating->value = m_defaultValue;
        m_creating->colour = m_defaultColour;
        m_ranges.append(m_creating);
        return;
    }
    m_editing = m_ranges[index];
    // In 10:00 to 12:00 a press at 10:02 is 120 seconds from the start, so it grabs an end, and
    // being before the middle at 11:00 it is the left one. A range shorter than six minutes has no
    // middle to grab.
    if (t - m_editing->start < minimumRange || m_editing->end - t < minimumRange) {
        m_editing->edgeDrag = 1;
        m_rightEdge = t >= m_editing->start + (m_editing->end - m_editing->start) / 2;
        setCursor(Qt::SizeHorCursor);
    } else {
        m_editing->edgeDrag = 0;
        setCursor(Qt::ClosedHandCursor);
    }
    update();
}

void TimeRangeCtrl::mouseMoveEvent(QMouseEvent *event)
{
    const int64_t t = timeAtX(event->pos().x());
    // Zero means no move has been seen yet, so the first one gives no step.
    const int64_t delta = m_lastMouseTime == 0 ? 0 : t - m_lastMouseTime;
    m_lastMouseTime = t;
    if (m_editing) {
        _TimeRangeRecord &r = *m_editing;
        if (r.edgeDrag && m_rightEdge) {
            if (r.end - r.start <= minimumRange && delta < 0)
                r.end = r.start + minimumRange;
            else if (r.end + delta < m_dayEnd)
                r.end += delta;
        } else if (r.edgeDrag) {
            if (r.end - r.start <= minimumRange && delta > 0)
                r.start = r.end - minimumRange;
            else if (r.start + delta > m_dayStart)
                r.start += delta;
        } else if ((delta < 0 && r.start + delta > m_dayStart) || (delta > 0 && r.end + delta <= m_dayEnd)) {
            // Both ends take the same step, so the length holds. A step that would leave the day
            // is ignored whole, not shortened.
            r.start += delta;
            r.end += delta;
        }
    } else {
        setCursor(Qt::ArrowCursor);
        if (m_creating) {
            // Drawing runs rightwards: left of the press point the range stays empty.
            m_creating->end = t <= m_creating->start ? m_creating->start : std::min(t, m_dayEnd);
        } else {
            const int index = rangeIndexAt(t);
            if (index >= 0) {
                const auto &r = m_ranges[index];
                const bool nearEdge = t - r->start < minimumRange || r->end - t < minimumRange;
                setCursor(nearEdge ? Qt::SizeHorCursor : Qt::OpenHandCursor);
            }
        }
    }
    update();
}

void TimeRangeCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_editing) {
        const TimeRangePtr r = std::exchange(m_editing, nullptr);
        // Letting go more than ten pixels above the row deletes the range.
        if (event->pos().y() < -10) {
            removeRange(r);
        } else {
            r->active = 0;
            merge(r);
            r->active = 1;
            setCursor(Qt::OpenHandCursor);
        }
    } else if (m_creating) {
        const TimeRangePtr r = std::exchange(m_creating, nullptr);
        r->end = std::min(m_dayEnd, timeAtX(event->pos().x()));
        if (r->start < r->end && r->end - r->start >= minimumRange) {
            r->active = 0;
            merge(r);
            r->active = 1;
        } else {
            removeRange(r);
        }
    } else {
        // No press took hold, for instance in a full row, so there is nothing to report.
        return;
    }
    update();
    emit timeRangeChanged(m_identify);
}

void TimeRangeCtrl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_width = width();
    m_height = height();
    m_scaleWidth = width();
}

void TimeRangeCtrl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const auto &r : m_ranges) {
        if (r->start >= r->end || r->end - r->start < minimumRange)
            continue;
        const double x1 = xOfTime(r->start);
        const double x2 = xOfTime(r->end);
        const bool visible = (x1 >= 0 && x1 < m_width) || (x2 > 0 && x2 <= m_width) || (x1 >= 0 && x2 <= m_width);
        if (visible)
            painter.fillRect(QRect(int(x1), 0, int(x2 - x1), height()), QColor::fromRgba(r->colour));
    }
    // Black on the grey row, whatever the window's own text colour.
    painter.setPen(Qt::black);
    paintScale(painter);
    const TimeRangePtr shown = m_creating ? m_creating : m_editing;
    if (shown) {
        const QString text = timeText(shown->start) + QStringLiteral("--") + timeText(shown->end);
        const int w = painter.fontMetrics().horizontalAdvance(text);
        painter.drawText(m_width / 2 - w / 2, rect().bottom() - 10, text);
    }
}

void TimeRangeCtrl::paintScale(QPainter &painter)
{
    const QRect r = rect();
    // The tick of hour 24 must pass and the next must not. At a width of 752 it stands at 736 and
    // the limit is 736.5.
    const double limit = r.right() - margin + 1.5;
    const double step = (m_scaleWidth - 2 * margin) / 24.0;
    // With no positive step x might never pass the limit and the loop would not end.
    if (step <= 0)
        return;
    for (int i = 0;; ++i) {
        const double x = r.left() + margin + i * step;
        if (x > limit)
            break;
        if (x < 0 || x > m_width)
            continue;
        const int length = i % 2 == 0 ? 12 : 9;
        painter.drawLine(QPointF(x, 0), QPointF(x, length));
        if (i % 4 != 0)
            continue;
        // timeText stops at 23:59, so the closing tick needs its own label.
        const bool last = x + step > limit;
        const QString label = last ? QStringLiteral("24:00") : timeText(m_dayStart + i * 3600);
        const int w = painter.fontMetrics().horizontalAdvance(label);
        // Centred on its tick, but never cut by the row's ends.
        const double left = qBound(0.0, x - w / 2.0, double(qMax(0, m_width - w)));
        painter.drawText(QPointF(left, 24), label);
    }
}
