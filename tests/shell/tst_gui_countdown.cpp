// The LAN search count-down: it ends by itself with 1, or with 0 when the
// user closes it first.
#include "ccountdowndlg.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

class TestCountDown : public QObject
{
    Q_OBJECT

private slots:
    void runsOut();
    void closedEarly();
};

void TestCountDown::runsOut()
{
    CCountDownDlg dialog(nullptr, 1);
    QVERIFY(dialog.findChild<QLabel *>()->text().contains(QLatin1String("1 s")));
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(dialog.remaining(), 0);
}

void TestCountDown::closedEarly()
{
    CCountDownDlg dialog(nullptr, 10);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(dialog.remaining(), 10);
}

QTEST_MAIN(TestCountDown)
#include "tst_gui_countdown.moc"
