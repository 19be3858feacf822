#include "flowrow.h"

#include <QSpacerItem>
#include <QWidget>
#include <QWidgetItem>

namespace {

// One item's claim on the width of its line.
struct FlowSpan
{
    int minimum;
    int hint;
    int maximum;
    int stretch;
    int size = 0;
    bool done = false;
};

// Fixed point with 8 fraction bits, so that shares of a line round the
// same way wherever they fall.
qint64 toFixed(int value)
{
    return qint64(value) * 256;
}
int roundFixed(qint64 value)
{
    return value % 256 < 128 ? int(value / 256) : 1 + int(value / 256);
}

// Gives each span its size in `room`. Short of the size hints, every span
// gives up the same, none below its minimum; beyond them, the spans with a
// stretch share what is left by their stretch, none below its minimum (a
// stretched span claims no more) nor above its maximum.
void shareRoom(QVector<FlowSpan> &spans, int room)
{
    int sumMinimum = 0;
    int sumHint = 0;
    for (FlowSpan &s : spans) {
        if (s.stretch > 0)
            s.hint = s.minimum;
        sumMinimum += s.minimum;
        sumHint += s.hint;
        s.size = s.hint;
    }
    if (room <= sumMinimum) {
        for (FlowSpan &s : spans)
            s.size = s.minimum;
        return;
    }
    if (room < sumHint) {
        int overdraft = sumHint - room;
        int open = 0;
        for (FlowSpan &s : spans) {
            s.done = s.minimum >= s.hint;
            open += s.done ? 0 : 1;
        }
        bool finished = open == 0;
        while (!finished) {
            finished = true;
            qint64 taken = 0;
            for (FlowSpan &s : spans) {
                if (s.done)
                    continue;
                taken += toFixed(overdraft) / open;
                const int share = roundFixed(taken);
                taken -= toFixed(share);
                s.size = s.hint - share;
                if (s.size < s.minimum) {
                    // Gives what it can; the others share the rest anew.
                    s.size = s.minimum;
                    s.done = true;
                    overdraft -= s.hint - s.minimum;
                    --open;
                    finished = false;
                    break;
                }
            }
        }
        return;
    }
    int left = room;
    int sumStretch = 0;
    int open = 0;
    for (FlowSpan &s : spans) {
        s.done = s.stretch <= 0 || s.maximum <= s.hint;
        if (s.done) {
            left -= s.size;
        } else {
            sumStretch += s.stretch;
            ++open;
        }
    }
    // A trial share; then those it leaves short get their minimum, or those
    // it gives too much get their maximum, and the rest share again.
    int surplus = 0;
    int deficit = 0;
    while (open > 0) {
        surplus = deficit = 0;
        qint64 given = 0;
        for (FlowSpan &s : spans) {
            if (s.done)
                continue;
            given += toFixed(left) * s.stretch / sumStretch;
            s.size = roundFixed(given);
            given -= toFixed(s.size);
            if (s.size < s.hint)
                deficit += s.hint - s.size;
            else if (s.size > s.maximum)
                surplus += s.size - s.maximum;
        }
        if (deficit > 0 && surplus <= deficit) {
            for (FlowSpan &s : spans) {
                if (!s.done && s.size < s.hint) {
                    s.size = s.hint;
                    s.done = true;
                    left -= s.hint;
                    sumStretch -= s.stretch;
                    --open;
                }
            }
        }
        if (surplus > 0 && surplus >= deficit) {
            for (FlowSpan &s : spans) {
                if (!s.done && s.size > s.maximum) {
                    s.size = s.maximum;
                    s.done = true;
                    left -= s.maximum;
                    sumStretch -= s.stretch;
                    --open;
                }
            }
        }
        if (surplus == deficit)
            break;
    }
}

bool isGap(QLayoutItem *item)
{
    return item->spacerItem() != nullptr;
}

} // namespace

FlowRow::FlowRow(int horizontalSpacing, int verticalSpacing)
    : m_horizontalSpacing(qMax(0, horizontalSpacing)), m_verticalSpacing(qMax(0, verticalSpacing))
{
    setContentsMargins(0, 0, 0, 0);
    // Layouts inside that set no spacing of their own take this one.
    QLayout::setSpacing(m_horizontalSpacing);
}

FlowRow::~FlowRow()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowRow::addRowLayout(QLayout *layout, int stretch)
{
    addChildLayout(layout);
    m_entries.append({layout, stretch});
    invalidate();
}

void FlowRow::addRowWidget(QWidget *widget, int stretch)
{
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), stretch});
    invalidate();
}

void FlowRow::addStretch(int stretch)
{
    m_entries.append({new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), stretch});
    invalidate();
}

void FlowRow::addItem(QLayoutItem *item)
{
    m_entries.append({item, 0});
    invalidate();
}

int FlowRow::count() const
{
    return m_entries.size();
}

QLayoutItem *FlowRow::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).item : nullptr;
}

QLayoutItem *FlowRow::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    QLayoutItem *item = m_entries.takeAt(index).item;
    if (QLayout *child = item->layout(); child && child->parent() == this)
        child->setParent(nullptr);
    invalidate();
    return item;
}

Qt::Orientations FlowRow::expandingDirections() const
{
    return {};
}

int FlowRow::lineCount() const
{
    return currentLines().size();
}

void FlowRow::invalidate()
{
    m_linesValid = false;
    QLayout::invalidate();
}

int FlowRow::spacingFor(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_horizontalSpacing : m_verticalSpacing;
}

QVector<FlowRow::Line> FlowRow::breakLines(int width) const
{
    // Every entry belongs to a line; only a shown item starts a new one.
    const int gapX = spacingFor(Qt::Horizontal);
    QVector<Line> lines;
    Line line{0, -1, 0, 0};
    bool hasItem = false;
    int used = 0;   // by the line's items and the spacing between them
    for (int i = 0; i < m_entries.size(); ++i) {
        QLayoutItem *item = m_entries.at(i).item;
        if (item->isEmpty())
            continue;
        const QSize minimum = item->minimumSize();
        if (hasItem && used + gapX + minimum.width() > width) {
            line.last = i - 1;
            lines.append(line);
            line = {i, -1, 0, 0};
            hasItem = false;
            used = 0;
        }
        used += (hasItem ? gapX : 0) + minimum.width();
        hasItem = true;
        line.minimumHeight = qMax(line.minimumHeight, minimum.height());
        line.hintHeight = qMax(line.hintHeight, qMax(item->sizeHint().height(), minimum.height()));
    }
    if (hasItem) {
        line.last = int(m_entries.size()) - 1;
        lines.append(line);
    } else if (!lines.isEmpty()) {
        lines.last().last = int(m_entries.size()) - 1;
    }
    return lines;
}

const QVector<FlowRow::Line> &FlowRow::currentLines() const
{
    if (!m_linesValid) {
        m_lines = breakLines(m_width >= 0 ? m_width : oneLineWidth());
        m_linesValid = true;
    }
    return m_lines;
}

QSize FlowRow::minimumSize() const
{
    int width = 0;
    for (const Entry &e : m_entries) {
        if (!e.item->isEmpty())
            width = qMax(width, e.item->minimumSize().width());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), linesHeight(&Line::minimumHeight) + m.top() + m.bottom());
}

int FlowRow::linesHeight(int Line::*height) const
{
    const QVector<Line> &lines = currentLines();
    int total = qMax(0, int(lines.size()) - 1) * spacingFor(Qt::Vertical);
    for (const Line &line : lines)
        total += line.*height;
    return total;
}

int FlowRow::oneLineWidth() const
{
    int width = 0;
    int items = 0;
    for (const Entry &e : m_entries) {
        if (e.item->isEmpty())
            continue;
        width += e.item->sizeHint().width();
        ++items;
    }
    return width + qMax(0, items - 1) * spacingFor(Qt::Horizontal);
}

QSize FlowRow::sizeHint() const
{
    // As wide as every item in one line, as tall as the lines stand.
    const QMargins m = contentsMargins();
    return QSize(oneLineWidth() + m.left() + m.right(), linesHeight(&Line::hintHeight) + m.top() + m.bottom());
}

void FlowRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QVector<Line> lines = breakLines(area.width());
    const QVector<Line> &before = currentLines();
    bool changed = lines.size() != before.size();
    for (int i = 0; !changed && i < lines.size(); ++i)
        changed = lines.at(i).first != before.at(i).first;
    m_width = area.width();
    m_lines = lines;
    m_linesValid = true;
    if (changed) {
        // The row is as tall as its lines: the parent lays out anew.
        update();
    }
    // Lines at their size hint's height while the room holds them; short of
    // that, each gives up its share of the shortfall by what it can spare
    // above its minimum.
    int sumHint = 0;
    int sumSpare = 0;
    for (const Line &line : lines) {
        sumHint += line.hintHeight;
        sumSpare += line.hintHeight - line.minimumHeight;
    }
    const int room = area.height() - qMax(0, int(lines.size()) - 1) * spacingFor(Qt::Vertical);
    const int shortfall = qBound(0, sumHint - room, sumSpare);
    int y = area.y();
    int spareBefore = 0;
    for (const Line &line : lines) {
        const int spare = line.hintHeight - line.minimumHeight;
        // Cumulative shares, so that the cuts add up to the shortfall.
        const int cut = shortfall == 0 ? 0
                                       : int(qint64(shortfall) * (spareBefore + spare) / sumSpare
                                             - qint64(shortfall) * spareBefore / sumSpare);
        spareBefore += spare;
        const int height = line.hintHeight - cut;
        placeLine(line, area.x(), y, area.width(), height);
        y += height + spacingFor(Qt::Vertical);
    }
}

void FlowRow::placeLine(const Line &line, int x, int y, int width, int height)
{
    // The line's entries; a stretch before the first or after the last item
    // of a line separates nothing and drops out.
    int firstItem = -1;
    int lastItem = -1;
    for (int i = line.first; i <= line.last; ++i) {
        if (!isGap(m_entries.at(i).item)) {
            firstItem = firstItem < 0 ? i : firstItem;
            lastItem = i;
        }
    }
    QVector<int> members;
    QVector<FlowSpan> spans;
    int shown = 0;
    for (int i = line.first; i <= line.last; ++i) {
        const Entry &e = m_entries.at(i);
        if (isGap(e.item) && (i < firstItem || i > lastItem))
            continue;
        const QSize minimum = e.item->minimumSize();
        members << i;
        spans << FlowSpan{minimum.width(), qMax(minimum.width(), e.item->sizeHint().width()),
                          qMax(minimum.width(), e.item->maximumSize().width()), e.stretch};
        shown += e.item->isEmpty() ? 0 : 1;
    }
    const int gapX = spacingFor(Qt::Horizontal);
    shareRoom(spans, width - qMax(0, shown - 1) * gapX);
    // Spacing stands only between shown items, as in a box layout.
    bool afterShown = false;
    for (int k = 0; k < members.size(); ++k) {
        QLayoutItem *item = m_entries.at(members.at(k)).item;
        if (!item->isEmpty()) {
            if (afterShown)
                x += gapX;
            afterShown = true;
        }
        const int w = spans.at(k).size;
        if (!isGap(item))
            item->setGeometry(QRect(x, y, w, height));
        x += w;
    }
}
