// The IPv4 address edit driven through real key, mouse, focus and clipboard
// events on the offscreen platform.

#include "addressentryvalidator.h"
#include "qctmipaddressedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// QTest calls each private slot as a test and runs a slot named X_data first to fill the rows that
// X fetches. Every test builds its own edit, so nothing carries over between tests or rows except
// the clipboard, which belongs to the whole application.
class TestIpAddressEdit : public QObject
{
    Q_OBJECT

    // Runs a small script against the edit: digits and '.' are typed, and
    // {NAME} or {NAME:arg} stand for other keys and actions.
    static void play(QCtmIPAddressEdit &edit, const QString &script)
    {
        // The index moves on by one plain character or by one whole action. "12{SL}" is therefore
        // two key clicks followed by Shift+Left. QVERIFY2 and QFAIL leave only this function: the
        // calling test runs on, already marked as failed.
        int i = 0;
        while (i < script.size()) {
            const QChar c = script.at(i);
            if (c != QLatin1Char('{')) {
                QTest::keyClicks(&edit, QString(c));
                ++i;
                continue;
            }
            // The action ends at the first closing brace, so an argument cannot hold one itself.
            const int end = script.indexOf(QLatin1Char('}'), i);
            QVERIFY2(end > i, "unterminated action");
            const QString action = script.mid(i + 1, end - i - 1);
            i = end + 1;
            const QString name = action.section(QLatin1Char(':'), 0, 0);
            // Everything after the first colon is the argument, further colons included. An action
            // without a colon, such as ESC, gets an empty one.
            const QString arg = action.section(QLatin1Char(':'), 1);
            if (name == QLatin1String("BS"))
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else if (name == QLatin1String("DEL"))
                QTest::keyClick(&edit, Qt::Key_Delete);
            else if (name == QLatin1String("L"))
                QTest::keyClick(&edit, Qt::Key_Left);
            else if (name == QLatin1String("R"))
                QTest::keyClick(&edit, Qt::Key_Right);
            else if (name == QLatin1String("SL"))
                QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
            else if (name == QLatin1String("SR"))
                QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
            else if (name == QLatin1String("ESC"))
                QTest::keyClick(&edit, Qt::Key_Escape);
            else if (name == QLatin1String("PASTE")) {
                // The text goes in through paste() directly, with no key event; pasteShortcut()
                // covers the keyboard path.
                QApplication::clipboard()->setText(arg);
                edit.paste();
            } else if (name == QLatin1String("SET"))
                edit.setText(arg);
            else
                QFAIL(qPrintable(QStringLiteral("unknown action ") + name));
        }
    }

private slots:
    void emptyWidgetReadsZeros()
    {
        // Nothing has been entered here, so the four zeros come from reading empty fields as 0.
        QCtmIPAddressEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("0.0.0.0"));
    }

    void setText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("valid") << "10.0.0.1" << "10.0.0.1";
        QTest::newRow("octet above 255") << "192.168.1.300" << "7.7.7.7";
        QTest::newRow("three parts") << "1.2.3" << "7.7.7.7";
        QTest::newRow("five parts") << "1.2.3.4.5" << "7.7.7.7";
        QTest::newRow("empty part") << "1..2.3" << "7.7.7.7";
        // The last number would be 255, but it is refused for its length; leading zeros do not buy
        // a fourth digit.
        QTest::newRow("four digits") << "1.2.3.0255" << "7.7.7.7";
        QTest::newRow("sign") << "+1.2.3.4" << "7.7.7.7";
        QTest::newRow("blank") << " 1.2.3.4" << "7.7.7.7";
        QTest::newRow("letters") << "a.b.c.d" << "7.7.7.7";
        // Setting an empty text does not clear the edit; it is refused like any other text that is
        // no address.
        QTest::newRow("empty") << "" << "7.7.7.7";
        QTest::newRow("limits") << "0.255.0.255" << "0.255.0.255";
    }

    void setText()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCtmIPAddressEdit edit;
        // A known address goes in first, so that a refused input can be told from a cleared edit,
        // which would read 0.0.0.0.
        edit.setText(QStringLiteral("7.7.7.7"));
        edit.setText(input);
        QCOMPARE(edit.text(), expected);
    }

    void editing_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selection");

        // Typing and dots.
        QTest::newRow("three digits move to next field") << "" << "1921" << "192.1.0.0" << 5 << "";
        // A number above 255 stays as typed (marked wrong), never shortened.
        QTest::newRow("256 stays") << "" << "256" << "256.0.0.0" << 4 << "";
        // The third digit has already moved the caret to field 1. The dot then meets an empty
        // field and must not move it again, or the 7 would land in field 2.
        QTest::newRow("256 then dot") << "" << "256.7" << "256.7.0.0" << 5 << "";
        QTest::newRow("999.1.1.1 as typed") << "" << "999.1.1.1" << "999.1.1.1" << 13 << "";
        QTest::newRow("whole address with dots") << "" << "10.0.0.1" << "10.0.0.1" << 13 << "";
        QTest::newRow("dot on empty field stays") << "" << ".5" << "5.0.0.0" << 1 << "";
        QTest::newRow("dot in last field stays") << "" << "1.2.3.4." << "1.2.3.4" << 13 << "";
        // The fourth digit has no next field to go to and is dropped; the caret stays at 3 * 4 + 3
        // = 15.
        QTest::newRow("full last field takes nothing") << "" << "1.2.3.2559" << "1.2.3.255" << 15 << "";
        // The field reaches three digits here as well, but the caret is behind the first one and
        // not at the end, so it does not jump to the next field.
        QTest::newRow("insert inside text") << "" << "12{L}{L}1" << "112.0.0.0" << 1 << "";
        QTest::newRow("insert above 255 stays") << "" << "25{L}{L}9" << "925.0.0.0" << 1 << "";
        // Deleting.
        QTest::newRow("backspace in field") << "" << "12{BS}" << "1.0.0.0" << 1 << "";
        // Eight steps right go 1, 2, 3, then 4 for the start of field 1, 5, 6, 7, and 8 for the
        // start of field 2. Backspace there takes the 8 from 168 and leaves the caret behind 16,
        // at 4 + 2 = 6.
        QTest::newRow("backspace at field start joins previous")
            << "192.168.1.5" << "{R}{R}{R}{R}{R}{R}{R}{R}{BS}" << "192.16.1.5" << 6 << "";
        // There is no field before the first, so nothing may change.
        QTest::newRow("backspace at start of field 0") << "1.2.3.4" << "{BS}" << "1.2.3.4" << 0 << "";
        QTest::newRow("delete at caret") << "192.168.1.5" << "{DEL}" << "92.168.1.5" << 0 << "";
        // Delete does not reach across the dot into the next field, unlike Backspace at a field's
        // start.
        QTest::newRow("delete at text end") << "" << "19{DEL}" << "19.0.0.0" << 2 << "";
        // Caret moves.
        QTest::newRow("left is held at text end") << "" << "1.2{L}{L}" << "1.2.0.0" << 1 << "";
        // The caret is already at the start of the first field and must not go below 0.
        QTest::newRow("left stops at 0") << "" << "{L}{L}" << "0.0.0.0" << 0 << "";
        // The steps are 0, 1, 2, 4: position 3 is passed over because the field holds only two
        // digits.
        QTest::newRow("right at text end goes to next field") << "12.3.4.5" << "{R}{R}{R}" << "12.3.4.5" << 4 << "";
        QTest::newRow("right on empty last field stays") << "" << "1.2.3.{R}" << "1.2.3.0" << 12 << "";
        // Selection.
        QTest::newRow("shift left at field start does nothing") << "" << "{SL}" << "0.0.0.0" << 0 << "";
        // Typing 123 moves the caret to 4, and Left brings it back to 3, the end of field 0. Only
        // then can two Shift+Left steps select "23" and end at 1.
        QTest::newRow("shift left selects") << "" << "123{L}{SL}{SL}" << "123.0.0.0" << 1 << "23";
        QTest::newRow("shift left twice selects two") << "" << "12{SL}{SL}" << "12.0.0.0" << 0 << "12";
        // The selection runs from the fixed start to the moving caret, so stepping back shrinks it
        // from "192" to "19".
        QTest::newRow("shift right then back") << "192.1.1.1" << "{SR}{SR}{SR}{SL}" << "192.1.1.1" << 2 << "19";
        QTest::newRow("digit replaces selection") << "" << "12{SL}{SL}7" << "7.0.0.0" << 1 << "";
        QTest::newRow("backspace deletes selection") << "" << "12{SL}{BS}" << "1.0.0.0" << 1 << "";
        QTest::newRow("escape clears selection") << "" << "12{SL}{ESC}" << "12.0.0.0" << 1 << "";
        // Shift+Left has put the caret at 1. The plain Left only drops the selection, so the caret
        // is still at 1 and not at 0.
        QTest::newRow("left with selection only clears") << "" << "12{SL}{L}" << "12.0.0.0" << 1 << "";
        // Paste.
        QTest::newRow("paste whole address") << "1.2.3.4" << "{PASTE:10.1.1.1}" << "10.1.1.1" << 0 << "";
        // A line break copied along with the address does not make the paste fail.
        QTest::newRow("paste address with newline") << "" << "{PASTE:10.1.1.2\n}" << "10.1.1.2" << 0 << "";
        // Paste follows the rule for typing and keeps 256 in sight, while setText() refuses a
        // number above 255.
        QTest::newRow("paste address above 255") << "1.2.3.4" << "{PASTE:10.1.1.256}" << "10.1.1.256" << 0 << "";
        QTest::newRow("paste invalid address") << "1.2.3.4" << "{PASTE:10.1.x.1}" << "1.2.3.4" << 0 << "";
        // The caret moves on by one place however many digits came in: two digits here, three in
        // the row with 300, and 1 both times.
        QTest::newRow("paste into field moves one") << "" << "{PASTE:12}" << "12.0.0.0" << 1 << "";
        QTest::newRow("paste not a number") << "" << "{PASTE:ab}" << "0.0.0.0" << 0 << "";
        // 12 and 34 together would make four digits. The paste is refused as a whole and not cut
        // to "123".
        QTest::newRow("paste too long") << "" << "12{PASTE:34}" << "12.0.0.0" << 2 << "";
        QTest::newRow("paste above 255") << "" << "{PASTE:300}" << "300.0.0.0" << 1 << "";
        // Three parts are neither a whole address nor a number for one field, so nothing is taken.
        QTest::newRow("paste three parts") << "" << "{PASTE:1.2.3}" << "0.0.0.0" << 0 << "";
        // Only the selected 2 is replaced: the 1 stays, 9 follows it, and the caret goes from 1 to
        // 2.
        QTest::newRow("paste over selection") << "" << "12{SL}{PASTE:9}" << "19.0.0.0" << 2 << "";
    }

    void editing()
    {
        QFETCH(QString, initial);
        QFETCH(QString, script);
        QCtmIPAddressEdit edit;
        if (!initial.isEmpty())
            edit.setText(initial);
        play(edit, script);
        QTEST(edit.text(), "text");
        QTEST(edit.cursorPosition(), "caret");
        QTEST(edit.selectedText(), "selection");
        bool numbersInRange = true;
        for (const QString &part : edit.text().split(QLatin1Char('.')))
            numbersInRange = numbersInRange && part.toInt() <= 255;
        QCOMPARE(edit.hasAcceptableInput(), numbersInRange);
    }

    // The address fields' typing rule: what is typed stays in sight, and
    // only a whole address of numbers 0 to 255 is acceptable.
    void entryValidator_data()
    {
        // keyClicks sends one character at a time, so the validator judges each step. A refused
        // character is left out and typing goes on with the next one.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("address") << "10.0.0.1" << "10.0.0.1" << true;
        QTest::newRow("999 kept") << "999.1.1.1" << "999.1.1.1" << false;
        QTest::newRow("part of an address") << "10.0" << "10.0" << false;
        QTest::newRow("four digits refused") << "1234" << "123" << false;
        // Only the fifth part's dot is refused. The 5 after it still fits behind the 4, which
        // makes the last number 45 and the address whole.
        QTest::newRow("fifth part refused") << "1.2.3.4.5" << "1.2.3.45" << true;
        QTest::newRow("letters refused") << "1a.2.3.4" << "1.2.3.4" << true;
    }
    void entryValidator()
    {
        QFETCH(QString, typed);
        QLineEdit edit;
        // QLineEdit does not take ownership of a validator, so the edit is passed as its parent to
        // have it deleted.
        edit.setValidator(new AddressEntryValidator(&edit));
        QTest::keyClicks(&edit, typed);
        QTEST(edit.text(), "shown");
        QTEST(edit.hasAcceptableInput(), "acceptable");
    }

    void emptyFieldReadsZero()
    {
        QCtmIPAddressEdit edit;
        edit.setText(QStringLiteral("192.9.1.5"));
        // Five steps right pass 1, 2, 3 and 4 and end at 5, behind the 9 of field 1. Backspace
        // then empties that field.
        play(edit, QStringLiteral("{R}{R}{R}{R}{R}{BS}"));
        // fieldText() shows the field as it is, empty, while text() fills in a 0 to give a
        // complete address.
        QCOMPARE(edit.fieldText(1), QString());
        QCOMPARE(edit.text(), QStringLiteral("192.0.1.5"));
    }

    void readOnlyRefusesChanges()
    {
        QCtmIPAddressEdit edit;
        edit.setText(QStringLiteral("1.2.3.4"));
        edit.setReadOnly(true);
        QVERIFY(edit.isReadOnly());
        // Typing, both delete keys and paste each have their own way into the edit, so each is
        // tried against the read-only state.
        play(edit, QStringLiteral("9{BS}{DEL}{PASTE:5.6.7.8}"));
        QCOMPARE(edit.text(), QStringLiteral("1.2.3.4"));
        // Programmatic filling still works.
        edit.setText(QStringLiteral("5.6.7.8"));
        QCOMPARE(edit.text(), QStringLiteral("5.6.7.8"));
    }

    void editChangedOnEveryAcceptedChange()
    {
        QCtmIPAddressEdit edit;
        QSignalSpy changed(&edit, &QCtmIPAddressEdit::editChanged);
        edit.setText(QStringLiteral("1.2.3.4"));
        // The signal comes once per field, so one accepted address makes four.
        QCOMPARE(changed.count(), 4);
        edit.setText(QStringLiteral("1.2.3.4")); // unchanged text still reports
        QCOMPARE(changed.count(), 8);
        edit.setText(QStringLiteral("1.2.3.400"));
        // A refused address must send nothing, not even for the three fields that were valid.
        QCOMPARE(changed.count(), 8);
        // Moving the caret sends no signal; the one digit typed sends one, which brings 8 to 9.
        play(edit, QStringLiteral("{R}9"));
        QCOMPARE(edit.text(), QStringLiteral("19.2.3.4"));
        QCOMPARE(changed.count(), 9);
    }

    void mouseSelection()
    {
        QWidget window;
        auto *edit = new QCtmIPAddressEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        window.show();
        // The layout must have sized the edit before fieldRect() is read, because the click points
        // below are taken from it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setText(QStringLiteral("192.168.1.5"));

        const int y = edit->height() / 2;
        const QRect field1 = edit->fieldRect(1);

        // Double click selects the whole field and puts the caret at its end.
        QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(field1.center().x(), y));
        QCOMPARE(edit->selectedText(), QStringLiteral("168"));
        // The end of field 1 is 4 + 3 = 7.
        QCOMPARE(edit->cursorPosition(), 7);

        edit->copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("168"));

        // A plain press clears the selection and places the caret.
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(field1.left() + 1, y));
        QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(field1.left() + 1, y));
        QVERIFY(!edit->hasSelectedRange());
        QCOMPARE(edit->cursorPosition(), 4);

        // Shift-click in another field does nothing; in the caret's field it selects.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(edit->fieldRect(2).center().x(), y));
        QVERIFY(!edit->hasSelectedRange());
        QCOMPARE(edit->cursorPosition(), 4);
        // The caret left at 4 by the plain press is the fixed end; the click near the right edge
        // moves the other end behind the 8.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(field1.right() - 1, y));
        QCOMPARE(edit->selectedText(), QStringLiteral("168"));

        // Dragging selects within the field where it started, never beyond.
        const QRect field0 = edit->fieldRect(0);
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(field0.left() + 1, y));
        // The move event is built by hand to carry the left button as held down, which makes it a
        // drag. Its own button is NoButton, as in any move event.
        QMouseEvent move(QEvent::MouseMove, QPointF(field0.right() - 1, y), edit->mapToGlobal(QPoint(field0.right() - 1, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QCOMPARE(edit->selectedText(), QStringLiteral("192"));
        // The pointer is now over field 3, but the selection has to stop at the end of field 0.
        QMouseEvent moveOut(QEvent::MouseMove, QPointF(edit->fieldRect(3).center().x(), y),
                            edit->mapToGlobal(QPoint(edit->fieldRect(3).center().x(), y)), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(edit, &moveOut);
        QCOMPARE(edit->selectedText(), QStringLiteral("192"));
        QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(field0.right() - 1, y));

        // The selection is replaced by typing.
        QTest::keyClicks(edit, QStringLiteral("10"));
        QCOMPARE(edit->text(), QStringLiteral("10.168.1.5"));

        // A right button press moves nothing.
        const int caret = edit->cursorPosition();
        QMouseEvent rightPress(QEvent::MouseButtonPress, QPointF(edit->fieldRect(3).center().x(), y),
                               edit->mapToGlobal(QPoint(edit->fieldRect(3).center().x(), y)), Qt::RightButton,
                               Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &rightPress);
        QCOMPARE(edit->cursorPosition(), caret);
    }

    void focusKeepsSelectionForPopups()
    {
        QWidget window;
        auto *edit = new QCtmIPAddressEdit(&window);
        auto *other = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // The spy is set up after the edit has got the focus, so it counts only what follows from
        // here.
        QSignalSpy finished(edit, &QCtmIPAddressEdit::editFinished);

        play(*edit, QStringLiteral("12{SL}"));
        QVERIFY(edit->hasSelectedRange());

        // Focus going to a popup (the context menu) keeps the selection.
        QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(edit, &popupOut);
        QVERIFY(edit->hasSelectedRange());
        // The popup case keeps the selection but still reports the end of editing, so the later
        // count is 2 and not 1.
        QCOMPARE(finished.count(), 1);

        // Real focus moving to another widget clears it and reports the end of editing.
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QVERIFY(!edit->hasSelectedRange());
        QCOMPARE(finished.count(), 2);
    }

    void pasteShortcut()
    {
        QWidget window;
        auto *edit = new QCtmIPAddressEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());

        // The shortcut goes through the edit's key handling, and the edit has the focus as it
        // would for a user.
        QApplication::clipboard()->setText(QStringLiteral("172.16.0.9"));
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), QStringLiteral("172.16.0.9"));
    }

    void paintsAndHints()
    {
        QCtmIPAddressEdit edit;
        edit.setText(QStringLiteral("255.255.255.255"));
        // With both hints equal, a layout has no reason to squeeze the edit below the width its
        // fields need.
        QCOMPARE(edit.sizeHint(), edit.minimumSizeHint());
        const QFontMetrics metrics(edit.font());
        QVERIFY(edit.sizeHint().width() >= metrics.horizontalAdvance(QStringLiteral(" 000 . 000 . 000 . 000 ")));
        // The edit is never shown, so it gets its hinted size by hand. The check on field 3 below
        // then speaks about that width.
        edit.resize(edit.sizeHint());
        const QImage image = edit.grab().toImage();
        QVERIFY(!image.isNull());
        // The four fields and their dots fit into the hinted width.
        QVERIFY(edit.fieldRect(3).right() <= edit.width());
    }
};

// The edit is a widget and needs a QApplication, which this macro creates. The .moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestIpAddressEdit)
#include "tst_gui_ipaddressedit.moc"
