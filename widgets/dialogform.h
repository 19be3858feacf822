#ifndef PAVOLEN_WIDGETS_DIALOGFORM_H
#define PAVOLEN_WIDGETS_DIALOGFORM_H

#include "skinhelper.h"

#include <QLabel>
#include <QPushButton>

// Widgets of the small fixed-layout dialogs: named buttons and labels at
// their form geometry, and the skinned close button of the title strip.
inline QPushButton *formButton(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

inline QLabel *formLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

inline void skinCloseButton(QPushButton *button, const QString &pressed)
{
    setButtonSkin(button, SkinMainWindow, QStringLiteral("mw_close.png"), pressed, QStringLiteral("mw_closeA.png"));
}

#endif
