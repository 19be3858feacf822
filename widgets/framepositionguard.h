#ifndef PAVOLEN_WIDGETS_FRAMEPOSITIONGUARD_H
#define PAVOLEN_WIDGETS_FRAMEPOSITIONGUARD_H

#include <QObject>

class QWidget;

// Keeps a frameless window's idea of where it is on the screen.
//
// A window manager that puts a frameless window into a frame of its own
// (openbox does) may report the window, once after mapping, at the origin of
// that frame instead of its place on the screen. The window stays where it
// is, but Qt then takes it to be at 0, 0: its drop-down lists and the
// message boxes centred on it open at the top left of the screen, offset by
// the window's real position. The guard answers such a report by asking for
// the place the window had, which the window manager confirms with the true
// position. Moves the program asks for itself, and windows maximised or full
// screen, are left alone.
class FramePositionGuard : public QObject
{
    Q_OBJECT
public:
    // Guards `window` (a top-level widget) for its life; owned by it.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FramePositionGuard(QWidget *window);
};

#endif
