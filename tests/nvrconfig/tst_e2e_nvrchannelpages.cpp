// The NVR configuration window's stream, preview, GB28181, disk and record
// plan pages against devsim's NVR: what each page reads, what it refuses,
// and what reaches the NVR when it saves, copies included.
#include "nvrharness.h"

#include "deviceregistry.h"
#include "nvrchannelseams.h"
#include "gb28181editsipiddlg.h"
#include "qsyscnfchannelsel.h"
#include "qsyscnfgb28181setting.h"
#include "qsyscnfperipheralsetting.h"
#include "qsyscnfpreviewsetting.h"
#include "qsyscnfrecordplan.h"
#include "qsyscnfstreamsetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextCodec>

using namespace nvrtest;

namespace {

// The attributes of the element for one channel in an NVR document.
QDomElement channelElement(const QByteArray &document, const QString &tag, int channel)
{
    QDomDocument doc;
    // A saved text can hold one element per channel side by side, but XML allows a single root.
    // The wrapping element supplies it, so the parser accepts several channels.
    doc.setContent("<R>" + document + "</R>");
    for (QDomElement e = doc.documentElement().firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        if (e.attribute("ChannelId").toInt() == channel)
            return e;
    }
    // A null element gives empty attributes and null children, so a check on a channel that is not
    // there fails on its comparison instead of crashing.
    return QDomElement();
}

// Finds one stream of a channel's Encode element: 1 is the main stream, 2 the sub stream. A null
// channel element gives a null result, so the calls can be nested.
QDomElement stream(const QDomElement &encode, int stream)
{
    for (QDomElement s = encode.firstChildElement("EncodeConfig"); !s.isNull(); s = s.nextSiblingElement("EncodeConfig")) {
        if (s.attribute("Stream").toInt() == stream)
            return s;
    }
    return QDomElement();
}

// The timing tests use this as the least time a run may take and as the span to wait out, so it
// must be kept equal to the pause of the disk page.
constexpr int kDiskPauseMs = 50;    // the NVR's pause between two disk requests
// The code of the marker request which the timing tests send themselves. Its place among the
// received codes shows what went out before and after it.
constexpr int kProbe = devsimlogin::Marker::kCode;

// Gives the form in which a title is stored: two lower-case hex digits for each GBK byte. "Gate"
// becomes 47617465.
QByteArray gbkHex(const QString &text)
{
    return QTextCodec::codecForName("GBK")->fromUnicode(text).toHex();
}

} // namespace

// Drives the real configuration window against a simulated NVR. received() holds the requests that
// reached the NVR, router.count() the answers that came back, and document() what the NVR has
// stored, so a test can follow a setting all the way round. Before checking that a late answer
// left a form alone, a test must wait for the count to rise, or the check passes too early. The
// pages number channels from 1, the texts from 0: channel 3 is ChannelId="2".
class TestE2eNvrChannelPages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void streamReadsWithinCapabilities();
    void streamRefusesOutOfRange_data();
    void streamRefusesOutOfRange();
    void streamSaves();
    void streamRefusedChannels();
    void streamCopiesToChosenChannels();
    void networkButtonWindowWritesItsOwnNvr();
    void unboundPagesRefuse();
    void otherChannelsAnswerLeavesForm();
    void previewRoundTrip();
    void previewCopiesTitle();
    void gb28181RoundTrip();
    void gb28181Refusals();
    void diskListFormatAndPolicy();
    void diskPolicyReadAfterPause_data();
    void diskPolicyReadAfterPause();
    void diskFormatRunPausesBetweenDisks_data();
    void diskFormatRunPausesBetweenDisks();
    void recordPlanAsksOnly();

private:
    void openStream(int channel = 1);
    void addChannelRecord(int channel, int online, int protocol);
    void bindableOther();
    std::unique_ptr<Harness> h;
    // Filled by bindableOther() before a test binds it; cleanup() destroys the harness with its
    // window while this record is still there.
    DRV_DEV_INFO m_other; // outlives the window that may have it bound
};

// Qt Test calls this before each test and each data row, so none of them sees settings saved by
// another.
void TestE2eNvrChannelPages::init()
{
    h = std::make_unique<Harness>(addSecondNvr);
    // The channel pages look up online state and protocol through this seam, so it has to point to
    // the registry of the harness just built.
    NvrChannelSeams::setRegistry(h->core->registry());
    QVERIFY(h->login());
    h->nvr.gb28181AlarmInput = 1;
    // The message box records are static and outlast a test. Left in place, lastNotice() could
    // return the text of an earlier one.
    QNvrWebMessageBox::clearTestRecords();
}

void TestE2eNvrChannelPages::cleanup()
{
    // The registry belongs to the harness, so the seam must let go of it before the harness is
    // destroyed.
    NvrChannelSeams::setRegistry(nullptr);
    h.reset();
}

// Registers a channel of the first NVR with a given state. Channels count from 1 here, so channel
// 4 is entry 3 of the page's list. Protocol 0 is the private one, 1 Onvif and 2 Rtsp, as
// streamRefusedChannels() shows by the messages.
void TestE2eNvrChannelPages::addChannelRecord(int channel, int online, int protocol)
{
    auto *record = new DRV_DEV_INFO;
    record->reset();
    setFieldText(record->devId, h->nvr.devId);
    record->channel = channel;
    record->online = online;
    record->protocol = protocol;
    // A failed comparison leaves this helper only. The test is marked as failed, but the calling
    // slot goes on.
    QCOMPARE(h->core->registry()->addDevice(channelKey(&h->nvr, channel), record), 0);
}

// Opens the Channel tab on a channel and waits for its settings.
void TestE2eNvrChannelPages::openStream(int channel)
{
    // The count shows that an answer came back, the text that the form was filled from it. 4096 is
    // the main bit rate which the channels start with, so the text alone does not tell which
    // channel was read.
    h->open(NvrTabChannel, nullptr, channel);
    QTRY_VERIFY_WITH_TIMEOUT(h->router.count(2560) >= 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(h->page<QSysCnfStreamSetting>(NvrPageStream)
                                  ->findChild<QLineEdit *>("m_lineEditMainBitRate")->text(),
                              QString("4096"), kWaitMs);
}

void TestE2eNvrChannelPages::streamReadsWithinCapabilities()
{
    // Drops the login traffic, so the two requests counted below are those made by opening the
    // page.
    h->sim->clearReceived(kNvr);
    openStream(3);
    auto *page = h->page<QSysCnfStreamSetting>(NvrPageStream);
    QCOMPARE(h->window->shownPage(), int(NvrPageStream));
    // Binding to channel 3 asks for channel index 0, then 2.
    QTRY_COMPARE_WITH_TIMEOUT(h->received(2561).size(), 2, kWaitMs);
    QVERIFY(h->received(2561).at(0).text.contains("ChannelId=\"0\""));
    QVERIFY(h->received(2561).at(1).text.contains("ChannelId=\"2\""));
    // The answer for channel 1 comes first. Waiting for the second one makes sure that the form is
    // checked with channel 3's settings.
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2560), 2, kWaitMs);
    auto *channel = child<QComboBox>(page, "m_cbxIPChannel");
    QCOMPARE(channel->count(), 8);
    QCOMPARE(channel->currentText(), QString("3"));
    auto *format = child<QComboBox>(page, "m_cbxMainEncodeFormat");
    QCOMPARE(format->count(), 2);
    QCOMPARE(format->currentText(), QString("H.264"));
    QCOMPARE(child<QComboBox>(page, "m_cbxMainResolution")->count(), 2);
    QCOMPARE(child<QComboBox>(page, "m_cbxSubResolution")->currentText(), QString("704*576"));
    QCOMPARE(child<QComboBox>(page, "m_cbxSubFrameRate")->currentText(), QString("15"));
    QCOMPARE(child<QLineEdit>(page, "m_lineEditSubBitRate")->text(), QString("512"));
    // The range belongs to the chosen format and resolution: 512 to 8192 for H.264 here.
    // streamSaves() sees it change with the format.
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("[512~8192]"));
    QCOMPARE(page->capabilities().mainBitRateMax, 8192);
    QCOMPARE(page->capabilities().subBitRateMin, 64);
}

void TestE2eNvrChannelPages::streamRefusesOutOfRange_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("legal");
    QTest::newRow("I frame 0") << "m_lineEditMainInitquant" << "0" << false;
    QTest::newRow("I frame 201") << "m_lineEditSubInitquant" << "201" << false;
    QTest::newRow("I frame empty") << "m_lineEditMainInitquant" << "" << false;
    QTest::newRow("I frame 200") << "m_lineEditMainInitquant" << "200" << true;
    QTest::newRow("main below range") << "m_lineEditMainBitRate" << "511" << false;
    QTest::newRow("main above range") << "m_lineEditMainBitRate" << "8193" << false;
    QTest::newRow("main upper bound") << "m_lineEditMainBitRate" << "8192" << true;
    QTest::newRow("sub lower bound") << "m_lineEditSubBitRate" << "64" << true;
    QTest::newRow("sub above range") << "m_lineEditSubBitRate" << "2049" << false;
}

void TestE2eNvrChannelPages::streamRefusesOutOfRange()
{
    QFETCH(QString, edit);
    QFETCH(QString, value);
    QFETCH(bool, legal);
    openStream();
    auto *page = h->page<QSysCnfStreamSetting>(NvrPageStream);
    child<QLineEdit>(page, edit.toLatin1())->setText(value);
    child<QPushButton>(page, "m_btnSave")->click();
    if (legal) {
        QTRY_COMPARE_WITH_TIMEOUT(h->received(2565).size(), 1, kWaitMs);
        QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    } else {
        // A refusal shows on the page's own label, with no message box, and nothing may have been
        // sent.
        QCOMPARE(child<QLabel>(page, "m_lblTextInfo")->text(), QString("Input data is not legal!"));
        QVERIFY(h->received(2565).isEmpty());
        QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
    }
}

void TestE2eNvrChannelPages::streamSaves()
{
    openStream(2);
    auto *page = h->page<QSysCnfStreamSetting>(NvrPageStream);
    child<QComboBox>(page, "m_cbxMainEncodeFormat")->setCurrentText("H.265");
    // The new format brings its own range. The 3000 typed next lies inside 256 to 6144 and is
    // therefore accepted.
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("[256~6144]"));
    child<QLineEdit>(page, "m_lineEditMainBitRate")->setText("3000");
    child<QComboBox>(page, "m_cbxSubBitrateControl")->setCurrentText("VBR");
    child<QComboBox>(page, "m_cbxLockedConfig")->setCurrentIndex(1);
    child<QPushButton>(page, "m_btnSave")->click();
    // The save has its answer before click() returns, so the notice can be checked without
    // waiting.
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    QVERIFY(h->received(2565).last().text.startsWith("ChannelCount=1\r\n<Encode\r\nChannelId=\"1\"\r\nLockPara=\"1\"\r\n>"));
    // Reads what the NVR stored, not what was sent, so this also shows that the NVR could read the
    // text.
    const QDomElement saved = channelElement(h->sim->document(kNvr, 2560), "Encode", 1);
    QCOMPARE(saved.attribute("LockPara"), QString("1"));
    QCOMPARE(stream(saved, 1).attribute("EncodeFormat"), QString("H.265"));
    QCOMPARE(stream(saved, 1).attribute("BitRate"), QString("3000"));
    QCOMPARE(stream(saved, 2).attribute("BitRateControl"), QString("VBR"));
    // Other channels keep theirs.
    QCOMPARE(stream(channelElement(h->sim->document(kNvr, 2560), "Encode", 0), 1).attribute("BitRate"),
             QString("4096"));

    // The lock's Default returns to "Enable"; the NVR refusing a save says so.
    child<QPushButton>(page, "m_btnLockDefault")->click();
    QCOMPARE(child<QComboBox>(page, "m_cbxLockedConfig")->currentIndex(), 0);
    // Makes the next answer to a save an error, for one request. The notice must then follow the
    // NVR's answer and not the mere sending.
    h->sim->setAnswer(kNvr, 2565, -2, QByteArray(), 1);
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Fail"));
}

void TestE2eNvrChannelPages::streamRefusedChannels()
{
    // Channel 4 is offline, 5 speaks Onvif, 6 Rtsp, and 7 is online on the private protocol. In
    // the list they are entries 3 to 6.
    addChannelRecord(4, 0, 0);
    addChannelRecord(5, 1, 1);
    addChannelRecord(6, 1, 2);
    addChannelRecord(7, 1, 0);
    openStream();
    auto *page = h->page<QSysCnfStreamSetting>(NvrPageStream);
    auto *channel = child<QComboBox>(page, "m_cbxIPChannel");
    auto *info = child<QLabel>(page, "m_lblTextInfo");
    const struct { int index; const char *message; } refused[] = {
        {3, "The device is not online"},
        {4, "Onvif protocol access devices do not support channel setting functions"},
        {5, "Rtsp protocol access devices do not support channel setting functions"},
    };
    for (const auto &r : refused) {
        // Cleared in each round, so the last check of the loop sees only requests caused by this
        // channel.
        h->sim->clearReceived(kNvr);
        channel->setCurrentIndex(r.index);
        QCOMPARE(info->text(), QString(r.message));
        // The form has to be emptied as well: values left from the channel before would look like
        // those of the refused one.
        QCOMPARE(child<QComboBox>(page, "m_cbxMainEncodeFormat")->count(), 0);
        QVERIFY(child<QLineEdit>(page, "m_lineEditMainBitRate")->text().isEmpty());
        QVERIFY(!child<QPushButton>(page, "m_btnSave")->isEnabled());
        // Save is disabled but the channel list is not, otherwise the user could not leave a
        // refused channel.
        QVERIFY(channel->isEnabled());
        QVERIFY(h->received(2561).isEmpty());
    }
    // An online channel on the private protocol is asked for again.
    channel->setCurrentIndex(6);
    QVERIFY(info->text().isEmpty());
    QVERIFY(child<QPushButton>(page, "m_btnSave")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(page, "m_lineEditMainBitRate")->text(), QString("4096"), kWaitMs);
    QVERIFY(h->received(2561).last().text.contains("ChannelId=\"6\""));
}

void TestE2eNvrChannelPages::streamCopiesToChosenChannels()
{
    // Channel 8 is box 7 of the copy dialog and ChannelId="7" in the texts.
    addChannelRecord(8, 0, 0);
    openStream();
    auto *page = h->page<QSysCnfStreamSetting>(NvrPageStream);
    // These edits are not saved yet. They have to survive the answers that the ticks in the dialog
    // bring in.
    child<QLineEdit>(page, "m_lineEditMainBitRate")->setText("2000");
    child<QComboBox>(page, "m_cbxLockedConfig")->setCurrentIndex(1);
    child<QPushButton>(page, "m_btnChannelAllCopy")->click();
    auto *dialog = page->findChild<QSysCnfChannelSel *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->copyType(), int(CopyStreamAll));
    // The channel shown on the page is ticked from the start.
    QVERIFY(dialog->channelBox(0)->isChecked());
    // Each tick fetches that channel; its answer fills the record only.
    h->sim->clearReceived(kNvr);
    // The count is taken before the clicks, so an answer that comes back quickly is counted too.
    const int before = h->router.count(2560);
    // The offline channel 8 can be ticked and is fetched like the others, hence three answers. It
    // is left out later, when the save text is built.
    for (int index : {1, 3, 7})
        QTest::mouseClick(dialog->channelBox(index), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2560), before + 3, kWaitMs);
    QVERIFY(h->received(2560).at(1).text.contains("ChannelId=\"3\""));
    // All three answers carry 4096 or another channel's values; the form still holds the 2000
    // typed before.
    QCOMPARE(child<QLineEdit>(page, "m_lineEditMainBitRate")->text(), QString("2000"));
    child<QPushButton>(dialog, "m_OKBtn")->click();
    QVERIFY(!dialog->isVisible());

    // The offline channel 8 is left out; channel 1 and 3 keep their own lock.
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    const QByteArray text = h->received(2565).last().text;
    // Three blocks for channels 0, 1 and 3, with the shown channel first.
    QVERIFY2(text.startsWith("ChannelCount=3\r\n<Encode\r\nChannelId=\"0\""), text.constData());
    QVERIFY(text.indexOf("ChannelId=\"1\"") < text.indexOf("ChannelId=\"3\""));
    QVERIFY(!text.contains("ChannelId=\"7\""));
    const QByteArray document = h->sim->document(kNvr, 2560);
    for (int c : {0, 1, 3})
        QCOMPARE(stream(channelElement(document, "Encode", c), 1).attribute("BitRate"), QString("2000"));
    // Copying the streams does not copy the lock. Channel 0, the one shown, gets the form's 1,
    // while channel 1 keeps its own 0.
    QCOMPARE(channelElement(document, "Encode", 0).attribute("LockPara"), QString("1"));
    QCOMPARE(channelElement(document, "Encode", 1).attribute("LockPara"), QString("0"));
    // Channel 2 was not ticked and shows that the save touches no further channel.
    QCOMPARE(stream(channelElement(document, "Encode", 2), 1).attribute("BitRate"), QString("4096"));

    // The marks are gone after a successful save.
    child<QPushButton>(page, "m_btnSave")->click();
    QVERIFY(h->received(2565).last().text.startsWith("ChannelCount=1\r\n"));

    // A lock copy writes the channel's own streams as last read; Cancel
    // drops the choice.
    child<QPushButton>(page, "m_btnLockChannelAllCopy")->click();
    QCOMPARE(dialog->copyType(), int(CopyStreamLock));
    QTest::mouseClick(dialog->channelBox(2), Qt::LeftButton);
    child<QPushButton>(dialog, "m_CancelBtn")->click();
    child<QPushButton>(page, "m_btnSave")->click();
    // Cancel must drop the tick on channel 2. A mark left behind would make the count 2.
    QVERIFY(h->received(2565).last().text.startsWith("ChannelCount=1\r\n"));
    child<QPushButton>(page, "m_btnLockChannelAllCopy")->click();
    // Taken before the click. The test then waits for channel 2's answer, because a lock copy
    // writes that channel's streams from its record.
    const int fetched = h->router.count(2560);
    QTest::mouseClick(dialog->channelBox(2), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(h->router.count(2560) > fetched, kWaitMs);
    child<QPushButton>(dialog, "m_OKBtn")->click();
    child<QPushButton>(page, "m_btnSave")->click();
    const QDomElement two = channelElement(h->sim->document(kNvr, 2560), "Encode", 2);
    QCOMPARE(two.attribute("LockPara"), QString("1"));
    // The form holds 2000 at this point, so 4096 proves that the streams came from channel 2's own
    // record.
    QCOMPARE(stream(two, 1).attribute("BitRate"), QString("4096"));
}

void TestE2eNvrChannelPages::networkButtonWindowWritesItsOwnNvr()
{
    // First the window configures nvr-1's channel 2.
    openStream(2);
    h->window->hide();
    // From here on the first NVR must get no channel request. The last check of this test reads
    // what has been received since this line.
    h->sim->clearReceived(kNvr);
    // Then NVR channel management's network button opens it for nvr-2,
    // bound with the NVR's own record (channel 0), on the Network tab.
    QVERIFY(h->loginSecond());
    // The NVR's own record carries channel 0, which is not an entry of the list. The stream page
    // then starts at channel 1.
    h->open(NvrTabNetwork, &h->nvr2, h->nvr2.channel);
    // The router counts answers without telling the two NVRs apart, so the wait below needs the
    // number reached so far.
    const int answered = h->router.count(2560);
    h->window->switchTab(NvrTabChannel);
    auto *streamPage = h->page<QSysCnfStreamSetting>(NvrPageStream);
    auto *channel = child<QComboBox>(streamPage, "m_cbxIPChannel");
    // Four entries instead of eight: the list was built anew for the second NVR.
    QCOMPARE(channel->count(), 4);
    QCOMPARE(channel->currentText(), QString("1"));
    QTRY_VERIFY_WITH_TIMEOUT(h->router.count(2560) > answered, kWaitMs);
    // value(0) gives an empty item if nothing was received, so the check fails cleanly where at(0)
    // would stop the program.
    QVERIFY(h->received(2561, kNvr2).value(0).text.contains("ChannelId=\"0\""));
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(streamPage, "m_lineEditMainBitRate")->text(), QString("4096"), kWaitMs);
    child<QLineEdit>(streamPage, "m_lineEditMainBitRate")->setText("2000");
    child<QPushButton>(streamPage, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    QCOMPARE(h->received(2565, kNvr2).size(), 1);
    QCOMPARE(stream(channelElement(h->sim->document(kNvr2, 2560), "Encode", 0), 1).attribute("BitRate"),
             QString("2000"));

    // The preview page follows the same binding.
    QVERIFY(h->showAndWait(NvrPagePreview, 2550));
    auto *preview = h->page<QSysCnfPreviewSetting>(NvrPagePreview);
    QCOMPARE(child<QComboBox>(preview, "m_cbxIPChannel")->count(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(preview, "m_lineEditChannelName")->text(), QString("Camera 1"),
                              kWaitMs);
    child<QPushButton>(preview, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    QCOMPARE(h->received(2555, kNvr2).size(), 1);
    // Nothing of it reached nvr-1.
    const QList<int> first = h->receivedCodes();
    // The first NVR got neither save, 2565 for streams and 2555 for the preview, nor a 2561
    // request.
    QVERIFY(!first.contains(2565) && !first.contains(2555) && !first.contains(2561));
}

void TestE2eNvrChannelPages::unboundPagesRefuse()
{
    // Never shown with a device: Apply and Copy say why and send nothing.
    auto *stream = h->page<QSysCnfStreamSetting>(NvrPageStream);
    auto *preview = h->page<QSysCnfPreviewSetting>(NvrPagePreview);
    for (QWidget *page : std::initializer_list<QWidget *>{stream, preview}) {
        for (const char *button : {"m_btnSave", "m_btnChannelAllCopy"}) {
            // Cleared for each button, so each click has to bring up the notice itself.
            QNvrWebMessageBox::clearTestRecords();
            child<QPushButton>(page, button)->click();
            QCOMPARE(Harness::lastNotice(), QString("Please Login Device First!"));
        }
    }
    QVERIFY(!stream->findChild<QSysCnfChannelSel *>()->isVisible());

    // Bound to nvr-1 but another NVR bound to the window since: refused.
    openStream();
    QVERIFY(h->loginSecond());
    // Only the window's binding changes. The stream page still holds what it read from the first
    // NVR, and saving that would write one NVR's settings to the other.
    h->window->setDevice(&h->nvr2, 1);
    QNvrWebMessageBox::clearTestRecords();
    child<QPushButton>(stream, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("The settings have not been read from the device yet"));
    // Neither NVR may get the save: not the one the page was read from, and not the one now bound.
    QVERIFY(h->received(2565).isEmpty());
    QVERIFY(h->received(2565, kNvr2).isEmpty());
}

void TestE2eNvrChannelPages::otherChannelsAnswerLeavesForm()
{
    // Channel 3 gets its own bit rate and lock.
    openStream(3);
    auto *page = h->page<QSysCnfStreamSetting>(NvrPageStream);
    auto *bitRate = child<QLineEdit>(page, "m_lineEditMainBitRate");
    auto *lock = child<QComboBox>(page, "m_cbxLockedConfig");
    bitRate->setText("3000");
    lock->setCurrentIndex(1);
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    // Channel 1 shown; channel 3's answer comes late.
    child<QComboBox>(page, "m_cbxIPChannel")->setCurrentIndex(0);
    QTRY_COMPARE_WITH_TIMEOUT(lock->currentIndex(), 0, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(bitRate->text(), QString("4096"), kWaitMs);
    const int before = h->router.count(2560);
    // Asks for channel index 2 while channel 1 is shown. The page gets the same kind of answer as
    // when the user changes channel before a reply has arrived.
    page->GetMediaCodeEncode(2);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2560), before + 1, kWaitMs);
    // Checked after the answer was counted, so the page has had its chance to overwrite the form.
    // Channel 3 would have brought 3000 and lock 1.
    QCOMPARE(bitRate->text(), QString("4096"));
    QCOMPARE(lock->currentIndex(), 0);
    child<QPushButton>(page, "m_btnSave")->click();
    const QByteArray text = h->received(2565).last().text;
    // The form can look right while the stored state behind it is not. Saving shows that channel 1
    // is written with its own values.
    QVERIFY2(text.startsWith("ChannelCount=1\r\n<Encode\r\nChannelId=\"0\"\r\nLockPara=\"0\""), text.constData());
    QVERIFY(text.contains("BitRate=\"4096\""));
    const QByteArray document = h->sim->document(kNvr, 2560);
    QCOMPARE(stream(channelElement(document, "Encode", 0), 1).attribute("BitRate"), QString("4096"));
    // Channel 3 keeps the 3000 saved at the start, so the second save did not reach it.
    QCOMPARE(stream(channelElement(document, "Encode", 2), 1).attribute("BitRate"), QString("3000"));

    // The preview page alike: channel 3's overlay leaves channel 1's form.
    QVERIFY(h->showAndWait(NvrPagePreview, 2550));
    auto *preview = h->page<QSysCnfPreviewSetting>(NvrPagePreview);
    auto *title = child<QLineEdit>(preview, "m_lineEditChannelName");
    // The preview page keeps a channel choice of its own. It still stands at channel 3, which the
    // window was opened with, although the stream page has moved to channel 1.
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 3"), kWaitMs);
    child<QComboBox>(preview, "m_cbxIPChannel")->setCurrentIndex(0);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 1"), kWaitMs);
    const int overlays = h->router.count(2550);
    preview->GetOneChannlOsdInfo(2);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2550), overlays + 1, kWaitMs);
    QCOMPARE(title->text(), QString("Camera 1"));
}

void TestE2eNvrChannelPages::previewRoundTrip()
{
    h->open(NvrTabChannel);
    QVERIFY(h->showAndWait(NvrPagePreview, 2550));
    auto *page = h->page<QSysCnfPreviewSetting>(NvrPagePreview);
    auto *title = child<QLineEdit>(page, "m_lineEditChannelName");
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 1"), kWaitMs);
    QCOMPARE(child<QComboBox>(page, "m_cbxTitlePosition")->currentIndex(), 3);
    auto *time = child<QComboBox>(page, "m_cbxTimePosition");
    auto *titlePosition = child<QComboBox>(page, "m_cbxTitlePosition");
    auto *info = child<QLabel>(page, "m_lblTextInfo");
    auto *save = child<QPushButton>(page, "m_btnSave");

    // Time and title in one row are refused; so is a title over 254 GBK bytes.
    time->setCurrentIndex(0);
    titlePosition->setCurrentIndex(2);
    save->click();
    QCOMPARE(info->text(), QString("The time and title must be in a different horizontal position!"));
    titlePosition->setCurrentIndex(3);
    // 128 characters of two GBK bytes each make 256 bytes, above the limit of 254. Counted in
    // characters the title would pass.
    title->setText(QString(128, QChar(0x5927)));
    save->click();
    QVERIFY(info->text().startsWith("Maximum support input"));
    // Covers both refusals above: neither click sent a save.
    QVERIFY(h->received(2555).isEmpty());

    // Non-ASCII characters, a space and quotes in one title. Quotes would break an attribute if
    // the text were sent as it is; as hex digits it passes unchanged.
    const QString name = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8 \"1\"");
    title->setText(name);
    child<QComboBox>(page, "m_cbxTimeFormat")->setCurrentText("hh:mm:ss mm-dd-yyyy");
    child<QComboBox>(page, "m_cbxOverlyingInfo")->setCurrentIndex(2);
    child<QCheckBox>(page, "m_ShowWeekChkBox")->setChecked(true);
    save->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    // The message of the refusal before must be gone after a good save.
    QVERIFY(info->text().isEmpty());
    const QDomElement saved = channelElement(h->sim->document(kNvr, 2550), "Overlay", 0);
    // The list entry number is what is saved: entry 2 becomes Transparency="2".
    QCOMPARE(saved.attribute("Transparency"), QString("2"));
    QCOMPARE(saved.firstChildElement("TitleOverlay").attribute("OsdTitle").toLatin1(), gbkHex(name));
    QCOMPARE(saved.firstChildElement("TimeOverlay").attribute("WeekDisplayEn"), QString("1"));

    // Read back: another channel, then this one again.
    title->clear();
    child<QComboBox>(page, "m_cbxIPChannel")->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 2"), kWaitMs);
    child<QComboBox>(page, "m_cbxIPChannel")->setCurrentIndex(0);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), name, kWaitMs);
    QCOMPARE(child<QComboBox>(page, "m_cbxTimeFormat")->currentText(), QString("hh:mm:ss mm-dd-yyyy"));
    QCOMPARE(child<QComboBox>(page, "m_cbxOverlyingInfo")->currentIndex(), 2);
}

void TestE2eNvrChannelPages::previewCopiesTitle()
{
    h->open(NvrTabChannel);
    QVERIFY(h->showAndWait(NvrPagePreview, 2550));
    auto *page = h->page<QSysCnfPreviewSetting>(NvrPagePreview);
    auto *title = child<QLineEdit>(page, "m_lineEditChannelName");
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QString("Camera 1"), kWaitMs);
    title->setText("Gate");
    child<QPushButton>(page, "m_btnChannelNameCopy")->click();
    auto *dialog = page->findChild<QSysCnfChannelSel *>();
    QCOMPARE(dialog->copyType(), int(CopyPreviewName));
    // The tick's fetch comes back without the channel's settings.
    h->sim->setAnswer(kNvr, 2550, 0, QByteArray(), 1);
    int before = h->router.count(2550);
    QTest::mouseClick(dialog->channelBox(4), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2550), before + 1, kWaitMs);
    // An empty answer must not wipe the title being edited.
    QCOMPARE(title->text(), QString("Gate"));
    child<QPushButton>(dialog, "m_OKBtn")->click();
    // Changed on the shown channel so that copying more than the title would show: channel 5 must
    // not end up with 3.
    child<QComboBox>(page, "m_cbxOverlyingInfo")->setCurrentIndex(3);
    // Channel 5's own settings are unknown: nothing is written, it is asked again.
    before = h->router.count(2550);
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(child<QLabel>(page, "m_lblTextInfo")->text(),
             QString("The settings of channel 5 are still being read, please apply again"));
    QVERIFY(h->received(2555).isEmpty());
    // The refused save itself sends the new request. This time the NVR answers in full, and the
    // second click can go through.
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2550), before + 1, kWaitMs);
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    // The shown channel and channel 5 make two blocks.
    QVERIFY(h->received(2555).last().text.startsWith("ChannelCount=2\r\n"));
    const QByteArray document = h->sim->document(kNvr, 2550);
    const QDomElement copied = channelElement(document, "Overlay", 4);
    QCOMPARE(copied.firstChildElement("TitleOverlay").attribute("OsdTitle").toLatin1(), gbkHex("Gate"));
    // Only the title went over: the channel keeps its own overlay choice.
    QCOMPARE(copied.attribute("Transparency"), QString("0"));
    QCOMPARE(channelElement(document, "Overlay", 0).attribute("Transparency"), QString("3"));
}

void TestE2eNvrChannelPages::gb28181RoundTrip()
{
    h->open(NvrTabNetwork);
    QVERIFY(h->showAndWait(NvrPageGb28181, 2015));
    auto *page = h->page<QSysCnfGB28181Setting>(NvrPageGb28181);
    auto *channels = child<QTableWidget>(page, "m_TableWidgetChn");
    // The table is filled from the NVR's answer, so its rows have to be there before cells are
    // read. The row is the channel number less one.
    QTRY_COMPARE_WITH_TIMEOUT(channels->rowCount(), 8, kWaitMs);
    QCOMPARE(channels->item(1, 1)->text(), QString("34020000001310000002"));
    QVERIFY(!channels->isColumnHidden(3));
    QVERIFY(child<QCheckBox>(page, "m_EnableChkBox")->isChecked());
    QCOMPARE(child<QLineEdit>(page, "m_lineEditSipPort")->text(), QString("5060"));
    QVERIFY(!child<QComboBox>(page, "m_cbxProtoCol")->isHidden());
    auto *alarms = child<QTableWidget>(page, "m_TableWidgetInput");
    QCOMPARE(alarms->rowCount(), 2);
    QVERIFY(!child<QLabel>(page, "m_labelAlarmInput")->isHidden());

    // Channel 2's SIP ID through its dialog: another channel's ID is refused.
    qobject_cast<QPushButton *>(channels->cellWidget(1, 2))->click();
    GB28181EditVideoChnDlg *dialog = page->videoChannelDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->channel(), 2);
    auto *edit = child<QLineEdit>(dialog, "m_lineEditVideoChnSipID");
    edit->setText("34020000001310000001");
    child<QPushButton>(dialog, "m_OKBtn")->click();
    // After a refusal the dialog stays open with its message, so the user can correct the number;
    // it closes once the ID is accepted.
    QVERIFY(dialog->isVisible());
    QCOMPARE(child<QLabel>(dialog, "m_lblTextInfo")->text(), QString("Please enter a valid:Video channel SIP ID"));
    edit->setText("34020000001319999999");
    child<QPushButton>(dialog, "m_OKBtn")->click();
    QVERIFY(!dialog->isVisible());
    // An accepted ID goes into the table at once, but reaches the NVR only with the save further
    // down.
    QCOMPARE(channels->item(1, 1)->text(), QString("34020000001319999999"));
    // Alarm input 1 likewise, and one report box unticked.
    qobject_cast<QPushButton *>(alarms->cellWidget(0, 2))->click();
    child<QLineEdit>(page->alarmInputDialog(), "m_lineEditVideoInputSipID")->setText("34020000001348888888");
    child<QPushButton>(page->alarmInputDialog(), "m_OKBtn")->click();
    // Row 2 is channel 3, so the third digit of ch_SipDeviceReport below turns to 0.
    qobject_cast<QCheckBox *>(channels->cellWidget(2, 3))->setChecked(false);
    // Quote and angle brackets would break the attribute unless they are escaped. The read at the
    // end must give back the same text.
    child<QLineEdit>(page, "m_lineEditAuthPass")->setText("pa\"ss<1>");
    child<QPushButton>(page, "m_btnSave")->click();
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    const QByteArray sent = h->received(2035).last().text;
    // The attributes are compared as text, so a change in their order or in the line ends fails
    // here.
    QVERIFY(sent.startsWith("<GB28181Config\r\nEnable=\"1\"\r\nProtoCol=\"0\"\r\nStreamType=\"0\"\r\nDefaultLanIndex=\"0\"\r\n"));
    QVERIFY(sent.contains("\r\nch_SipDeviceReport=\"11011111\"\r\n/>\r\n<AlarmInputID \r\nAlarmInputIDNum=\"2\"\r\n"));

    // Read back from the NVR.
    QVERIFY(h->showAndWait(NvrPageGb28181, 2015));
    QTRY_COMPARE_WITH_TIMEOUT(channels->rowCount(), 8, kWaitMs);
    QCOMPARE(channels->item(1, 1)->text(), QString("34020000001319999999"));
    QCOMPARE(alarms->item(0, 1)->text(), QString("34020000001348888888"));
    // Checks the way back as well: digit three of the report string unticks the box of row 2.
    QVERIFY(!qobject_cast<QCheckBox *>(channels->cellWidget(2, 3))->isChecked());
    QCOMPARE(child<QLineEdit>(page, "m_lineEditAuthPass")->text(), QString("pa\"ss<1>"));
}

void TestE2eNvrChannelPages::gb28181Refusals()
{
    h->open(NvrTabNetwork);
    QVERIFY(h->showAndWait(NvrPageGb28181, 2015));
    auto *page = h->page<QSysCnfGB28181Setting>(NvrPageGb28181);
    QTRY_COMPARE_WITH_TIMEOUT(child<QTableWidget>(page, "m_TableWidgetChn")->rowCount(), 8, kWaitMs);
    auto *info = child<QLabel>(page, "m_lblTextInfo");
    auto *save = child<QPushButton>(page, "m_btnSave");
    const struct { const char *edit; const char *value; const char *message; } cases[] = {
        {"m_lineEditSipPort", "1024", "Please enter a valid:Local SIP port"},
        {"m_lineEditSipSvrID", "3402000000200000000", "Please enter a valid:SIP Server ID"},
        {"m_lineEditSipSvrIP", "127.0.0", "Please enter a valid:SIP Server IP Address"},
        {"m_lineEditHbTimes", "256", "Please enter a valid:Max heartbeat timeout times"},
        {"m_lineEditHbTimes", "2", "Please enter a valid:Max heartbeat timeout times"},
    };
    for (const auto &c : cases) {
        auto *edit = child<QLineEdit>(page, c.edit);
        // Each value is put back after its case, so the next one has a single wrong field and the
        // message can be tied to it.
        const QString kept = edit->text();
        edit->setText(c.value);
        save->click();
        QCOMPARE(info->text(), QString(c.message));
        edit->setText(kept);
    }
    // Typed as the user types: a number above 255 stays in sight (not
    // shortened to another valid address) and the save refuses it.
    auto *serverIp = child<QLineEdit>(page, "m_lineEditSipSvrIP");
    const QString keptIp = serverIp->text();
    serverIp->clear();
    // Key presses go through the field's input checks, which setText() passes by. This way the
    // test sees what a user can really type.
    QTest::keyClicks(serverIp, "999.1.1.1");
    QCOMPARE(serverIp->text(), QString("999.1.1.1"));
    save->click();
    QCOMPARE(info->text(), QString("Please enter a valid:SIP Server IP Address"));
    serverIp->setText(keptIp);
    // A channel ID of 19 bytes stops the save (the dialog checks only length 20).
    QVERIFY(page->updateChannelSipId(0, 1, "3402000000131000000") == 0);
    save->click();
    QCOMPARE(info->text(), QString("Please enter a valid:Video channel SIP ID"));
    QCOMPARE(page->updateChannelSipId(0, 2, "34020000001310000009"), 2);
    // None of the refused saves in this test sent anything.
    QVERIFY(h->received(2035).isEmpty());
}

void TestE2eNvrChannelPages::diskListFormatAndPolicy()
{
    h->open(NvrTabPeripherals);
    auto *page = h->page<QSysCnfPeripheralSetting>(NvrPageDisk);
    auto *table = child<QTableWidget>(page, "m_TableWidget");
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 2, kWaitMs);
    QCOMPARE(table->item(0, 0)->text(), QString("HDD1"));
    QCOMPARE(table->item(0, 1)->text(), QString("1.0GB"));
    QCOMPARE(table->item(0, 3)->text(), QString("Being Written"));
    // The second row is HDD3, so a row number is not a disk number. The format request further
    // down depends on that.
    QCOMPARE(table->item(1, 0)->text(), QString("HDD3"));
    // 1023 MB is still shown in MB, while the first disk shows 1.0GB.
    QCOMPARE(table->item(1, 1)->text(), QString("1023MB"));
    QCOMPARE(table->item(1, 2)->text(), QString("465.8GB"));
    auto *policy = child<QComboBox>(page, "m_cbxHardDiskFull");
    QTRY_COMPARE_WITH_TIMEOUT(policy->count(), 3, kWaitMs);
    QCOMPARE(policy->currentText(), QString("Cover"));
    // Filling the list with the policy just read changes its current entry. That must not count as
    // a choice by the user and be written back.
    QVERIFY(h->received(3503).isEmpty());

    // The policy has no save button: choosing an entry sends it at once.
    policy->setCurrentIndex(1);
    QCOMPARE(h->received(3503).last().text, QByteArray("<StrategyConfig\r\nStoragePolicy = \"1\"\r\n/>"));
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    QVERIFY(h->sim->document(kNvr, 3502).contains("StoragePolicy=\"1\""));

    // Nothing ticked: the page says so, asks nothing and sends nothing; a
    // cancelled question sends nothing either.
    auto *format = child<QPushButton>(page, "m_btnFormat");
    format->click();
    QCOMPARE(Harness::lastNotice(), QString("Please select a device"));
    // With nothing ticked the page must not go on to the question about erasing data.
    QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
    table->item(1, 0)->setCheckState(Qt::Checked);
    // Answers the next question with No. The records are cleared so the earlier notice does not
    // hide a new one.
    h->confirmAnswer = 0;
    QNvrWebMessageBox::clearTestRecords();
    format->click();
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
    QVERIFY(h->received(3501).isEmpty());

    // Keeps the disk formatting for some list reads, so the poll can be seen running before it
    // ends.
    h->sim->setFormatPolls(kNvr, 2);
    h->confirmAnswer = 1;
    format->click();
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(),
             QString("Formating will Erase All Data in Selected Partition,Sure to Format?"));
    // The format request is not answered before it returns: wait for the NVR to have it.
    QTRY_COMPARE_WITH_TIMEOUT(h->received(3501).size(), 1, kWaitMs);
    // Row 1 shows HDD3, which is DevIndex 2. Sending the row number would name another disk.
    QCOMPARE(h->received(3501).first().text,
             QByteArray("<FORMAT_PARAM\r\nDevIndex=\"2\"\r\nVerifyMark=\"7103\"\r\n/>"));
    QCOMPARE(Harness::lastNotice(), QString("Config Success"));
    QVERIFY(page->isPolling());
    // Another page stops the poll; the disk list shown again starts it while a disk formats.
    h->window->showPage(NvrPageGeneral);
    QVERIFY(!page->isPolling());
    h->window->showPage(NvrPageDisk);
    QTRY_VERIFY_WITH_TIMEOUT(page->isPolling(), kWaitMs);
    // The table can be empty for a moment while it is filled again, and item() would then return
    // null. The row count is checked first for that reason.
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount() == 2 ? table->item(1, 3)->text() : QString(), QString("Formating"),
                              kWaitMs);
    // The poll ends with the first list that shows no disk formatting.
    QTRY_VERIFY_WITH_TIMEOUT(!page->isPolling(), kWaitMs);
    QCOMPARE(table->item(1, 3)->text(), QString("Normal"));
    // The size of 1023MB seen in this cell before the format has become 0MB, so the row was read
    // anew and not just its state.
    QCOMPARE(table->item(1, 1)->text(), QString("0MB"));
}

// Another NVR record on the same connection: what goes to it reaches devsim.
void TestE2eNvrChannelPages::bindableOther()
{
    // Shares the login handle of the first NVR on purpose. A request sent wrongly for this record
    // reaches the same simulated NVR and shows in its list of codes.
    m_other.reset();
    m_other.kind = DeviceKindNvr;
    setFieldText(m_other.devId, h->nvr.devId);
    m_other.loginHandle = h->nvr.loginHandle;
}

void TestE2eNvrChannelPages::diskPolicyReadAfterPause_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QList<int>>("expected");
    // 3500 asks for the disk list, 3502 for the policy. The marker between them was sent during
    // the pause, which a blocked GUI thread would not have allowed.
    QTest::newRow("nothing") << "nothing" << QList<int>{3500, kProbe, 3502};
    // Showing the page twice asks for the list twice but for the policy once: the second showing
    // must not leave two delayed reads waiting.
    QTest::newRow("page shown again") << "shown again" << QList<int>{3500, 3500, kProbe, 3502};
    // A second marker stands where the policy read would have been, so its absence is not just a
    // matter of looking too early.
    QTest::newRow("another NVR bound") << "other NVR" << QList<int>{3500, kProbe, kProbe};
    QTest::newRow("window closed") << "closed" << QList<int>{3500, kProbe, kProbe};
}

// The disk list and the policy read go out a pause apart without holding
// the GUI thread, and the read only to the NVR the page still shows.
void TestE2eNvrChannelPages::diskPolicyReadAfterPause()
{
    QFETCH(QString, meanwhile);
    QFETCH(QList<int>, expected);
    h->open(NvrTabPeripherals);
    // Opening the page starts a delayed policy read of its own. It has to be over before the list
    // is cleared, or it would turn up among the expected codes.
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(3502), 1, kWaitMs);
    auto *page = h->page<QSysCnfPeripheralSetting>(NvrPageDisk);
    h->sim->clearReceived(kNvr);
    bindableOther();
    devsimlogin::Marker probe(h->router);

    QElapsedTimer clock;
    clock.start();
    h->window->showPage(NvrPageDisk);
    if (meanwhile == "shown again")
        h->window->showPage(NvrPageDisk);
    // Sent right after the page was shown. It lands between list and policy read only if
    // showPage() returns without waiting for the pause.
    probe.post(h->nvr.loginHandle);
    if (meanwhile == "other NVR")
        h->window->setDevice(&m_other, 1);
    else if (meanwhile == "closed")
        h->window->hide();
    if (meanwhile == "nothing" || meanwhile == "shown again") {
        QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().size(), expected.size(), kWaitMs);
        // The pause is checked from below only, because a busy machine may take longer.
        QVERIFY2(clock.elapsed() >= kDiskPauseMs, qPrintable(QString::number(clock.elapsed())));
    } else {
        // Nothing is expected here, so there is no arrival to wait for. The test lets the pause
        // run out and sends a second marker; a policy read sent wrongly would stand before it in
        // the list.
        QVERIFY(devsimlogin::waitPast(kDiskPauseMs));
        QVERIFY(probe.postAndWait(h->nvr.loginHandle));
        QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().size(), expected.size(), kWaitMs);
    }
    QCOMPARE(h->receivedCodes(), expected);
    QVERIFY(page->isVisible() == (meanwhile != "closed"));
}

void TestE2eNvrChannelPages::diskFormatRunPausesBetweenDisks_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QString>("result");
    QTest::newRow("nothing") << "nothing" << QList<int>{3501, kProbe, 3501} << "Config Success";
    // A second click during the run must start no second run: the codes are the same as in the
    // undisturbed case.
    QTest::newRow("second click") << "click" << QList<int>{3501, kProbe, 3501} << "Config Success";
    // No marker is expected, because the logout comes before the marker leaves and nothing can
    // follow on that connection.
    QTest::newRow("logged out") << "logout" << QList<int>{3501} << "Config Fail";
    QTest::newRow("another NVR bound") << "other NVR" << QList<int>{3501, kProbe, kProbe} << "Config Fail";
    // The page is gone with the window, so no notice is checked for this row. What counts is that
    // no second format request goes out.
    QTest::newRow("window gone") << "deleted" << QList<int>{3501, kProbe, kProbe} << "";
}

// Two ticked disks: one format request, a pause that leaves the GUI free,
// the next; one result once the last went out. A run whose NVR logged out
// or was replaced stops with the failure.
void TestE2eNvrChannelPages::diskFormatRunPausesBetweenDisks()
{
    QFETCH(QString, meanwhile);
    QFETCH(QList<int>, expected);
    QFETCH(QString, result);
    h->open(NvrTabPeripherals);
    auto *page = h->page<QSysCnfPeripheralSetting>(NvrPageDisk);
    auto *table = child<QTableWidget>(page, "m_TableWidget");
    QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 2, kWaitMs);
    // Waits for the policy read that follows the disk list, so it cannot fall among the codes
    // compared below.
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(3502), 1, kWaitMs);
    h->sim->clearReceived(kNvr);
    table->item(0, 0)->setCheckState(Qt::Checked);
    table->item(1, 0)->setCheckState(Qt::Checked);
    auto *format = child<QPushButton>(page, "m_btnFormat");
    bindableOther();
    // Copied while the login stands, because the logout case ends the session that the record
    // describes.
    const int64_t handle = h->nvr.loginHandle;
    QNvrWebMessageBox::clearTestRecords();
    devsimlogin::Marker probe(h->router);

    QElapsedTimer clock;
    clock.start();
    format->click();
    probe.post(handle);
    // click() has returned with one disk requested and the run still open. During that time the
    // button is off and no result is shown.
    QVERIFY(page->isFormatting());
    QVERIFY(!format->isEnabled());
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
    if (meanwhile == "click") {
        // A disabled button ignores click(), so the slot is called directly. This puts the page's
        // own guard to the test; a second run would ask its question again.
        QMetaObject::invokeMethod(page, "onFormatBtnClicked");
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
    } else if (meanwhile == "logout") {
        h->core->logout(&h->nvr); // before the probe leaves: nothing goes out after it
    } else if (meanwhile == "other NVR") {
        h->window->setDevice(&m_other, 1);
    } else if (meanwhile == "deleted") {
        // The router holds a plain pointer to the window. It has to be cleared first, or a late
        // answer would be passed to a deleted object.
        h->router.window = nullptr;
        h->window.reset();
    }
    if (meanwhile == "nothing" || meanwhile == "click") {
        QTRY_VERIFY_WITH_TIMEOUT(!page->isFormatting(), kWaitMs);
        QVERIFY2(clock.elapsed() >= kDiskPauseMs, qPrintable(QString::number(clock.elapsed())));
    } else {
        QVERIFY(devsimlogin::waitPast(kDiskPauseMs));
        // After the logout the handle has no session behind it, so no marker can be sent to close
        // the wait.
        if (meanwhile != "logout")
            QVERIFY(probe.postAndWait(handle));
    }
    QTRY_COMPARE_WITH_TIMEOUT(h->receivedCodes().size(), expected.size(), kWaitMs);
    QCOMPARE(h->receivedCodes(), expected);
    // page, table and format all belonged to the deleted window and must not be touched from here
    // on.
    if (meanwhile == "deleted")
        return;
    const QList<devsim::ReceivedText> sent = h->received(3501);
    // Row 0 is DevIndex 0 with VerifyMark 7101, and row 1 is DevIndex 2 with 7103.
    QCOMPARE(sent.first().text, QByteArray("<FORMAT_PARAM\r\nDevIndex=\"0\"\r\nVerifyMark=\"7101\"\r\n/>"));
    if (sent.size() > 1)
        QCOMPARE(sent.last().text, QByteArray("<FORMAT_PARAM\r\nDevIndex=\"2\"\r\nVerifyMark=\"7103\"\r\n/>"));
    // Exactly one notice for the whole run, not one per disk. A run that was cut short reports
    // failure even though its first request went out.
    QCOMPARE(QNvrWebMessageBox::testNotices(), QStringList{result});
    QVERIFY(!page->isFormatting());
    QVERIFY(format->isEnabled());
    // Polling for the end of the format starts only after a complete run.
    QCOMPARE(page->isPolling(), result == "Config Success");
}

void TestE2eNvrChannelPages::recordPlanAsksOnly()
{
    h->open(NvrTabGeneral);
    // The window opens on its general page, whose request must be answered before the list is
    // cleared. Otherwise it could be counted below.
    QTRY_COMPARE_WITH_TIMEOUT(h->router.count(2500), 1, kWaitMs);
    h->sim->clearReceived(kNvr);
    h->window->setTabIndex(-1);
    h->window->setCurrentTab(NvrTabRecord);
    QCOMPARE(h->window->shownPage(), int(NvrPageRecordPlan));
    QTRY_COMPARE_WITH_TIMEOUT(h->received(3600).size(), 1, kWaitMs);
    auto *page = h->page<QSysCnfRecordPlan>(NvrPageRecordPlan);
    child<QRadioButton>(page, "m_radioBtnTimeRecord")->setChecked(true);
    child<QPushButton>(page, "m_btnSave")->click();
    // After choosing a record mode and clicking Save, the list still holds just the request made
    // when the page was shown, and no notice appears either.
    QCOMPARE(h->receivedCodes(), QList<int>({3600}));
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
}

// Creates a full widget application, which the window and its pages need, unlike the text tests.
QTEST_MAIN(TestE2eNvrChannelPages)
#include "tst_e2e_nvrchannelpages.moc"
