// A channel's title against devsim's NVR, written by one client part and
// read by the other: the preview page's title is the name the channel
// manager shows (its channel list and its name dialog), and the name
// dialog's title is what the preview page reads next, with the rest of the
// channel's display as the page left it.
#include "nvrharness.h"

#include "editchannelnamedlg.h"
#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"
#include "qsyscnfpreviewsetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace nvrtest;

class TestE2eNvrChannelTitle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titleSharedByPreviewAndChannelManager();

private:
    std::unique_ptr<Harness> h;
};

void TestE2eNvrChannelTitle::init()
{
    h = std::make_unique<Harness>();
    NvrChannelSeams::setRegistry(h->core->registry());
    QVERIFY(h->login());
}

void TestE2eNvrChannelTitle::cleanup()
{
    NvrChannelSeams::setRegistry(nullptr);
    h.reset();
}

void TestE2eNvrChannelTitle::titleSharedByPreviewAndChannelManager()
{
    // The channel manager's name dialog and channel list read what reaches them.
    EditChannelNameDlg dialog;
    QByteArray channelList;
    h->router.tap = [&](const DeviceResponseMsg &m) {
        if (m.command() == 2550)
            dialog.parseOverlay(m.text.constData());
        else if (m.command() == 3803)
            channelList = m.text;
    };

    // The preview page saves a title, with the week shown.
    h->open(NvrTabChannel);
    QVERIFY(h->showAndWait(NvrPagePreview, 2550));
    auto *page = h->page<QSysCnfPreviewSetting>(NvrPagePreview);
    auto *title = child<QLineEdit>(page, "m_lineEditChannelName");
    auto *week = child<QCheckBox>(page, "m_ShowWeekChkBox");
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 1"), kWaitMs);
    const QString name = QString::fromUtf8("\xe5\x8c\x97\xe9\x97\xa8 \"2\" & Co");
    title->setText(name);
    week->setChecked(true);
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));

    // The channel manager's channel list names the channel so.
    QCOMPARE(QX_Loc_GetDVRConfig(h->nvr.loginHandle, 3803, 0, nullptr, 0, nullptr, -1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!channelList.isEmpty(), kWaitMs);
    const QVector<NvrChannelListEntry> channels = NvrChannelText::parseChannelList(channelList);
    QCOMPARE(channels.size(), 8);
    QCOMPARE(channels.at(0).name, name);
    QCOMPARE(channels.at(1).name, QString("Camera 2"));

    // Its name dialog reads the title, and writes another one.
    dialog.setNvr(&h->nvr, 0);
    auto *dialogName = child<QLineEdit>(&dialog, "m_lineEditChannelName");
    QTRY_COMPARE_WITH_TIMEOUT(dialogName->text(), name, kWaitMs);
    dialogName->setText("Gate Left");
    const int saved = h->router.count(2555);
    child<QPushButton>(&dialog, "m_OKBtn")->click();
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2555), saved + 1, kWaitMs);
    QCOMPARE(h->received(2555).last().result, 0);

    // The preview page reads the dialog's title; the week stays shown.
    title->clear();
    week->setChecked(false);
    child<QComboBox>(page, "m_cbxIPChannel")->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 2"), kWaitMs);
    child<QComboBox>(page, "m_cbxIPChannel")->setCurrentIndex(0);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Gate Left"), kWaitMs);
    QVERIFY(week->isChecked());
    h->router.tap = nullptr;
}

QTEST_MAIN(TestE2eNvrChannelTitle)
#include "tst_e2e_nvrchanneltitle.moc"
