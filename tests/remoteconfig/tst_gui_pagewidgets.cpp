// The small pieces every configuration page builds with: the number read
// from a stored value and the exact choice of a list item.
#include "pagewidgets.h"

#include <QComboBox>
#include <QtTest>

#include <climits>

class TestPageWidgets : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("plain") << "42" << 42;
        QTest::newRow("blanks, sign and a tail") << " \t-17 dB" << -17;
        QTest::newRow("plus sign") << "+8" << 8;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("nine digits") << "123456789" << 123456789;
        // Long numbers keep every digit up to the 32-bit range, then stop
        // there, instead of losing their last digits.
        QTest::newRow("ten digits") << "1234567890" << 1234567890;
        QTest::newRow("largest") << "2147483647" << INT_MAX;
        QTest::newRow("beyond the range") << "99999999999" << INT_MAX;
        QTest::newRow("smallest") << "-2147483648" << INT_MIN;
        QTest::newRow("below the range") << "-99999999999" << INT_MIN;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(::leadingNumber(text.toStdString()), number);
    }

    void selectText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << "H.265" << true << 2;
        QTest::newRow("other case") << "h.265" << false << 1;
        QTest::newRow("prefix only") << "H." << false << 1;
        QTest::newRow("empty") << "" << false << 1;
    }
    void selectText()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(int, index);
        QComboBox combo;
        combo.addItems({QStringLiteral("MJPEG"), QStringLiteral("H.264"), QStringLiteral("H.265")});
        combo.setCurrentIndex(1);
        QCOMPARE(::selectText(&combo, text), found);
        QCOMPARE(combo.currentIndex(), index);
    }
};

QTEST_MAIN(TestPageWidgets)
#include "tst_gui_pagewidgets.moc"
