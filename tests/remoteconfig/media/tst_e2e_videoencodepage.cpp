// The "Video Encode" page against the simulated media camera: the option
// lists from its capability answer, the stored values, the checks and the
// document of a save, which the camera keeps.
#include "mediaharness.h"
#include "mediapages.h"
#include "mediapreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

using namespace mediaharness;

namespace {

// Reads the shown texts in list order, so a comparison with the result also catches a wrong order
// and an entry listed twice.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Both ends are included: 1 and 25 give 25 texts, and a first above the last gives an empty list.
QStringList rates(int first, int last)
{
    QStringList out;
    for (int r = first; r <= last; ++r)
        out << QString::number(r);
    return out;
}

// The whole document expected after the main bitrate is set to 3000 and the sub frame rate to 10,
// with every other value as stored. The comparison is exact, so attribute order and line breaks
// count too. The format shown as H265+ is written in two places: EncodeFormat "H265" and H265plus
// "1".
const char *const kSavedAfterEdit =
    "<Encode>\n<EncodeConfig\nStream=\"1\"\nResolution=\"1920x1080\"\nEncodeFormat=\"H265\"\nBitRateControl=\"CBR\"\n"
    "Initquant=\"30\"\nBitRate=\"3000\"\nFrameRate=\"25\"\nImageQuality=\"0\"\nMotionLevel=\"0\"\nNoiseLevel=\"0\"\n"
    "Mode=\"0\" />\n<EncodeConfig\nStream=\"2\"\nResolution=\"640x360\"\nEncodeFormat=\"H264\"\n"
    "BitRateControl=\"VBR\"\nInitquant=\"32\"\nBitRate=\"512\"\nFrameRate=\"10\"\nImageQuality=\"0\"\n"
    "MotionLevel=\"0\"\nNoiseLevel=\"0\"\nMode=\"0\" />\n<AdvanceEncodeConfig\nEncodeProfile=\"2\"\nWDRMode=\"1\"\n"
    "WDRStartTime=\"07:00:00\"\nWDREndTime=\"19:00:00\"\nDisablePrivateData=\"0\"\nH265plus=\"1\"\n"
    "H265subplus=\"0\" />\n</Encode>";

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a test from the slot of the same
// name ending in _data. Tests share nothing but m_h, which is replaced between them.
class TestVideoEncodePage : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and again before each data row, so an answer set or a value
    // saved in one row cannot reach the next.
    void init() { m_h = std::make_unique<MediaHarness>(); }
    // Qt Test calls this after a failed check as well, so the harness is torn down on that path
    // too.
    void cleanup() { m_h.reset(); }

    void showsCapabilitiesAndStoredValues();
    void showsTheFormatTheCameraSent_data();
    void showsTheFormatTheCameraSent();
    void saveIsKeptByTheCamera();
    void saveChecks_data();
    void saveChecks();
    void advancedRowsFollowCapabilities_data();
    void advancedRowsFollowCapabilities();
    void defaultAppliesTheDefaultEntries();
    void capabilityListEdges_data();
    void capabilityListEdges();
    void previewsPlayBothStreams();

private:
    // Logs in, with the capabilities changed by adjust if one is given, and opens page 302. The
    // checking macros return without a value and so cannot be used in here; a failed login comes
    // back as a null pointer instead, which each caller has to check before using the page.
    MD_VideoCode_Widget *openEncode(const std::function<void(DeviceCapability &)> &adjust = {})
    {
        const int64_t handle = m_h->loginMedia(adjust);
        return handle > 0 ? m_h->openPage<MD_VideoCode_Widget>(handle, 302) : nullptr;
    }
    std::unique_ptr<MediaHarness> m_h;
};

void TestVideoEncodePage::showsCapabilitiesAndStoredValues()
{
    MD_VideoCode_Widget *page = openEncode();
    QVERIFY(page);
    const auto &main = page->mainControls();
    const auto &sub = page->subControls();
    // The second form of the list: formats and resolutions once each.
    QCOMPARE(items(main.format), QStringList({"H264", "H265", "H265+"}));
    QCOMPARE(items(main.resolution), QStringList({"1920x1080", "1280x720"}));
    QCOMPARE(items(sub.resolution), QStringList({"640x360", "352x288"}));
    // Stored H265 with H265plus 1 shows H265+, whose entry gives the range.
    QCOMPARE(main.format->currentText(), QString("H265+"));
    QCOMPARE(main.resolution->currentText(), QString("1920x1080"));
    // This range tells which entry was used: H264 at the same resolution shows (1024-8192)kbps, as
    // the test of the defaults finds.
    QCOMPARE(main.rangeHint->text(), QString("(256-4096)kbps"));
    QCOMPARE(main.bitrateControl->currentText(), QString("CBR"));
    QCOMPARE(main.iFrameInterval->text(), QString("30"));
    QCOMPARE(main.bitrate->text(), QString("4096"));
    QCOMPARE(main.frameRate->currentText(), QString("25"));
    QCOMPARE(sub.format->currentText(), QString("H264"));
    QCOMPARE(sub.bitrateControl->currentText(), QString("VBR"));
    QCOMPARE(sub.bitrate->text(), QString("512"));
    QCOMPARE(sub.frameRate->currentText(), QString("15"));
    // The sub entry offers 1..30, capped by the main list's 25.
    QCOMPARE(items(sub.frameRate), rates(1, 25));
    // The WDR box is null when the capabilities leave the row out, so the pointer is checked
    // before it is used.
    QVERIFY(page->wdrBox());
    QCOMPARE(page->wdrBox()->currentIndex(), 1);
    // With entry 1 of the WDR box chosen the start time cannot be edited, but it still shows the
    // stored 07:00.
    QVERIFY(!page->wdrStartEdit()->isEnabled());
    QCOMPARE(page->wdrStartEdit()->time(), QTime(7, 0));
    QCOMPARE(page->privateDataBox()->currentIndex(), 0);
    // Unlike the WDR box, these two exist without their capability too, so they can be asked
    // without a null check.
    QVERIFY(!page->krunBox()->isEnabled());
    QVERIFY(!page->krimBox()->isEnabled());
    // Filling the controls from the camera must not count as an edit. This has to be checked
    // before the choices below change the page.
    QVERIFY(!page->isChanged());

    // Choosing a resolution applies its entry's defaults.
    main.resolution->setCurrentText("1280x720");
    QCOMPARE(main.rangeHint->text(), QString("(256-4096)kbps")); // no H265+ 1280x720 entry: unchanged
    main.format->setCurrentText("H264");
    // A combo box signals only a real change of its index. 1280x720 was already chosen under
    // H265+, so the test goes to 1920x1080 and back to have it chosen anew under H264.
    main.resolution->setCurrentText("1920x1080");
    main.resolution->setCurrentText("1280x720");
    QCOMPARE(main.rangeHint->text(), QString("(512-4096)kbps"));
    // The bitrate follows the entry as well: the stored 4096 gives way to the 2048 of H264 at
    // 1280x720.
    QCOMPARE(main.bitrate->text(), QString("2048"));
}

// The main format shown is the one the camera's encode document gives,
// the one Media Info shows too: a camera of the plain fixtures encodes
// H264; a format its capability list does not offer is shown as sent.
void TestVideoEncodePage::showsTheFormatTheCameraSent_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("answer");   // 501 instead of the camera's own, if any
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("mediaInfo");   // Media Info's main format; empty: not compared
    QTest::newRow("fixture camera") << "cfg-network" << QByteArray() << "H264" << "H264";
    QTest::newRow("H265+ camera") << kMedia << QByteArray() << "H265+" << "H265+";
    // The answer describes stream 1 alone and has no advanced part, so the page also has to cope
    // with a document that lacks both the sub stream and the advanced settings.
    QTest::newRow("format not offered")
        << kMedia
        << QByteArray("<Video><Encode><EncodeConfig Stream=\"1\" Resolution=\"1920x1080\" EncodeFormat=\"MJPEG\" "
                      "BitRateControl=\"CBR\" Initquant=\"30\" BitRate=\"4096\" FrameRate=\"25\"/></Encode></Video>")
        << "MJPEG" << QString();
}

void TestVideoEncodePage::showsTheFormatTheCameraSent()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, answer);
    QFETCH(QString, format);
    QFETCH(QString, mediaInfo);
    // The replacement has to be in place before the page opens and reads the document.
    if (!answer.isEmpty())
        m_h->sim->setAnswer(device, 501, 0, answer);
    // The empty braces leave the capabilities unadjusted; they are needed only to reach the device
    // argument.
    const int64_t handle = m_h->loginMedia({}, device);
    QVERIFY(handle > 0);
    auto *page = m_h->openPage<MD_VideoCode_Widget>(handle, 302);
    QVERIFY(page);
    QCOMPARE(page->mainControls().format->currentText(), format);
    if (mediaInfo.isEmpty())
        return;
    QVERIFY(m_h->select(308) && m_h->waitShown(308));
    // The cast gives null if page 308 is of another class, which the next check turns into a
    // failure instead of a crash.
    auto *info = qobject_cast<MD_MediaStatus_Widget *>(m_h->dialog->page(308));
    QVERIFY(info);
    QCOMPARE(info->values().at(2), mediaInfo);
}

void TestVideoEncodePage::saveIsKeptByTheCamera()
{
    MD_VideoCode_Widget *page = openEncode();
    QVERIFY(page);
    // Drops what the camera received while the page opened, so the wait below can be met only by
    // this save.
    m_h->sim->clearReceived(kMedia);
    page->mainControls().bitrate->setText("3000");
    page->subControls().frameRate->setCurrentText("10");
    page->onSaveBtnClicked();
    QVERIFY(m_h->waitReceived(kMedia, 523));
    QCOMPARE(QString::fromUtf8(m_h->lastSet(523)), QString::fromUtf8(kSavedAfterEdit));
    // Only the last message is looked at, because the list is not cleared in this test as it is in
    // saveChecks.
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QString("Configuration successe"));

    // Showing the page again fills it from the camera, so 3000 here proves that the camera kept
    // the value and not just that the edit box still held it.
    QVERIFY(m_h->reselect(302));
    QCOMPARE(page->mainControls().bitrate->text(), QString("3000"));
    // A stored rate and control the lists do not offer go back as stored
    // while left alone.
    QByteArray stored = m_h->sim->document(kMedia, 501);
    // A replace that finds nothing changes nothing and reports no error, so the two texts are
    // checked for first.
    QVERIFY(stored.contains("FrameRate=\"25\"") && stored.contains("BitRateControl=\"CBR\""));
    // Replace acts on every match, but only the main stream has these values: the sub stream is at
    // 10 and VBR after the save above. The new rate 30 lies above the 25 where the main list ends.
    stored.replace("FrameRate=\"25\"", "FrameRate=\"30\"").replace("BitRateControl=\"CBR\"", "BitRateControl=\"AVBR\"");
    m_h->sim->setAnswer(kMedia, 501, 0, stored);
    QVERIFY(m_h->reselect(302));
    QString error;
    // Builds the document a save would send, without sending it, so the text can be examined
    // directly.
    const QByteArray untouched = page->saveText(&error);
    QVERIFY2(untouched.contains("BitRateControl=\"AVBR\"\nInitquant=\"30\"\nBitRate=\"3000\"\nFrameRate=\"30\""),
             untouched.constData());
    QCOMPARE(page->subControls().frameRate->currentText(), QString("10"));
    QCOMPARE(page->mainControls().format->currentText(), QString("H265+"));
}

// An empty message marks a row whose save must go through. The limits are tested on both sides,
// such as 255 and 256 for the main bitrate; its upper limit 4096 is the stored value, so the other
// passing rows save with it.
void TestVideoEncodePage::saveChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QString iFrame = "I frame interval between 1-200";
    QTest::newRow("I frame 0") << "mainIFrame" << "0" << iFrame;
    QTest::newRow("I frame 201") << "mainIFrame" << "201" << iFrame;
    // An empty field is refused with the same message as a number out of range.
    QTest::newRow("I frame empty") << "subIFrame" << "" << iFrame;
    QTest::newRow("I frame 200 passes") << "mainIFrame" << "200" << QString();
    QTest::newRow("main bitrate below") << "mainBitrate" << "255" << "Main stream bitrate between [256-4096]";
    QTest::newRow("main bitrate above") << "mainBitrate" << "4097" << "Main stream bitrate between [256-4096]";
    QTest::newRow("main bitrate at minimum") << "mainBitrate" << "256" << QString();
    QTest::newRow("sub bitrate above") << "subBitrate" << "1025" << "Sub stream bitrate between [64-1024]";
    // The sub stream is stored at 15, so lowering the main stream to 14 makes the sub stream the
    // faster one, while 15 against 15 is accepted.
    QTest::newRow("sub faster than main") << "mainRate" << "14"
                                          << "Sub stream framerate can not greater than main stream framerate";
    QTest::newRow("equal rates pass") << "mainRate" << "15" << QString();
}

void TestVideoEncodePage::saveChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    MD_VideoCode_Widget *page = openEncode();
    QVERIFY(page);
    const auto &main = page->mainControls();
    const auto &sub = page->subControls();
    if (field == "mainIFrame")
        main.iFrameInterval->setText(value);
    else if (field == "subIFrame")
        sub.iFrameInterval->setText(value);
    else if (field == "mainBitrate")
        main.bitrate->setText(value);
    else if (field == "subBitrate")
        sub.bitrate->setText(value);
    else if (field == "mainRate")
        main.frameRate->setCurrentText(value);
    m_h->sim->clearReceived(kMedia);
    QNvrWebMessageBox::clearTestRecords();
    page->onSaveBtnClicked();
    // The traffic has to come to rest before the counting: a count of 0 would prove nothing while
    // a document could still be on its way.
    QVERIFY(m_h->settle(m_h->records.back()->loginHandle, kMedia));
    if (message.isEmpty()) {
        QCOMPARE(m_h->received(kMedia, 523).size(), 1);
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration successe"});
    } else {
        QCOMPARE(m_h->received(kMedia, 523).size(), 0);
        // The whole list is compared, so a refused save must show exactly one message and no
        // success message after it.
        QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{message});
    }
}

void TestVideoEncodePage::advancedRowsFollowCapabilities_data()
{
    QTest::addColumn<bool>("wdr");
    QTest::addColumn<bool>("noTime");
    QTest::addColumn<bool>("krun");
    QTest::addColumn<bool>("krim");
    QTest::addColumn<int>("wdrItems");     // -1: no WDR row
    QTest::addColumn<bool>("timeRows");
    QTest::addColumn<QByteArray>("tail");  // the end of the save's AdvanceEncodeConfig
    // Without the WDR capability the page has no WDR row, yet the stored mode and times must go
    // back unchanged instead of being lost from the document.
    QTest::newRow("no WDR") << false << false << false << false << -1 << false
                            << QByteArray("WDRMode=\"1\"\nWDRStartTime=\"07:00:00\"\nWDREndTime=\"19:00:00\"\n"
                                          "DisablePrivateData=\"0\"\nH265plus=\"1\"\nH265subplus=\"0\" />\n</Encode>");
    QTest::newRow("WDR with times") << true << false << false << false << 3 << true
                                    << QByteArray("H265subplus=\"0\" />\n</Encode>");
    QTest::newRow("WDR without times") << true << true << false << false << 2 << false
                                       << QByteArray("H265subplus=\"0\" />\n</Encode>");
    // The two Ivp attributes are written only with their capabilities; the tails of the other rows
    // end at H265subplus and so prove their absence.
    QTest::newRow("KRUN and KRIM") << true << false << true << true << 3 << true
                                   << QByteArray("H265subplus=\"0\"\nIvpLowBitrate=\"0\"\nIvpAdvanceIsp=\"1\" />\n"
                                                 "</Encode>");
}

void TestVideoEncodePage::advancedRowsFollowCapabilities()
{
    QFETCH(bool, wdr);
    QFETCH(bool, noTime);
    QFETCH(bool, krun);
    QFETCH(bool, krim);
    QFETCH(int, wdrItems);
    QFETCH(bool, timeRows);
    QFETCH(QByteArray, tail);
    // The capabilities are set at login, before the page opens, because the page decides from them
    // which rows it has.
    MD_VideoCode_Widget *page = openEncode([&](DeviceCapability &c) {
        c.wdr_setting = wdr;
        c.wdr_notime_setting = noTime;
        c.Ivp_Low_Bitrate = krun;
        c.Ivp_Advance_Isp = krim;
    });
    QVERIFY(page);
    // A missing WDR row is a null pointer, which is mapped to the -1 of the data table.
    QCOMPARE(page->wdrBox() ? page->wdrBox()->count() : -1, wdrItems);
    QCOMPARE(page->wdrStartEdit() != nullptr, timeRows);
    // Asks whether the box would show whenever the page does, so the result does not depend on the
    // window being on screen.
    QCOMPARE(page->krunBox()->isVisibleTo(page), krun);
    QCOMPARE(page->krimBox()->isVisibleTo(page), krim);
    // KRUN: stored "0" shows Disable; KRIM: stored "1" shows Enable.
    if (krun)
        QCOMPARE(page->krunBox()->currentIndex(), 1);
    if (krim)
        QCOMPARE(page->krimBox()->currentIndex(), 0);
    QString error;
    const QByteArray text = page->saveText(&error);
    QVERIFY2(text.endsWith(tail), text.constData());
}

void TestVideoEncodePage::defaultAppliesTheDefaultEntries()
{
    MD_VideoCode_Widget *page = openEncode();
    QVERIFY(page);
    const auto &main = page->mainControls();
    const auto &sub = page->subControls();
    // Moves the box away from its default, so that finding entry 0 again below proves the button
    // reset it.
    page->privateDataBox()->setCurrentIndex(1);
    page->onDefualtParBtnClicked();
    // Second-form defaults: format, resolution, rates, bitrate, I frame, control.
    QCOMPARE(main.format->currentText(), QString("H264"));
    QCOMPARE(main.resolution->currentText(), QString("1920x1080"));
    QCOMPARE(main.bitrate->text(), QString("4096"));
    // Differs from the stored 30, so the value must come from the default entry; likewise the 30
    // of the sub stream below replaces a stored 32.
    QCOMPARE(main.iFrameInterval->text(), QString("50"));
    QCOMPARE(main.bitrateControl->currentText(), QString("CBR"));
    QCOMPARE(main.rangeHint->text(), QString("(1024-8192)kbps"));
    QCOMPARE(sub.resolution->currentText(), QString("640x360"));
    QCOMPARE(sub.iFrameInterval->text(), QString("30"));
    QCOMPARE(sub.frameRate->currentText(), QString("15"));
    QCOMPARE(page->privateDataBox()->currentIndex(), 0);
    QCOMPARE(page->krunBox()->currentIndex(), 1);
}

// Capability answers a camera should not send, or sends at the limits: the
// page builds bounded lists and keeps working.
void TestVideoEncodePage::capabilityListEdges_data()
{
    // The VideoCap element's attributes; an empty second form, as a camera
    // without one sends, so the first form is read.
    QTest::addColumn<QByteArray>("videoCap");
    QTest::addColumn<QStringList>("resolutions");
    QTest::addColumn<QStringList>("frameRates");  // of the main stream; first and last when longer
    QTest::addColumn<int>("frameRateCount");
    // The start shared by several entries; each row adds the rates. Of the first three numbers
    // added, the second is the lowest rate and the third the highest: "20,1,20" further down lists
    // 1 to 20.
    const QByteArray entry = "1920x1080,H264,0,4096,1024,8192,";
    // The range 1 to 2000000000 must be cut to its first 1000 rates, or filling the box would
    // exhaust time and memory.
    QTest::newRow("huge maximum") << "CapList=\"" + entry + "25,1,2000000000,0,1\" CapListV2=\"\""
                                  << QStringList{"1920x1080"} << QStringList{"1", "1000"} << 1000;
    QTest::newRow("largest int") << "CapList=\"" + entry + "25,1,2147483647,0,1\" CapListV2=\"\""
                                 << QStringList{"1920x1080"} << QStringList{"1", "1000"} << 1000;
    // Only two rates, but the last is the largest int: a counter stepped past it would overflow,
    // so the loop must end without that step.
    QTest::newRow("range at the largest int")
        << "CapList=\"" + entry + "2147483647,2147483646,2147483647,0,1\" CapListV2=\"\"" << QStringList{"1920x1080"}
        << QStringList{"2147483646", "2147483647"} << 2;
    // From 30 up to 25 there is nothing to list, so the box stays empty and the page must still
    // open.
    QTest::newRow("minimum above maximum") << "CapList=\"" + entry + "25,30,25,0,1\" CapListV2=\"\""
                                           << QStringList{"1920x1080"}
                                           << QStringList() << 0;
    // Seven digits and six commas make the 13 characters. The second form is not empty here, but
    // it holds no usable entry, so the first form has to be read.
    QTest::newRow("13-character second form falls back")
        << QByteArray("CapList=\"1280x720,H264,0,2048,512,4096,20,1,20,0,1\" CapListV2=\"1,2,3,4,5,6,7\"")
        << QStringList{"1280x720"} << QStringList{"1", "20"} << 20;
    QByteArray many;
    QStringList first64;
    // The widths run from 100 to 169, all different, so no entry is merged with another. The first
    // 64 are expected, 100x100 to 163x100, and the last six are dropped.
    for (int i = 0; i < 70; ++i) {
        many += (i ? ";" : "") + QByteArray::number(100 + i) + "x100,H264,0,512,64,1024,10,1,10,0,0";
        if (i < 64)
            first64 << QString::number(100 + i) + "x100";
    }
    QTest::newRow("70 entries fill 64 slots") << "CapList=\"" + many + "\" CapListV2=\"\"" << first64
                                              << QStringList{"1", "10"}
                                              << 10;
}

void TestVideoEncodePage::capabilityListEdges()
{
    QFETCH(QByteArray, videoCap);
    QFETCH(QStringList, resolutions);
    QFETCH(QStringList, frameRates);
    QFETCH(int, frameRateCount);
    m_h->sim->setAnswer(kMedia, 1031, 0,
                        "<RESPONSE_PARAM><VideoCap " + videoCap + " /><AudioCap CapList=\"G711A,1,16,8,64\" />"
                        "</RESPONSE_PARAM>");
    MD_VideoCode_Widget *page = openEncode();
    QVERIFY(page);
    const auto &main = page->mainControls();
    QCOMPARE(items(main.resolution), resolutions);
    QCOMPARE(main.frameRate->count(), frameRateCount);
    // With no rates expected there is no first or last text to compare, and asking an empty list
    // for them is not allowed.
    if (frameRateCount > 0) {
        QCOMPARE(main.frameRate->itemText(0), frameRates.first());
        QCOMPARE(main.frameRate->itemText(frameRateCount - 1), frameRates.last());
    }
    // The page still answers: a refresh from the camera goes through.
    QVERIFY(m_h->reselect(302));
    // The same count after the refresh shows that the list is rebuilt and not appended to.
    QCOMPARE(main.frameRate->count(), frameRateCount);
}

void TestVideoEncodePage::previewsPlayBothStreams()
{
    MD_VideoCode_Widget *page = openEncode();
    QVERIFY(page);
    // The sub stream plays as the page shows; the main one on request.
    QVERIFY(page->subPreview()->isPlaying());
    QVERIFY(!page->mainPreview()->isPlaying());
    // The width stays 0 until a picture has arrived, so playing alone does not prove that the
    // stream delivers.
    QTRY_VERIFY_WITH_TIMEOUT(page->subPreview()->frameWidth() > 0, harness::kWaitMs);
    m_h->screenshot("videoencode");
    page->mainStreamCheck()->setChecked(true);
    QVERIFY(page->mainPreview()->isPlaying());
    // The main picture must become the wider one, which would fail if the two streams were
    // swapped.
    QTRY_VERIFY_WITH_TIMEOUT(page->mainPreview()->frameWidth() > page->subPreview()->frameWidth(),
                             harness::kWaitMs);
    const QList<devsim::StreamRequest> requests = m_h->sim->streamRequests(kMedia);
    // The number is checked before the entries are indexed. They are in order of request: the sub
    // stream, code 1, started with the page, and the main stream, code 0, followed on the tick of
    // the box.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].streamCode, 1);
    QCOMPARE(requests[1].streamCode, 0);
    QCOMPARE(requests[0].target, "hrx://" + m_h->sim->endpoint(kMedia).address);

    // Another page stops both streams at the camera.
    QVERIFY(m_h->select(100));
    QVERIFY(!page->subPreview()->isPlaying() && !page->mainPreview()->isPlaying());
    // The previews stop at once on the page, but the camera notices the end of a stream a little
    // later, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 0, harness::kWaitMs);
}

// Supplies main with the application object that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestVideoEncodePage)
#include "tst_e2e_videoencodepage.moc"
