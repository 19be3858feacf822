/*
 * Lays items out left to right at their size hints and starts a further line when the next one
 * would overrun the width. arrange() computes the geometry for both measuring and placing, so
 * heightForWidth() and setGeometry() agree for the same width and hints. The layout owns the items
 * in m_items: adding or taking one invalidates the cached layout, and the destructor deletes
 * whatever is left.
 */
#include "flowrow.h"

FlowRow::FlowRow(int horizontalSpacing, int verticalSpacing)
    : m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowRow::addRowLayout(QLayout *layout)
{
    // Sets the nested layout's parent; addItem() alone would only list it.
    addChildLayout(layout);
    addItem(layout);
}

void FlowRow::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowRow::count() const
{
    return m_items.size();
}

QLayoutItem *FlowRow::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *FlowRow::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowRow::expandingDirections() const
{
    return {};
}

bool FlowRow::hasHeightForWidth() const
{
    return true;
}

int FlowRow::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowRow::minimumSize() const
{
    // The widest item alone in its line; the height that width needs.
    int width = 0;
    for (const QLayoutItem *item : m_items)
        width = qMax(width, item->sizeHint().width());
    return QSize(width, heightForWidth(width));
}

QSize FlowRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        width += hint.width() + (width > 0 ? m_horizontalSpacing : 0);
        height = qMax(height, hint.height());
    }
    return QSize(width, height);
}

void FlowRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect &rect, bool apply) const
{
    int x = rect.x();
    int y = rect.y();
    int lineHeight = 0;
    for (QLayoutItem *item : m_items) {
        const QSize hint = item->sizeHint();
        // The first item of a line stays there even when wider than the row, so no empty line
        // arises. QRect::right() is x + width - 1, hence the + 1: in a row 100 wide at x 0, an
        // item may end at exactly 100.
        if (x > rect.x() && x + hint.width() > rect.right() + 1) {
            x = rect.x();
            y += lineHeight + m_verticalSpacing;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_horizontalSpacing;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y();
}
