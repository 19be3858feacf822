/*
 * Puts icons on the playback buttons of a window, finding them by object name. Most come from the
 * window's style; drawn() supplies the others by preparing a small transparent pixmap and a pen,
 * then letting one of the paint functions draw on it.
 */
#include "playbackicons.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kIconSize = 20;

QPixmap drawn(void (*paint)(QPainter &))
{
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap has undefined content, so it must be cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    paint(p);
    return pixmap;
}

void paintCamera(QPainter &p)
{
    p.drawRoundedRect(QRectF(2, 6, 16, 11), 2, 2);
    p.drawRect(QRectF(6, 3.5, 6, 2.5));
    p.drawEllipse(QPointF(10, 11.5), 3.2, 3.2);
}

void paintFullScreen(QPainter &p)
{
    QPainterPath path;
    for (const QPointF &c : {QPointF(3, 3), QPointF(17, 3), QPointF(17, 17), QPointF(3, 17)}) {
        // Both arms point inwards from the corner: (3, 3) gives (8, 3) to (3, 3) to (3, 8), while
        // (17, 17) gives (12, 17) to (17, 17) to (17, 12).
        const double dx = c.x() < 10 ? 5 : -5, dy = c.y() < 10 ? 5 : -5;
        path.moveTo(c.x() + dx, c.y());
        path.lineTo(c);
        path.lineTo(c.x(), c.y() + dy);
    }
    p.drawPath(path);
}

void paintRecordDot(QPainter &p)
{
    // The other two drawings set no brush and stay outlines; this one is filled.
    p.setBrush(QColor(210, 40, 40));
    p.drawEllipse(QPointF(10, 10), 6, 6);
}

} // namespace

void applyPlaybackButtonIcons(QWidget *window)
{
    QStyle *style = window->style();
    auto set = [window](const char *name, const QIcon &icon) {
        // A window without a button of that name is skipped, so windows with different sets of
        // buttons can share this function.
        if (auto *button = window->findChild<QPushButton *>(QLatin1String(name)))
            button->setIcon(icon);
    };
    QIcon play = style->standardIcon(QStyle::SP_MediaPlay);
    // Qt shows the On pixmap while a checkable button is checked, so no code has to swap icons
    // when playback toggles.
    play.addPixmap(style->standardIcon(QStyle::SP_MediaPause).pixmap(kIconSize), QIcon::Normal, QIcon::On);
    set("btn_play", play);
    set("btn_stop", style->standardIcon(QStyle::SP_MediaStop));
    set("btn_fast", style->standardIcon(QStyle::SP_MediaSeekForward));
    set("btn_slow", style->standardIcon(QStyle::SP_MediaSeekBackward));
    set("btn_prev", style->standardIcon(QStyle::SP_MediaSkipBackward));
    set("btn_next", style->standardIcon(QStyle::SP_MediaSkipForward));
    set("btn_frame_skip", style->standardIcon(QStyle::SP_ArrowRight));
    set("btn_capture", QIcon(drawn(paintCamera)));
    set("btn_full_screen", QIcon(drawn(paintFullScreen)));
    set("btn_manual_record", QIcon(drawn(paintRecordDot)));
    QIcon volume = style->standardIcon(QStyle::SP_MediaVolume);
    volume.addPixmap(style->standardIcon(QStyle::SP_MediaVolumeMuted).pixmap(kIconSize), QIcon::Normal, QIcon::On);
    set("btn_volume", volume);
}
