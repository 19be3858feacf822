#include "dropshadowwidget.h"

#include "framepositionguard.h"

#include <QMouseEvent>
#include <QPalette>

DropShadowWidget::DropShadowWidget(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    QPalette pal = palette();
    const QColor background(235, 235, 235);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
    FramePositionGuard::install(this);
}

DropShadowWidget::~DropShadowWidget() = default;

void DropShadowWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    // Any button records the offset; only a left press starts a drag.
    m_dragOffset = event->globalPos() - pos();
}

void DropShadowWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void DropShadowWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void DropShadowWidget::paintEvent(QPaintEvent *)
{
    // The base draws nothing; derived dialogs paint their title strip.
}
