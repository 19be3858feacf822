// The motion alarm page on the offscreen platform: its span table rules,
// block sizes, enabling and the checks of a save, over a filled store.
#include "al_movedetect_widget.h"

#include "qnvrwebmessagebox.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace {

constexpr int64_t kHandle = 5150;  // no device behind it

RemoteConfigStore &store()
{
    return RemoteConfigStore::instance();
}

// Positions in the page's list of combos, used by combo(). They depend on the order in which the
// page creates them.
enum { Enable, BlockCount, Night, Day, Output };

QComboBox *combo(AL_MoveDetect_Widget *page, int which)
{
    const QList<QComboBox *> all = page->findChildren<QComboBox *>();
    return all.at(which);
}

// Gives the table as text, one entry per row in the form "1 Monday 08:00:00-12:00:00", so that one
// comparison covers number, day, start, end and the order of the rows.
QStringList rows(AL_MoveDetect_Widget *page)
{
    QAbstractItemModel *model = page->findChild<QTableView *>()->model();
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3-%4")
                   .arg(model->index(r, 0).data().toString(), model->index(r, 1).data().toString(),
                        model->index(r, 2).data().toString(), model->index(r, 3).data().toString());
    return out;
}

// A page as the dialog leaves it: the device's capabilities known, answer 800 shown.
std::unique_ptr<AL_MoveDetect_Widget> shownPage(const QString &capabilities)
{
    DeviceCapability cap;
    // The capabilities go through the parser as a device answer would, instead of being set by
    // hand. An empty text gives an answer that names no capability.
    const QByteArray answer = "<RESPONSE_PARAM SystemConfigString=\"" + capabilities.toLatin1() + "\" />";
    cap.parseSystemConfig(kHandle, answer.constData());
    deviceCapabilityMap().insert(kHandle, cap);
    auto page = std::make_unique<AL_MoveDetect_Widget>();
    page->setDeviceInfo(&cap);
    page->getRemoteConfigCmd(kHandle);
    page->onRefreshUI();
    // Lets events posted during the refresh be handled before a test looks at the widgets.
    QCoreApplication::processEvents();
    return page;
}

} // namespace

class TestMoveDetect : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        store() = RemoteConfigStore();
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        QNvrWebMessageBox::clearTestRecords();
    }
    void cleanup() { QNvrWebMessageBox::clearTestResponder(); }

    void storedSpans()
    {
        store().m_Enable_ac_mda = "1";
        // Four of the eight entries survive. The second touches the first at 12:00:00, and the one
        // for day 2 ends before it starts; the days "x" and "-1" are dropped too. Day 8 is shown
        // as Sunday, day 7 as Everyday, and 8:5:1 is padded to 08:05:01. The numbers count the
        // rows shown, not the stored entries.
        store().m_EnableTimeList_ac_mda =
            QStringList{"1;08:00:00;12:00:00", "1;12:00:00;13:00:00", "8;01:00:00;02:00:00", "x;01:00:00;02:00:00",
                        "-1;03:00:00;04:00:00", "2;10:00:00;09:00:00", "7;20:00:00;21:00:00", "3;8:5:1;9:0:0"};
        auto page = shownPage(QString());
        QCOMPARE(rows(page.get()), (QStringList{"1 Monday 08:00:00-12:00:00", "2 Sunday 01:00:00-02:00:00",
                                                "3 Everyday 20:00:00-21:00:00", "4 Wednesday 08:05:01-09:00:00"}));
    }

    void addingSpans()
    {
        store().m_Enable_ac_mda = "1";
        store().m_EnableTimeList_ac_mda = QStringList{"1;08:00:00;12:00:00"};
        auto page = shownPage(QString());
        // The span's start and end are the third and fourth time editors of the page, hence 2 and
        // 3.
        auto *from = page->findChildren<QDateTimeEdit *>().at(2);
        auto *to = page->findChildren<QDateTimeEdit *>().at(3);
        const auto add = [&](int day, QTime start, QTime end) {
            combo(page.get(), Day)->setCurrentIndex(day);
            from->setTime(start);
            to->setTime(end);
            page->onAddTimeBtnClicked();
        };
        const QString conflict = QStringLiteral("Add failed, please confirm if the time conflicts!");
        add(1, QTime(12, 0), QTime(13, 0));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), conflict);
        // Everyday includes Monday, so 11:00 to 12:00 falls into the stored span. The recorded
        // questions add up within a test, and each refusal raises their number by one.
        add(7, QTime(11, 0), QTime(12, 0));
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 2);
        add(1, QTime(7, 0), QTime(13, 0));   // encloses
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 3);
        // One second after the stored end is enough on the same day, and the next span may repeat
        // the stored times because it is on Tuesday. Both are added, which makes three rows.
        add(1, QTime(12, 0, 1), QTime(13, 0));
        add(2, QTime(8, 0), QTime(12, 0));
        QCOMPARE(rows(page.get()).size(), 3);

        // Row 1 is the Monday span from 12:00:01. After its delete the Tuesday span moves up and
        // takes the number 2.
        page->findChild<QTableView *>()->setCurrentIndex(page->findChild<QTableView *>()->model()->index(1, 0));
        page->onDeleteTimeBtnClicked();
        QCOMPARE(rows(page.get()), (QStringList{"1 Monday 08:00:00-12:00:00", "2 Tuesday 08:00:00-12:00:00"}));

        // Half-hour spans at each full hour leave gaps, so none conflicts with another. Two rows
        // are left at this point; with the limit of 24 that the message below names, h runs from 0
        // to 21 and stays a valid hour.
        for (int h = 0; rows(page.get()).size() < AL_MoveDetect_Widget::kMaxSpans; ++h)
            add(4, QTime(h, 0), QTime(h, 30));
        // The table is full and the span runs backwards, so both checks would refuse it. The
        // conflict text shows that the span is checked before the limit.
        add(5, QTime(10, 0), QTime(9, 0));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), conflict);   // the order of the checks
        add(5, QTime(9, 0), QTime(10, 0));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("No more than 24 time slots!"));
    }

    void blockSizes_data()
    {
        QTest::addColumn<QString>("capabilities");
        QTest::addColumn<QString>("blockCount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("entries");
        // The stored number holds two sizes, one in the upper and one in the lower 16 bits:
        // 1441810 is 22 * 65536 + 18. In the next row 3 * 65536 + 4 is shown as "4*3", with the
        // lower half first.
        QTest::newRow("22x18") << "MOTION_DETECT_22X18_BLOCK_ADD" << "1441810" << "22*18" << 7;
        QTest::newRow("product decides") << "" << QString::number(3 * 65536 + 4) << "4*3" << 6;
        // 5 by 5 is not among the sizes on offer here, so the page shows "4*4" instead of an empty
        // choice.
        QTest::newRow("unknown size") << "" << QString::number(5 * 65536 + 5) << "4*4" << 6;
        QTest::newRow("square sizes") << "MOTION_DETECT_MORE_BLOCK_SET" << QString::number(8 * 65536 + 8) << "8*8"
                                      << 32;
    }
    void blockSizes()
    {
        QFETCH(QString, capabilities);
        QFETCH(QString, blockCount);
        QFETCH(QString, shown);
        QFETCH(int, entries);
        store().m_Enable_ac_mda = "1";
        store().m_BlockCount_ac_mda = blockCount.toStdString();
        auto page = shownPage(capabilities);
        QCOMPARE(combo(page.get(), BlockCount)->currentText(), shown);
        QCOMPARE(combo(page.get(), BlockCount)->count(), entries);
    }

    void switchingOffResetsNightAndOutput()
    {
        store().m_Enable_ac_mda = "1";
        store().m_DayNightSwitch_ac_mda = "1";
        store().m_Enable_ac_mda_aoa = "1";
        auto page = shownPage(QStringLiteral("gpio_output"));
        QCOMPARE(combo(page.get(), Night)->currentIndex(), 1);
        QVERIFY(page->findChild<QLineEdit *>(QStringLiteral("durationEdit"))->isEnabled());
        combo(page.get(), Enable)->setCurrentIndex(0);
        QCOMPARE(combo(page.get(), Night)->currentIndex(), 0);
        QCOMPARE(combo(page.get(), Output)->currentIndex(), 0);
        QVERIFY(!page->findChild<QLineEdit *>(QStringLiteral("durationEdit"))->isEnabled());
        // Enabling again opens the controls, but the night switch keeps the 0 it got from
        // switching off; the stored "1" is not applied a second time.
        combo(page.get(), Enable)->setCurrentIndex(1);
        QCOMPARE(combo(page.get(), Night)->currentIndex(), 0);
        QVERIFY(combo(page.get(), Day)->isEnabled());
    }

    // A save stops at its first failing check and shows that one text, so the test fills one gap
    // at a time and reads the last question. The night threshold is asked for before the output
    // duration, although both are missing at first.
    void saveChecks()
    {
        store().m_Enable_ac_mda = "1";
        store().m_DayNightSwitch_ac_mda = "1";
        store().m_Enable_ac_mda_aoa = "1";
        store().m_Sensitivity_ac_mda = "50";
        store().m_AlarmThreshold_ac_mda = "50";
        store().m_NightSensitivity_ac_mda = "40";
        auto page = shownPage(QStringLiteral("gpio_output"));
        page->onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("please input night threshold value!"));
        QList<QLineEdit *> edits;
        // findChildren() also goes into the time editors, each of which has a line edit of its
        // own. Leaving those out makes the positions count the page's own fields only: 0 is the
        // sensitivity, 3 the night threshold.
        for (QLineEdit *e : page->findChildren<QLineEdit *>()) {
            if (!qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                edits << e;
        }
        edits.at(3)->setText(QStringLiteral("30"));   // night threshold
        page->onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("please input ouput duration value!"));
        page->findChild<QLineEdit *>(QStringLiteral("durationEdit"))->setText(QStringLiteral("10"));
        edits.at(0)->clear();
        page->onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("please input Sensitivity value!"));
        edits.at(0)->setText(QStringLiteral("7"));
        // Now all the input checks pass, and the save gets as far as the device. There is none
        // behind the handle, so it ends with the failure text.
        page->onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration failure"));
    }
};

QTEST_MAIN(TestMoveDetect)
#include "tst_gui_movedetect.moc"
