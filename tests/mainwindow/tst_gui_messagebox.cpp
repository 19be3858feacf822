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

class TestMessageBox : public QObject
{
    Q_OBJECT

    static QPushButton *button(QNvrWebMessageBox &box, const char *name)
    {
        return box.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void cleanup()
    {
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

    // Sizes of the box on the offscreen platform's 800 x 600 screen. A text
    // narrower than 100 pixels gives the smallest boxes; a longer one widens
    // the box by its own width, buttons staying in the middle.
    void sizing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("width");   // 0: wider than the smallest box
        QTest::addColumn<QPoint>("okPos");
        QTest::addColumn<QPoint>("cancelPos");
        QTest::newRow("short, OK only") << "Hi" << false << 150 << QPoint(37, 35) << QPoint();
        QTest::newRow("short, with Cancel") << "Hi" << true << 230 << QPoint(37, 35) << QPoint(117, 35);
        QTest::newRow("long, OK only") << QString(60, QLatin1Char('W')) << false << 0 << QPoint() << QPoint();
        QTest::newRow("long, with Cancel") << QString(60, QLatin1Char('W')) << true << 0 << QPoint() << QPoint();
    }

    void sizing()
    {
        QFETCH(QString, text);
        QFETCH(bool, cancel);
        QFETCH(int, width);
        QFETCH(QPoint, okPos);
        QFETCH(QPoint, cancelPos);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen.size() == QSize(800, 600), "the sizes below are those of the offscreen platform's screen");
        QNvrWebMessageBox box;
        box.setCancelVisible(cancel);
        box.setText(text);

        const int W = box.width();
        QCOMPARE(box.height(), 69);
        QCOMPARE(box.minimumSize(), QSize(W, 69));
        QCOMPARE(box.maximumSize(), QSize(W, 69));
        QLabel *label = box.findChild<QLabel *>(QStringLiteral("m_labelText"));
        QPushButton *ok = button(box, "m_btnOK");
        QPushButton *cancelButton = button(box, "m_btnCancel");
        QCOMPARE(ok->size(), QSize(75, 23));
        QCOMPARE(cancelButton->isHidden(), !cancel);
        if (width) {
            QCOMPARE(W, width);
            QCOMPARE(ok->pos(), okPos);
            if (cancel)
                QCOMPARE(cancelButton->pos(), cancelPos);
        } else {
            QVERIFY(W > (cancel ? 230 : 150));
            // The text fits its label, which keeps 20 pixels on either side.
            QVERIFY(label->width() >= QFontMetrics(label->font()).horizontalAdvance(text));
            QCOMPARE(label->geometry(), QRect(20, 10, W - 40, 20));
            // The buttons stay in the middle.
            const int buttonsLeft = ok->x();
            const int buttonsRight = cancel ? cancelButton->geometry().right() : ok->geometry().right();
            QVERIFY(qAbs(buttonsLeft - (W - 1 - buttonsRight)) <= 2);
        }
        QCOMPARE(box.text(), text);
        QCOMPARE(box.pos(), QPoint((800 - W) / 2, (600 - 69) / 2));
    }

    // A title longer than the text widens the box so that the window frame
    // shows it whole, centred between the frame's buttons and as much room
    // on the other side; a text of several lines, or wider than the screen,
    // makes the box taller, buttons below the last line.
    void titlesAndLinesFit()
    {
        QNvrWebMessageBox box;
        box.setTitle(QStringLiteral("Stream Setting-Channel options"));
        box.setText(QStringLiteral("OK"));
        QFont bold = box.font();
        bold.setBold(true);
        const auto centred = [&bold](const QString &title) {
            return QFontMetrics(bold).horizontalAdvance(title) + 2 * 3 * 24;
        };
        QVERIFY(box.width() > centred(box.windowTitle()));
        QCOMPARE(box.height(), 69);
        QCOMPARE(box.pos(), QPoint((800 - box.width()) / 2, (600 - 69) / 2));
        const int titled = box.width();
        box.setTitle(QStringLiteral("Hint")); // a short title: a narrower box, still room for it
        QVERIFY(box.width() < titled);
        QVERIFY(box.width() > centred(QStringLiteral("Hint")));
        box.setTitle(QString()); // no title: the form's box
        QCOMPARE(box.width(), 150);
        box.setTitle(QStringLiteral("Stream Setting-Channel options"));
        QCOMPARE(box.width(), titled);

        QLabel *label = box.findChild<QLabel *>(QStringLiteral("m_labelText"));
        QPushButton *ok = button(box, "m_btnOK");
        const int line = QFontMetrics(label->font()).lineSpacing();
        box.setTitle(QStringLiteral("Hint"));
        box.setText(QStringLiteral("first line\nsecond line\nthird line"));
        QVERIFY(box.height() >= 69 + 2 * line - 4);
        QVERIFY(label->height() >= 3 * line);
        QVERIFY(ok->geometry().top() > label->geometry().bottom());
        QVERIFY(box.rect().contains(ok->geometry()));

        const QString wide = QStringLiteral("wide words ").repeated(40).trimmed();
        box.setText(wide);
        QVERIFY(box.width() <= 800);
        QVERIFY(label->wordWrap());
        QVERIFY(box.height() > 69);
        QVERIFY(box.rect().contains(ok->geometry()));
        box.close();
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
        QCOMPARE(box.width(), 150);
        QVERIFY(button(box, "m_btnCancel")->isHidden());
    }

    // A question names its buttons; a caption longer than a button widens
    // it, both stay in the box and apart, and the next user gets OK and
    // Cancel again.
    void buttonTextsLastUntilClosed()
    {
        QNvrWebMessageBox box;
        box.setCancelVisible(true);
        const QString longYes = QStringLiteral("Yes, change every address");
        box.setButtonTexts(longYes, QStringLiteral("No"));
        box.setText(QStringLiteral("Hi"));
        QPushButton *ok = button(box, "m_btnOK");
        QPushButton *cancelButton = button(box, "m_btnCancel");
        QCOMPARE(ok->text(), longYes);
        QCOMPARE(cancelButton->text(), QStringLiteral("No"));
        QVERIFY(ok->width() >= ok->fontMetrics().horizontalAdvance(longYes) + 8); // text and margins
        QCOMPARE(cancelButton->width(), 75);
        QVERIFY(box.rect().contains(ok->geometry()));
        QVERIFY(box.rect().contains(cancelButton->geometry()));
        QVERIFY(ok->geometry().right() < cancelButton->x());
        box.show();
        box.close();
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancelButton->text(), QStringLiteral("Cancel"));
        box.setText(QStringLiteral("Hi"));
        QCOMPARE(box.width(), 150);
        QCOMPARE(ok->size(), QSize(75, 23));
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
        QCOMPARE(box.minimumSize(), QSize(0, 0));
        box.setText(QStringLiteral("Hi"));
        QCOMPARE(box.width(), 150);
    }

    void testSeamAnswersWithoutShowing()
    {
        QStringList asked;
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
        box.setCancelVisible(true);
        box.setText(QStringLiteral("Reboot?"));
        QCOMPARE(box.exec(), 0);
        QCOMPARE(asked, QStringList({QStringLiteral("Delete the device?"), QStringLiteral("Reboot?")}));
        QCOMPARE(QNvrWebMessageBox::testQuestions(), asked);

        box.setText(QStringLiteral("Saved successfully"));
        box.show();
        QVERIFY(!box.isVisible());
        QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList(QStringLiteral("Saved successfully")));

        QNvrWebMessageBox::clearTestResponder();
        QVERIFY(!QNvrWebMessageBox::hasTestResponder());
        box.show();
        QVERIFY(box.isVisible());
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
        QVERIFY(eye->geometry().left() > edit.width() / 2);

        QTest::keyClicks(&edit, QStringLiteral("secret"));
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        QCOMPARE(edit.text(), QStringLiteral("secret"));
        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
    }

    void passwordStyleSheetBesideProgram()
    {
        QLineEditPassword edit;
        if (!QFile::exists(QLineEditPassword::styleSheetFile())) {
            QVERIFY(edit.styleSheet().isEmpty());
            return;
        }
        // The sheet's image urls point into the program's folder, whatever
        // the current folder is.
        QVERIFY(edit.styleSheet().contains(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Default/Login/")));
        QVERIFY(!edit.styleSheet().contains(QStringLiteral("url(Skin/")));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_gui_messagebox.moc"
