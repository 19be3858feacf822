// The IO input alarm page on the offscreen platform over a filled store.
#include "al_ioinput_widget.h"

#include "qnvrwebmessagebox.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// The page reads its values from this same single instance, so whatever a test writes through this
// reference is what the next refresh shows.
RemoteConfigStore &store()
{
    return RemoteConfigStore::instance();
}

// Picks a combo by its place among the page's children, so a combo added or moved in the page
// shifts the numbers of the enum below. The combos must exist already: call this after
// onRefreshUI(), as at() asserts on an index outside the list.
QComboBox *combo(QWidget *page, int n)
{
    return page->findChildren<QComboBox *>().at(n);
}

// Combos in the order the page builds them.
enum { InputEnable, InputPort, Trigger, Week, OutputEnable, OutputPort, OutputType };

} // namespace

class TestIoInput : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well as before each plain test. The store outlives the test
    // functions, so without the fresh one a row would see the values of the row before it. The
    // responder answers 1, so no question waits for a user.
    void init()
    {
        store() = RemoteConfigStore();
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        QNvrWebMessageBox::clearTestRecords();
    }
    void cleanup() { QNvrWebMessageBox::clearTestResponder(); }

    void periodRule_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("fits");
        const QString monday = QStringLiteral("1;08:00:00;12:00:00");
        // Both ends belong to a period: 12:00:00 is the last second of the stored one and the
        // first of the new one, so they conflict. The next row starts one second later and fits.
        QTest::newRow("ends touch") << "1;12:00:00;13:00:00" << monday << false;
        QTest::newRow("a second later") << "1;12:00:01;13:00:00" << monday << true;
        QTest::newRow("encloses") << "1;07:00:00;13:00:00" << monday << false;
        QTest::newRow("other day") << "2;09:00:00;10:00:00" << monday << true;
        // Day 7 stands for every day and therefore meets the stored Monday period. The row after
        // it tests the same rule the other way round, with day 7 in the stored entry.
        QTest::newRow("every day new") << "7;09:00:00;10:00:00" << monday << false;
        QTest::newRow("every day stored") << "4;11:59:59;13:00:00" << "7;08:00:00;12:00:00" << false;
        QTest::newRow("seconds count") << "1;10:30:10;11:00:00" << "1;10:00:00;10:30:30" << false;
        // Both times lie in the minute 10:00, but 10:00:15 comes before 10:00:30. A comparison by
        // minutes alone would take them as touching and refuse the period.
        QTest::newRow("seconds count too") << "1;09:00:00;10:00:15" << "1;10:00:30;11:00:00" << true;
        QTest::newRow("empty span") << "1;10:00:00;10:00:00" << "" << false;
        QTest::newRow("over midnight") << "1;23:00:00;01:00:00" << "" << false;
        // The stored entry has two fields instead of three, so it has no end to compare with. It
        // is passed over and does not block a period that starts at the same time.
        QTest::newRow("short stored skipped") << "1;08:00:00;09:00:00" << "1;08:00:00" << true;
    }
    void periodRule()
    {
        QFETCH(QString, period);
        QFETCH(QString, stored);
        QFETCH(bool, fits);
        const QStringList f = period.split(QLatin1Char(';'));
        // An empty stored text becomes an empty list, not a list with one empty entry, so those
        // rows can be refused only for their own span.
        QCOMPARE(AL_IOInput_Widget::checkTimeSpan(f[0], f[1], f[2],
                                                  stored.isEmpty() ? QStringList() : QStringList{stored}),
                 fits);
    }

    void refreshStates_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("inputIndex");
        QTest::addColumn<bool>("inputControls");
        QTest::addColumn<int>("outputIndex");
        QTest::addColumn<bool>("outputControls");
        // The input rules the output: with the input off the page shows the output as off too,
        // although the store holds "1" for it.
        QTest::newRow("input off") << "0" << "1" << 0 << false << 0 << false;
        QTest::newRow("output off") << "1" << "0" << 1 << true << 0 << false;
        QTest::newRow("both on") << "1" << "1" << 1 << true << 1 << true;
        // Neither text is "0" here. The missing input text selects index 0 but, unlike a stored
        // "0", leaves the controls of both halves enabled.
        QTest::newRow("input missing") << "" << "" << 0 << true << 1 << true;
    }
    void refreshStates()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(int, inputIndex);
        QFETCH(bool, inputControls);
        QFETCH(int, outputIndex);
        QFETCH(bool, outputControls);
        store().m_Enable_ac_ia_ac = input.toStdString();
        store().m_Enable_ac_aa_aoa = output.toStdString();
        store().m_TriggerType_ac_ia_ac = "LOW-HIGH";
        store().m_TriggerType_ac_aa_aoa = "LOW";
        // Day 9 has no name. Its entry still gets a row in the table, with an empty text in the
        // day column.
        store().m_EnableTimeList_ac_ia_ac = QStringList{"1;08:00:00;12:00:00", "9;01:00:00;02:00:00"};
        AL_IOInput_Widget page;
        QVERIFY(page.findChildren<QComboBox *>().isEmpty());   // built on the first answer
        page.onRefreshUI();
        QCOMPARE(combo(&page, InputEnable)->currentIndex(), inputIndex);
        QCOMPARE(combo(&page, Week)->isEnabled(), inputControls);
        QCOMPARE(combo(&page, OutputEnable)->currentIndex(), outputIndex);
        QCOMPARE(combo(&page, OutputType)->isEnabled(), outputControls);
        // These two hold for all four rows, so the stored trigger and output type are shown even
        // where their half of the page is off.
        QCOMPARE(combo(&page, Trigger)->currentIndex(), 1);
        QCOMPARE(combo(&page, OutputType)->currentIndex(), 1);
        auto *model = qobject_cast<QStandardItemModel *>(page.findChild<QTableView *>()->model());
        QCOMPARE(model->item(0, 1)->text(), QStringLiteral("Monday"));
        QCOMPARE(model->item(1, 1)->text(), QString());
    }

    void disablingInputSwitchesOutputOff()
    {
        store().m_Enable_ac_ia_ac = "1";
        store().m_Enable_ac_aa_aoa = "1";
        AL_IOInput_Widget page;
        page.onRefreshUI();
        combo(&page, InputEnable)->setCurrentIndex(0);
        QCOMPARE(combo(&page, OutputEnable)->currentIndex(), 0);
        QVERIFY(!page.findChild<QLineEdit *>(QStringLiteral("durationEdit"))->isEnabled());
        // Switching the input on again does not bring the output back; the user has to enable it
        // anew.
        combo(&page, InputEnable)->setCurrentIndex(1);
        QCOMPARE(combo(&page, OutputEnable)->currentIndex(), 0);
    }

    void addAndDelete()
    {
        store().m_Enable_ac_ia_ac = "1";
        store().m_EnableTimeList_ac_ia_ac = QStringList{"1;08:00:00;12:00:00"};
        AL_IOInput_Widget page;
        page.onRefreshUI();
        auto *start = page.findChildren<QDateTimeEdit *>().at(0);
        auto *end = page.findChildren<QDateTimeEdit *>().at(1);
        const auto add = [&](int day, QTime from, QTime to) {
            combo(&page, Week)->setCurrentIndex(day);
            start->setTime(from);
            end->setTime(to);
            page.onAddTimeBtnClicked();
        };
        // Touches the stored Monday period at 12:00:00, so it is refused with a message and the
        // list stays as it was.
        add(1, QTime(12, 0), QTime(13, 0));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(),
                 QStringLiteral("Add failure, please confirm whether the time conflicts!"));
        add(3, QTime(1, 0), QTime(2, 0));
        // The same times as the line before, but on another day, so there is no conflict. New
        // periods go to the end of the list and are not sorted by day.
        add(0, QTime(1, 0), QTime(2, 0));
        QCOMPARE(store().m_EnableTimeList_ac_ia_ac,
                 (QStringList{"1;08:00:00;12:00:00", "3;01:00:00;02:00:00", "0;01:00:00;02:00:00"}));

        auto *table = page.findChild<QTableView *>();
        table->selectRow(0);
        page.onDeleteTimeBtnClicked();
        QCOMPARE(store().m_EnableTimeList_ac_ia_ac.size(), 2);
        // Periods counted from 1, numbered again after the delete.
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(table->model()->index(1, 0).data().toString(), QStringLiteral("2"));
        // The delete above left no row selected, so this second one asks for a selection instead
        // of removing a period.
        page.onDeleteTimeBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Please select a period of time"));

        // Fills the store directly, past the page's own conflict rule, as the same second is
        // repeated. The table still has two rows, so the refusal that follows shows that the limit
        // is counted on the stored list.
        while (store().m_EnableTimeList_ac_ia_ac.size() < AL_IOInput_Widget::kMaxPeriods)
            store().m_EnableTimeList_ac_ia_ac << QStringLiteral("5;00:00:00;00:00:01");
        add(6, QTime(3, 0), QTime(4, 0));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Time entry must not exceed 24"));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TestIoInput)
#include "tst_gui_ioinput.moc"
