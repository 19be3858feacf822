// The alarm pages in the configuration dialog against a simulated camera:
// selected in the page tree, filled from the camera's answer 800, and
// saved back with the camera keeping what they sent.
#include "al_ioinput_widget.h"
#include "al_movedetect_widget.h"

#include "dialogharness.h"
#include "rendermode.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableView>

#include <functional>

namespace {

const QString kSmart = QStringLiteral("cfg-smart");

} // namespace

class TestE2eAlarmPages : public QObject
{
    Q_OBJECT

private slots:
    // The software renderer: these tests look at grids and documents, not at GL.
    void initTestCase() { renderMode = RenderModeD3D9; }
    void init()
    {
        RemoteConfigStore::instance() = RemoteConfigStore();
        m_h = std::make_unique<harness::Harness>();
    }
    void cleanup() { m_h.reset(); }

    void ioInputRoundTrip()
    {
        int64_t h = 0;
        auto *page = openPage<AL_IOInput_Widget>(200, &h);
        QVERIFY(page);
        const QList<QComboBox *> combos = page->findChildren<QComboBox *>();
        QCOMPARE(combos[0]->currentIndex(), 1);   // the camera arms its input
        QCOMPARE(combos[2]->currentIndex(), 0);   // HIGH-LOW
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("durationEdit"))->text(), QStringLiteral("10"));
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        QCOMPARE(store.m_EnableTimeList_ac_ia_ac, (QStringList{"1;08:00:00;18:00:00", "7;00:00:00;23:59:59"}));

        // The week as the example: Monday mornings and every evening.
        RemoteConfigStore::instance().m_EnableTimeList_ac_ia_ac = QStringList{"7;20:00:00;23:00:00", "1;08:00:00;12:00:00"};
        combos[5]->setCurrentIndex(0);   // output type High
        page->onSaveBtnClicked();
        QVERIFY(m_h->waitReceived(kSmart, 826));
        const QStringList lines = QString::fromUtf8(m_h->received(kSmart, 826).constFirst().text).split('\n');
        const QStringList expected = {
            "<InputAlarm>", "<AlarmChannel", "TriggerType=\"HIGH-LOW\"", "PortIndex=\"1\"", "Enable=\"1\"",
            "ChannelType=\"0\" >", "<EnableTimeList>", "<Workday", "Day=\"1\" >", "<TimeSpan",
            "StartTime=\"08:00:00\"", "EndTime=\"12:00:00\" />", "</Workday>", "<Workday", "Day=\"7\" >",
            "<TimeSpan", "StartTime=\"20:00:00\"", "EndTime=\"23:00:00\" />", "</Workday>", "</EnableTimeList>",
            "<AlarmAction>", "<AlarmOutputAction", "Enable=\"1\"", "PortIndex=\"1\"", "ChannelType=\"0\"",
            "TriggerType=\"HIGH\"", "Duration=\"10\" />", "<PTZAction", "Enable=\"1\"", "ActionType=\"1\" >",
            "<PresetPosition", "Interval=\"5\" >", "<PTZPosition", "PositionIndex=\"3\" />", "</PresetPosition>",
            "</PTZAction>", "</AlarmAction>", "</AlarmChannel>", "</InputAlarm>"};
        QCOMPARE(lines, expected);
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));

        // The camera keeps it: the next answer carries the new week.
        RemoteConfigStore::instance().m_EnableTimeList_ac_ia_ac.clear();
        const int answers = m_h->router.count(h, 800);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 800, answers + 1));
        QCOMPARE(store.m_EnableTimeList_ac_ia_ac, (QStringList{"1;08:00:00;12:00:00", "7;20:00:00;23:00:00"}));
        QCOMPARE(store.m_TriggerType_ac_aa_aoa, std::string("HIGH"));
    }

    void motionRoundTrip()
    {
        int64_t h = 0;
        auto *page = openPage<AL_MoveDetect_Widget>(201, &h);
        QVERIFY(page);
        QVERIFY(page->isPreviewPlaying());
        const QList<QComboBox *> combos = page->findChildren<QComboBox *>();
        QCOMPARE(combos[0]->currentIndex(), 1);
        QCOMPARE(combos[1]->currentText(), QStringLiteral("4*4"));   // 22 x 22 is no size of this camera
        QCOMPARE(combos[2]->currentIndex(), 1);                       // night values on
        QCOMPARE(page->findChild<QTableView *>()->model()->rowCount(), 1);

        QCoreApplication::sendPostedEvents(page);   // the grid is fitted once the alarm shows as on
        page->onSaveBtnClicked();
        QVERIFY(m_h->waitReceived(kSmart, 822));
        const QStringList lines = QString::fromUtf8(m_h->received(kSmart, 822).constFirst().text).split('\n');
        const QStringList expected = {
            "<MotionDetectAlarm Enable=\"1\"", "BlockCount=\"262148\"", "BlockConfig=\"1111111111111111\"",
            "Sensitivity=\"3\"", "AlarmThreshold=\"4\"", "NightSensitivity=\"2\"", "NightAlarmThreshold=\"5\"",
            "NightStartTime=\"19:00:00\"", "NightEndTime=\"07:00:00\"", "DayNightSwitch=\"1\">", "<EnableTimeList>",
            "<Workday Day=\"0\">", "<TimeSpan StartTime=\"00:00:00\"", "EndTime=\"12:00:00\"/>", "</Workday>",
            "</EnableTimeList>", "<AlarmAction>", "<AlarmOutputAction Enable=\"0\"", "PortIndex=\"1\"",
            "ChannelType=\"alarmoutput1\"", "TriggerType=\"HIGH\"", "Duration=\"20\"/>", "</AlarmAction>",
            "</MotionDetectAlarm>"};
        QCOMPARE(lines, expected);
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));

        const int answers = m_h->router.count(h, 800);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 800, answers + 1));
        QCOMPARE(RemoteConfigStore::instance().m_BlockCount_ac_mda, std::string("262148"));

        // Another page stops the preview.
        QVERIFY(m_h->select(200));
        QVERIFY(!page->isPreviewPlaying());
    }

    // A camera with the square sizes: the box lists 1*1 to 32*32 and the size
    // shown is the size sent, as the camera's own 22*22 and as the user's 8*8.
    void motionSquareSizes()
    {
        int64_t h = 0;
        auto *page = openPage<AL_MoveDetect_Widget>(
            201, &h, [](DeviceCapability &c) { c.MOTION_DETECT_MORE_BLOCK_SET = 1; });
        QVERIFY(page);
        QComboBox *blocks = page->findChildren<QComboBox *>()[1];
        QCOMPARE(blocks->count(), 32);
        QCOMPARE(blocks->itemText(7), QStringLiteral("8*8"));
        QCOMPARE(blocks->currentText(), QStringLiteral("22*22"));
        QCoreApplication::sendPostedEvents(page);
        page->onSaveBtnClicked();
        QVERIFY(m_h->waitReceived(kSmart, 822));
        QStringList lines = QString::fromUtf8(m_h->received(kSmart, 822).constLast().text).split('\n');
        QCOMPARE(lines[1], QStringLiteral("BlockCount=\"1441814\""));
        QCOMPARE(lines[2], QStringLiteral("BlockConfig=\"%1\"").arg(QString(22 * 22, '1')));

        blocks->setCurrentIndex(7);
        page->onSaveBtnClicked();
        QVERIFY(m_h->waitReceived(kSmart, 822, 2));
        lines = QString::fromUtf8(m_h->received(kSmart, 822).constLast().text).split('\n');
        QCOMPARE(lines[1], QStringLiteral("BlockCount=\"%1\"").arg(8 * 65536 + 8));
        QCOMPARE(lines[2], QStringLiteral("BlockConfig=\"%1\"").arg(QString(64, '1')));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));
    }

private:
    // Logs in to the smart camera (its capability record adjusted), opens the
    // dialog and shows the page; null on failure.
    template <class Page>
    Page *openPage(int id, int64_t *handle, const std::function<void(DeviceCapability &)> &adjust = {})
    {
        *handle = m_h->login(kSmart);
        if (*handle <= 0)
            return nullptr;
        if (adjust)
            adjust(deviceCapabilityMap()[*handle]);
        RemoteConfigSetting *d = m_h->open(*handle);
        if (!m_h->waitShown(100) || !m_h->select(id) || !m_h->waitShown(id))
            return nullptr;
        return qobject_cast<Page *>(d->page(id));
    }

    std::unique_ptr<harness::Harness> m_h;
};

QTEST_MAIN(TestE2eAlarmPages)
#include "tst_e2e_alarmpages.moc"
