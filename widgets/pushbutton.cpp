#include "pushbutton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
}

PushButton::~PushButton() = default;

void PushButton::setImage(const QString &name)
{
    m_imageName = name;
    const QPixmap pixmap(name + QStringLiteral(".png"));
    setFixedSize(pixmap.size());
}

void PushButton::setText(const QString &text)
{
    QPushButton::setText(text);
    m_caption = text;
}

QString PushButton::currentImageFile() const
{
    if (m_state == Hover || m_state == Pressed)
        return m_imageName + QStringLiteral("A.png");
    return m_imageName + QStringLiteral(".png");
}

void PushButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons are swallowed on purpose: the base class would start
    // its own press handling and emit signals we do not want.
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_state = Pressed;
    update();
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // A release outside ends the press without a click, so a stray release
    // later can never click the button.
    m_pressed = false;
    if (rect().contains(event->pos())) {
        m_state = Hover;
        update();
        emit clicked(false);
    }
}

void PushButton::enterEvent(QEvent *)
{
    m_state = Hover;
    update();
}

void PushButton::leaveEvent(QEvent *)
{
    m_state = Normal;
    update();
}

void PushButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap pixmap(currentImageFile());
    if (!pixmap.isNull())
        painter.drawPixmap(rect(), pixmap);

    const QFontMetrics metrics(font());
    const int advance = metrics.horizontalAdvance(m_caption);
    const int x = (width() - advance) / 2;
    const int y = (height() - metrics.descent() - metrics.ascent()) / 2;
    painter.setFont(font());
    // The text's own width: a caption wider than the button starts left of
    // it and is cut by the button's edges, not by the text rectangle.
    painter.drawText(QRect(x, y, qMax(width(), advance), height()), Qt::AlignLeft | Qt::AlignTop, m_caption);
}
