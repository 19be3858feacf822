// The storage pages against a simulated camera: the page asks for the
// record and alarm settings, the configuration dialog's answer handling
// stores them, the page shows them, and a save sends the whole record
// document, which the camera then answers with.
#include "alarmrecordpages.h"
#include "recordconfigdocument.h"
#include "st_storeset_widget.h"

#include "dialogharness.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QString kCamera = QStringLiteral("cfg-network");

} // namespace

class TestE2eStoragePages : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_h = std::make_unique<harness::Harness>(); }
    void cleanup() { m_h.reset(); }

    void alarmRecordingRoundTrip()
    {
        const int64_t handle = m_h->login(kCamera);
        QVERIFY(handle > 0);
        m_h->open(handle);

        ST_IOAlarmVideo_Widget page;
        // Before the answer the device's settings are unknown: a save sends nothing.
        page.getRemoteConfigCmd(handle);
        page.onSaveBtnClicked();
        QVERIFY(m_h->settle(handle, kCamera));
        QVERIFY(m_h->received(kCamera, 720).isEmpty());

        QVERIFY(m_h->waitAnswer(handle, 700));
        QVERIFY(m_h->waitAnswer(handle, 800));
        page.onRefreshUI();
        const QList<QComboBox *> combos = page.findChildren<QComboBox *>();
        QCOMPARE(combos[0]->currentIndex(), 1);  // stored
        QCOMPARE(combos[1]->currentIndex(), 1);  // sub stream
        QLineEdit *pre = page.findChildren<QLineEdit *>().at(0);
        QCOMPARE(pre->text(), QStringLiteral("6"));

        // The camera arms its IO input all week, and records Mondays by schedule: refused.
        QNvrWebMessageBox::clearTestRecords();
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
        QVERIFY(QNvrWebMessageBox::testQuestions().last().contains(QStringLiteral("IO输入告警设置")));
        // Without the schedule, the camera's own 6 s are out of the page's range: refused too.
        RemoteConfigStore::instance().m_EnableTimeList_rc_sr.clear();
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("添加失败,原因预录时长的值必须1-5!"));
        QVERIFY(m_h->received(kCamera, 720).isEmpty());

        pre->setText(QStringLiteral("3"));
        combos[5]->setCurrentIndex(0);
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successful"));
        QVERIFY(m_h->waitReceived(kCamera, 720));
        const devsim::ReceivedText sent = m_h->received(kCamera, 720).constFirst();
        QCOMPARE(sent.result, 0);
        QCOMPARE(sent.text, QByteArray::fromStdString(buildRecordConfigDocument()));

        // The camera keeps the whole document: the next answer carries the page's values
        // and every other element as it was.
        RemoteConfigStore::instance().m_PreRecordTime_rc_iar.clear();
        const int answers = m_h->router.count(handle, 700);
        page.getRemoteConfigCmd(handle);
        QVERIFY(m_h->waitAnswer(handle, 700, answers + 1));
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        QCOMPARE(store.m_PreRecordTime_rc_iar, std::string("3"));
        QCOMPARE(store.m_EmailUpload_rc_iar, std::string("0"));
        QCOMPARE(store.m_FileFormat_rc_iar, std::string("AVI"));  // the only format the page offers
        QCOMPARE(store.m_EnableTimeList_rc_sr, QStringList());
        QCOMPARE(store.m_RecordFileSize_rc, std::string("256"));
    }

    void storageSettingsFailure()
    {
        const int64_t handle = m_h->login(kCamera);
        QVERIFY(handle > 0);
        m_h->open(handle);
        ST_StoreSet_Widget page;
        page.getRemoteConfigCmd(handle);
        QVERIFY(m_h->waitAnswer(handle, 700));
        page.onRefreshUI();
        QCOMPARE(page.findChildren<QComboBox *>().at(0)->currentIndex(), 1);
        // Logged out under the page: the set fails and says so.
        m_h->core->logout(m_h->records.front().get());
        QNvrWebMessageBox::clearTestRecords();
        page.onSaveBtnClicked();
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{QStringLiteral("Configuration failed")});
    }

private:
    std::unique_ptr<harness::Harness> m_h;
};

QTEST_MAIN(TestE2eStoragePages)
#include "tst_e2e_storagepages.moc"
