// The frameless dialog base (dragging, its place on the screen) and the skin
// image button (states, size, click), as real widgets on the offscreen
// platform.

#include "dropshadowwidget.h"
#include "pushbutton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

// Nothing is shared between the test functions: each builds its own widgets, so one can run alone
// or in any order. Hover and drag events go straight to the widget through sendEvent, which
// returns once they are handled, so the next line can compare at once. What depends on the window
// system is polled with QTRY_ macros instead.
class TestDialogBase : public QObject
{
    Q_OBJECT

    static void send(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                     Qt::MouseButtons buttons, const QPoint &global)
    {
        // `button` is the one that caused the event and `buttons` those still held: a move passes
        // NoButton with the held one, a release passes its button with NoButton held. Local and
        // global positions are given separately, so a test must keep them in step itself where
        // that matters.
        QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    static void enter(QWidget *w)
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(w, &event);
    }

    static void leave(QWidget *w)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    }

private slots:
    void dialogLook()
    {
        DropShadowWidget dialog;
        // Masking first lets the dialog carry further window flags; only these bits have to be
        // set.
        QCOMPARE(int(dialog.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint)),
                 int(Qt::Dialog | Qt::FramelessWindowHint));
        // The Inactive group colours a window that does not have the focus.
        QCOMPARE(dialog.palette().color(QPalette::Inactive, QPalette::Window), QColor(235, 235, 235));
        QVERIFY(dialog.autoFillBackground());
    }

    void dragMovesByTheDelta()
    {
        DropShadowWidget dialog;
        dialog.resize(300, 200);
        dialog.move(100, 80);
        dialog.show();
        // The position is read only after the window is exposed, and later checks are relative to
        // it, so a platform that places the window elsewhere does not upset them.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();

        // Right button: the offset is recorded but nothing moves.
        send(&dialog, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton, start + QPoint(10, 10));
        send(&dialog, QEvent::MouseMove, QPoint(60, 40), Qt::NoButton, Qt::RightButton, start + QPoint(60, 40));
        QCOMPARE(dialog.pos(), start);
        send(&dialog, QEvent::MouseButtonRelease, QPoint(60, 40), Qt::RightButton, Qt::NoButton, start + QPoint(60, 40));

        // Left button anywhere on the dialog drags it by the cursor's delta.
        const QPoint grab = start + QPoint(150, 20);
        send(&dialog, QEvent::MouseButtonPress, QPoint(150, 20), Qt::LeftButton, Qt::LeftButton, grab);
        send(&dialog, QEvent::MouseMove, QPoint(200, 60), Qt::NoButton, Qt::LeftButton, grab + QPoint(50, 40));
        QCOMPARE(dialog.pos(), start + QPoint(50, 40));
        // The expected place follows from the global position alone. With the dialog now at start
        // + (50, 40), this cursor would be at local (70, -5), not the (0, 0) passed, so a drag
        // worked out from local positions would fail here.
        send(&dialog, QEvent::MouseMove, QPoint(0, 0), Qt::NoButton, Qt::LeftButton, grab + QPoint(-30, 15));
        QCOMPARE(dialog.pos(), start + QPoint(-30, 15));
        send(&dialog, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton, grab + QPoint(-30, 15));

        // After the release a move does nothing.
        const QPoint dropped = dialog.pos();
        // The jump is large and no button is held, so a drag still active after the release would
        // show clearly.
        send(&dialog, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton, grab + QPoint(400, 400));
        QCOMPARE(dialog.pos(), dropped);
    }

    void listsAndBoxesOpenOnTheDialog()
    {
        DropShadowWidget dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *combo = new QComboBox(&dialog);
        combo->addItems({QStringLiteral("IPC"), QStringLiteral("NVR")});
        layout->addWidget(combo);
        dialog.resize(300, 200);
        dialog.move(400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.pos(), QPoint(400, 300));

        // The window system reports the framed window at its frame's origin,
        // as openbox may after mapping it: the dialog keeps its place.
        dialog.windowHandle()->setPosition(0, 0);
        QTRY_COMPARE(dialog.pos(), QPoint(400, 300));
        // The widget and its native window each hold a position and the two can differ, so both
        // must come back to the requested place.
        QTRY_COMPARE(dialog.windowHandle()->position(), QPoint(400, 300));

        // Its drop-down list opens at the list's box, a message box over it.
        const QRect onScreen(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        // Checks the premise of what follows: the box itself must map to a place inside the dialog
        // before the list is measured against it.
        QVERIFY2(QRect(dialog.pos(), dialog.size()).contains(onScreen), qPrintable(QStringLiteral("%1,%2").arg(onScreen.x()).arg(onScreen.y())));
        combo->showPopup();
        QWidget *popup = combo->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY2(qAbs(popup->geometry().left() - onScreen.left()) <= 2,
                 qPrintable(QStringLiteral("list at %1, box at %2").arg(popup->geometry().left()).arg(onScreen.left())));
        // The list may open below, over or above its box. For a box at y 310, 20 high, and a list
        // 40 high, tops from 270 to 329 pass.
        QVERIFY(popup->geometry().top() >= onScreen.top() - popup->height() && popup->geometry().top() <= onScreen.bottom());
        combo->hidePopup();
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("Device restart..."), QMessageBox::Ok, &dialog);
        box.show();
        QTRY_VERIFY(box.isVisible());
        // Only the centre is tested, because a message box may be larger than its parent and reach
        // past the edges.
        QVERIFY2(QRect(dialog.pos(), dialog.size()).contains(box.geometry().center()),
                 qPrintable(QStringLiteral("box at %1,%2").arg(box.geometry().x()).arg(box.geometry().y())));
        box.hide();

        // A place the program asks for itself stays, the origin too.
        dialog.move(0, 0);
        QTRY_COMPARE(dialog.windowHandle()->position(), QPoint(0, 0));
        // Lets events still queued run, so that a late correction back to the earlier place would
        // show in the last comparison.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.pos(), QPoint(0, 0));
    }

    void buttonTakesImageSize()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString stem = dir.filePath(QStringLiteral("btn"));
        // Each picture is one plain colour, so a single pixel tells which of the two was drawn.
        QImage normal(75, 23, QImage::Format_ARGB32);
        normal.fill(Qt::blue);
        QVERIFY(normal.save(stem + QStringLiteral(".png")));
        QImage active(75, 23, QImage::Format_ARGB32);
        active.fill(Qt::red);
        QVERIFY(active.save(stem + QStringLiteral("A.png")));

        PushButton button;
        // The path is given without its ending: the button finds both btn.png and btnA.png from
        // this stem.
        button.setImage(stem);
        QCOMPARE(button.size(), QSize(75, 23));
        // Equal minimum and maximum mean a fixed size, which a layout can neither stretch nor
        // squeeze.
        QCOMPARE(button.minimumSize(), button.maximumSize());

        // The normal image fills the button; hovering shows the "A" image.
        QCOMPARE(button.grab().toImage().pixelColor(3, 3), QColor(Qt::blue));
        enter(&button);
        QCOMPARE(button.grab().toImage().pixelColor(3, 3), QColor(Qt::red));

        PushButton missing;
        missing.setImage(dir.filePath(QStringLiteral("nothing")));
        // Without a picture the button has no extent, so a caller that wants it seen has to set a
        // size after setImage(), as captionOnlyWithoutImages() does.
        QCOMPARE(missing.size(), QSize(0, 0));
    }

    void buttonStatesAndClick()
    {
        QWidget window;
        window.resize(200, 100);
        auto *button = new PushButton(&window);
        button->setText(QStringLiteral("Save"));
        button->setImage(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Skin/Default/MainWinodw/mw_button")));
        // Set after setImage(), which sizes the button too. At 75x23 the point (20, 10) lies
        // inside and (150, 60) outside, both in the button's own coordinates.
        button->setFixedSize(75, 23);
        button->move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->text(), QStringLiteral("Save"));

        QSignalSpy clicked(button, &QPushButton::clicked);
        const QPoint inside(20, 10);
        const QPoint outside(150, 60);

        enter(button);
        QCOMPARE(button->state(), int(PushButton::Hover));
        QVERIFY(button->currentImageFile().endsWith(QStringLiteral("mw_buttonA.png")));
        leave(button);
        QCOMPARE(button->state(), int(PushButton::Normal));
        QVERIFY(button->currentImageFile().endsWith(QStringLiteral("mw_button.png")));

        // Other buttons are ignored.
        QTest::mousePress(button, Qt::RightButton, Qt::NoModifier, inside);
        QCOMPARE(button->state(), int(PushButton::Normal));
        QTest::mouseRelease(button, Qt::RightButton, Qt::NoModifier, inside);
        QCOMPARE(clicked.count(), 0);

        // Pressed, dragged out and released outside: no click.
        enter(button);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(button->state(), int(PushButton::Pressed));
        leave(button);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, outside);
        // The click is decided at the release: a press inside is not enough when the button comes
        // up elsewhere.
        QCOMPARE(clicked.count(), 0);
        // Hovering back shows the hover image; a stray release clicks nothing.
        enter(button);
        QCOMPARE(button->state(), int(PushButton::Hover));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(clicked.count(), 0);

        // A full click inside.
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(clicked.count(), 1);
        // The signal's argument is the checked state, false for a button that does not toggle.
        QCOMPARE(clicked.first().first().toBool(), false);
        // The cursor is still over the button after the click, so it returns to Hover and not to
        // Normal.
        QCOMPARE(button->state(), int(PushButton::Hover));
    }

    // Without pictures the caption is all there is: drawn centred; one
    // wider than the button spills over both edges equally.
    void captionOnlyWithoutImages_data()
    {
        QTest::addColumn<QString>("caption");
        // Selects the expected outcome: ink up to both edges, or a margin on each side.
        QTest::addColumn<bool>("wide");
        QTest::newRow("short caption") << "OK" << false;
        QTest::newRow("caption wider than the button") << "A very long caption indeed" << true;
    }
    void captionOnlyWithoutImages()
    {
        QFETCH(QString, caption);
        QFETCH(bool, wide);
        PushButton button;
        button.setImage(QStringLiteral("/nonexistent/skin/button"));
        button.setFixedSize(40, 23);
        // Taken before the caption is set, so that whatever the button paints without one does not
        // count as ink.
        const QImage blank = button.grab().toImage();
        button.setText(caption);
        const QImage image = button.grab().toImage();
        QCOMPARE(image.size(), QSize(40, 23));

        // The columns where the caption left ink.
        int left = image.width(), right = -1;
        // `left` starts past the last column and `right` before the first, so any differing pixel
        // narrows them to real columns, and `right` stays at -1 when nothing was drawn.
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) != blank.pixel(x, y)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY2(right >= 0, "no caption drawn");
        if (wide) {
            QCOMPARE(left, 0);
            QCOMPARE(right, image.width() - 1);
        } else {
            QVERIFY(left > 0 && right < image.width() - 1);
            // Compares the empty columns on both sides. Ink in columns 12 to 26 of 40 leaves 12
            // and 13, which passes; the tolerance of 2 covers odd remainders and the blank space
            // around glyphs.
            QVERIFY2(qAbs(left - (image.width() - 1 - right)) <= 2, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        }
    }
};

// Creates the QApplication that widgets need before running the slots. The include after it brings
// in moc's output, needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDialogBase)
#include "tst_gui_dialogbase.moc"
