#include "textroom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

int textWidth(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        // The text and the style's margins and frame; not the size hint,
        // which makes every button with a text at least 80 wide.
        QStyleOptionButton option;
        option.initFrom(button);
        const int frame = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                               + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
        return button->fontMetrics().horizontalAdvance(button->text()) + frame;
    }
    // Labels: the text, margins and indent; check and radio boxes: the
    // indicator, its spacing and the text.
    return widget->sizeHint().width();
}

QRect textRoom(const QWidget *widget, const QRect &place)
{
    const int need = textWidth(widget);
    if (need <= place.width())
        return place;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    QRect room = place;
    room.setWidth(need);
    if (alignment & Qt::AlignRight)
        room.moveRight(place.right());
    else if (alignment & Qt::AlignHCenter)
        room.moveLeft(place.left() - (need - place.width()) / 2);
    if (widget->parentWidget() && room.left() < 0)
        room.moveLeft(0);
    return room;
}

void placeText(QWidget *widget, const QRect &place)
{
    widget->setGeometry(textRoom(widget, place));
}
