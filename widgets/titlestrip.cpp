/*
 * Stretches the skin's strip picture across the dialog's full width, and must run inside that
 * dialog's paint event.
 */
#include "titlestrip.h"

#include "skinpaths.h"

#include <QPainter>
#include <QWidget>

void paintTitleStrip(QWidget *dialog)
{
    QPainter painter(dialog);
    if (!painter.isActive())
        return;
    const QPixmap strip(SkinPaths::mainWindowFolder() + QStringLiteral("drop_title.png"));
    if (!strip.isNull())
        painter.drawPixmap(QRect(0, 0, dialog->width(), 27), strip);
}
