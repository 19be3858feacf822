#include "reflowrow.h"

#include <QBoxLayout>
#include <QResizeEvent>

ReflowRow::ReflowRow(QLayout *first, int firstStretch, int gap, QLayout *second, int secondStretch,
                     QWidget *parent)
    : QWidget(parent)
    , m_box(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_first(first)
    , m_second(second)
{
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->addLayout(first, firstStretch);
    if (gap > 0)
        m_box->addStretch(gap);
    m_box->addLayout(second, secondStretch);
    // Both blocks start at the top left of their place, each only as large as it needs.
    first->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    second->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int ReflowRow::sideBySideWidth() const
{
    return m_first->minimumSize().width() + m_box->spacing() + m_second->minimumSize().width();
}

QSize ReflowRow::minimumSizeHint() const
{
    // As narrow as the blocks one under the other, as tall as they stand now.
    return QSize(qMax(m_first->minimumSize().width(), m_second->minimumSize().width()),
                 m_box->minimumSize().height());
}

void ReflowRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const auto direction = event->size().width() >= sideBySideWidth() ? QBoxLayout::LeftToRight
                                                                      : QBoxLayout::TopToBottom;
    if (m_box->direction() == direction)
        return;
    m_box->setDirection(direction);
    updateGeometry();
}
