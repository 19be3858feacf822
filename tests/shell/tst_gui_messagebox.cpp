// The shared message box (sizing, results, reuse, test seam) and the
// password edit's eye button, as real widgets on the offscreen platform.

#include "qlineeditpassword.h"
#include "qnvrwebmessagebox.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Drives the message box and the password edit as real widgets, finding the box's children by
// object name. A box takes its size from its text and from whether Cancel is visible, gives a
// result through exec(), and goes back to a plain OK box when it closes. The answer comes from a
// click queued before exec() or from a static test responder that keeps the box off the screen.
// Responder and records are shared by all boxes in the process, so they are cleared after each
// test function.
class TestMessageBox : public QObject
{
    Q_OBJECT

    static QPushButton *button(QNvrWebMessageBox &box, const char *name)
    {
        // Gives null for an unknown name, and the callers use the result at once, so the object
        // names in the box must stay as they are here.
        return box.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void cleanup()
    {
        // The responder holds a reference to a local list of its test function, so it must go even
        // when a failed check ends that function early.
        QNvrWebMessageBox::clearTestResponder();
        QNvrWebMessageBox::clearTestRecords();
    }

    void construction()
    {
        QNvrWebMessageBox box;
        QVERIFY(box.findChild<QLabel *>(QStringLiteral("m_labelText"))->text().isEmpty());
        QVERIFY(button(box, "m_btnCancel")->isHidden());
        QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
        box.setTitle(QObject::tr("Hint"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Hint"));
    }

    void sizing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("short, OK only") << "Hi" << false;
        QTest::newRow("short, with Cancel") << "Hi" << true;
        // Sixty wide letters pass the 100-pixel minimum, so the width follows the text instead of
        // the floor.
        QTest::newRow("long, OK only") << QString(60, QLatin1Char('W')) << false;
        QTest::newRow("long, with Cancel") << QString(60, QLatin1Char('W')) << true;
    }

    void sizing()
    {
        QFETCH(QString, text);
        QFETCH(bool, cancel);
        QNvrWebMessageBox box;
        box.setCancelVisible(cancel);
        box.setText(text);

        // The width is the text's, at least 100, plus 50 for OK alone or 130 with Cancel. "Hi"
        // gives 150 or 230. Measuring with the box's own font keeps the check independent of the
        // platform's font.
        const int textWidth = qMax(100, QFontMetrics(box.font()).horizontalAdvance(text));
        const int expected = textWidth + (cancel ? 130 : 50);
        // Equal minimum and maximum fix the size, so the user can't resize the box.
        QCOMPARE(box.minimumSize(), QSize(expected, 69));
        QCOMPARE(box.maximumSize(), QSize(expected, 69));
        QCOMPARE(box.size(), QSize(expected, 69));
        if (textWidth == 100)
            QCOMPARE(expected, cancel ? 230 : 150);
        else
            QVERIFY(expected > (cancel ? 230 : 150));

        QPushButton *ok = button(box, "m_btnOK");
        // For "Hi" with Cancel, OK starts at 115 - 78 = 37 and ends at 112, and Cancel starts at
        // 117, a gap of 5. Alone, OK starts at 75 - 38 = 37 as well.
        QCOMPARE(ok->geometry(), QRect(cancel ? expected / 2 - 78 : expected / 2 - 38, 35, 75, 23));
        QCOMPARE(button(box, "m_btnCancel")->isHidden(), !cancel);
        if (cancel)
            QCOMPARE(button(box, "m_btnCancel")->geometry(), QRect(expected / 2 + 2, 35, 75, 23));
        QCOMPARE(box.text(), text);

        const QSize screen = QGuiApplication::primaryScreen()->virtualSize();
        QCOMPARE(box.pos(), QPoint((screen.width() - expected) / 2, (screen.height() - 69) / 2));
    }

    void modalResults_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("Cancel") << "cancel" << 0;
        QTest::newRow("closed by the window system") << "close" << 0;
    }

    void modalResults()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QNvrWebMessageBox box;
        box.setCancelVisible(true);
        box.setText(QStringLiteral("Delete the device?"));
        // exec() blocks, so the answer is queued first; the zero timer fires inside the box's own
        // event loop.
        QTimer::singleShot(0, &box, [&box, how] {
            if (how == QLatin1String("ok"))
                QTest::mouseClick(button(box, "m_btnOK"), Qt::LeftButton);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(button(box, "m_btnCancel"), Qt::LeftButton);
            else
                box.close();
        });
        QCOMPARE(box.exec(), result);
        QVERIFY(!box.isVisible());

        // Every close leaves a plain OK box for the next user.
        QVERIFY(!box.isCancelVisible());
        box.setText(QStringLiteral("Hi"));
        // 100 + 50: the 130 for Cancel no longer counts.
        QCOMPARE(box.width(), 150);
        QVERIFY(button(box, "m_btnCancel")->isHidden());
    }

    void noticeClosesAndResets()
    {
        QNvrWebMessageBox box;
        box.setCancelVisible(true);
        box.setText(QStringLiteral("Saved"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(button(box, "m_btnOK"), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        // The fixed size is released too; otherwise the old minimum would hold until the next
        // setText().
        QCOMPARE(box.minimumSize(), QSize(0, 0));
        box.setText(QStringLiteral("Hi"));
        QCOMPARE(box.width(), 150);
    }

    void testSeamAnswersWithoutShowing()
    {
        QStringList asked;
        // Answers 1 to a text with "Delete" and 0 to others, so both results can be told apart
        // below.
        QNvrWebMessageBox::setTestResponder([&asked](const QString &text) {
            asked << text;
            return text.contains(QLatin1String("Delete")) ? 1 : 0;
        });
        QVERIFY(QNvrWebMessageBox::hasTestResponder());

        QNvrWebMessageBox box;
        box.setCancelVisible(true);
        box.setText(QStringLiteral("Delete the device?"));
        QCOMPARE(box.exec(), 1);
        QVERIFY(!box.isVisible());
        QVERIFY(!box.isCancelVisible()); // reset as after a real answer
        // The answer before has reset the box, so Cancel has to be asked for again.
        box.setCancelVisible(true);
        box.setText(QStringLiteral("Reboot?"));
        QCOMPARE(box.exec(), 0);
        QCOMPARE(asked, QStringList({QStringLiteral("Delete the device?"), QStringLiteral("Reboot?")}));
        QCOMPARE(QNvrWebMessageBox::testQuestions(), asked);

        box.setText(QStringLiteral("Saved successfully"));
        box.show();
        QVERIFY(!box.isVisible());
        // exec() is recorded as a question and show() as a notice, in separate lists.
        QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList(QStringLiteral("Saved successfully")));

        QNvrWebMessageBox::clearTestResponder();
        QVERIFY(!QNvrWebMessageBox::hasTestResponder());
        box.show();
        QVERIFY(box.isVisible());
        // Without a responder show() really shows the box and records nothing, so the count stays
        // at 1.
        QCOMPARE(QNvrWebMessageBox::testNotices().size(), 1);
    }

    void passwordEyeButton()
    {
        QLineEditPassword edit;
        edit.resize(200, 26);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCOMPARE(edit.echoMode(), QLineEdit::Password);

        QPushButton *eye = edit.eyeButton();
        QVERIFY(eye);
        QCOMPARE(eye->parentWidget(), &edit);
        QVERIFY(eye->isCheckable());
        QCOMPARE(eye->cursor().shape(), Qt::PointingHandCursor);
        // The button sits at the right end inside the edit.
        QVERIFY(eye->geometry().right() <= edit.width());
        // Of the edit's 200 pixels, the button has to start beyond 100.
        QVERIFY(eye->geometry().left() > edit.width() / 2);

        QTest::keyClicks(&edit, QStringLiteral("secret"));
        // The button is checkable: the first click shows the text, the second hides it, and the
        // typed text stays.
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        QCOMPARE(edit.text(), QStringLiteral("secret"));
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
    }

    void passwordStyleSheetBesideProgram()
    {
        QLineEditPassword edit;
        // The style sheet file is optional; without it the edit must simply have no sheet.
        if (!QFile::exists(QLineEditPassword::styleSheetFile())) {
            QVERIFY(edit.styleSheet().isEmpty());
            return;
        }
        // The sheet's image urls point into the program's folder, whatever
        // the current folder is.
        QVERIFY(edit.styleSheet().contains(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Default/Login/")));
        // The check above passes with a single absolute url; this one finds any that stayed
        // relative.
        QVERIFY(!edit.styleSheet().contains(QStringLiteral("url(Skin/")));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_gui_messagebox.moc"
