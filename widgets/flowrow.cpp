#include "flowrow.h"

#include <QBoxLayout>
#include <QSpacerItem>
#include <QWidget>
#include <QWidgetItem>

namespace {

// Lends one of the row's items to a box layout for one line: the box reads
// its sizes and places it; the row keeps it.
class LentItem : public QLayoutItem
{
public:
    explicit LentItem(QLayoutItem *item) : m_item(item) {}
    QSize sizeHint() const override { return m_item->sizeHint(); }
    QSize minimumSize() const override { return m_item->minimumSize(); }
    QSize maximumSize() const override { return m_item->maximumSize(); }
    Qt::Orientations expandingDirections() const override { return m_item->expandingDirections(); }
    bool isEmpty() const override { return m_item->isEmpty(); }
    void setGeometry(const QRect &rect) override { m_item->setGeometry(rect); }
    QRect geometry() const override { return m_item->geometry(); }

private:
    QLayoutItem *m_item;
};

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
    // The line's entries share its width as a box layout shares it; a
    // stretch before the first or after the last item of a line separates
    // nothing and drops out.
    int firstItem = -1;
    int lastItem = -1;
    for (int i = line.first; i <= line.last; ++i) {
        if (!isGap(m_entries.at(i).item)) {
            firstItem = firstItem < 0 ? i : firstItem;
            lastItem = i;
        }
    }
    QHBoxLayout box;
    box.setContentsMargins(0, 0, 0, 0);
    box.setSpacing(spacingFor(Qt::Horizontal));
    bool stretched = false;
    for (int i = line.first; i <= line.last; ++i) {
        const Entry &e = m_entries.at(i);
        if (isGap(e.item) && (i < firstItem || i > lastItem))
            continue;
        box.addItem(new LentItem(e.item));
        box.setStretch(box.count() - 1, e.stretch);
        stretched = stretched || e.stretch > 0;
    }
    // Without a stretch the items keep their size hints, left-aligned.
    if (!stretched)
        box.addStretch();
    box.setGeometry(QRect(x, y, width, height));
}
