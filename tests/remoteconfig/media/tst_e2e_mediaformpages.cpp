// The small media pages against the simulated media camera: picture
// capture, audio capture volumes, audio encode from the camera's audio
// capability list, and the read-only media information.
#include "mediaharness.h"
#include "mediapages.h"

#include <QComboBox>
#include <QLineEdit>

using namespace mediaharness;

namespace {

// Gives the texts in list order, so one comparison checks content, order and count.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Each test opens one of the small pages through openPage() and checks the values shown against
// the simulated camera's answer. It then edits the controls and saves through saved(), which tells
// whether a set reached the camera and which box the operator saw. Accepted values are compared
// with the exact bytes sent and in several tests read back by choosing the page again. The audio
// capability parser is tested directly, without a page.
class TestMediaFormPages : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup() { m_h.reset(); }

    void pictureCaptureShowsAndSaves();
    void pictureCaptureKeepsWhatItCannotShow();
    void pictureCaptureRanges_data();
    void pictureCaptureRanges();
    void audioVolumes_data();
    void audioVolumes();
    void audioEncodeFromCapabilities();
    void audioCapabilityList();
    void mediaInfoShowsBothStreams();

private:
    // The adjustment changes the capability record before the page is created. Null means that the
    // log-in failed or the page did not show or is of another class.
    template <class Page>
    Page *openPage(int id, const std::function<void(DeviceCapability &)> &adjust = {})
    {
        m_handle = m_h->loginMedia(adjust);
        return m_handle > 0 ? m_h->openPage<Page>(m_handle, id) : nullptr;
    }
    // Saves through `save` and returns whether a set of `code` was sent,
    // with the one box text shown.
    bool saved(const std::function<void()> &save, int code, QString *box)
    {
        // Both records are emptied, so the set and the box found afterwards come from this save
        // alone.
        m_h->sim->clearReceived(kMedia);
        QNvrWebMessageBox::clearTestRecords();
        save();
        // Settles instead of waiting for `code`, because a refused save sends nothing and such a
        // wait could only run out.
        m_h->settle(m_handle, kMedia);
        // The last box counts; the text stays empty when the save showed none.
        const QStringList boxes = QNvrWebMessageBox::testQuestions();
        *box = boxes.isEmpty() ? QString() : boxes.last();
        return !m_h->received(kMedia, code).isEmpty();
    }
    std::unique_ptr<MediaHarness> m_h;
    int64_t m_handle = -1;
};

void TestMediaFormPages::pictureCaptureShowsAndSaves()
{
    auto *page = openPage<MD_PicCapture_Widget>(303);
    QVERIFY(page);
    m_h->screenshot("picturecapture");
    QCOMPARE(page->captureBox()->currentIndex(), 1);
    QCOMPARE(page->sourceBox()->currentIndex(), 1);
    QCOMPARE(page->qualityEdit()->text(), QString("80"));
    QCOMPARE(page->speedEdit()->text(), QString("1"));
    // Entry 0 is sent as Stream 1, as entry 1 stands for the camera's Stream 2.
    page->sourceBox()->setCurrentIndex(0);
    page->qualityEdit()->setText("95");
    QString box;
    QVERIFY(saved([&] { page->onSaveBtnClicked(); }, 526, &box));
    QCOMPARE(box, QString("Configuration successe"));
    QCOMPARE(m_h->lastSet(526),
             QByteArray("<JpegConfig\nEnable=\"1\"\nStream=\"1\"\nQuality=\"95\"\nFramerate=\"1\"\n/>"));
    // Switched off: the other controls grey out; the camera keeps the save.
    page->captureBox()->setCurrentIndex(0);
    // This switch is not saved. Choosing the page again brings back the camera's Enable 1, along
    // with the quality 95 and the source that were saved before.
    QVERIFY(!page->qualityEdit()->isEnabled() && !page->sourceBox()->isEnabled());
    QVERIFY(m_h->reselect(303));
    QCOMPARE(page->qualityEdit()->text(), QString("95"));
    QCOMPARE(page->sourceBox()->currentIndex(), 0);
    QCOMPARE(page->captureBox()->currentIndex(), 1);
}

// A stream and a switch value the lists do not offer go back as the
// camera sent them while left alone.
void TestMediaFormPages::pictureCaptureKeepsWhatItCannotShow()
{
    QByteArray answer = m_h->sim->document(kMedia, 500);
    // Guards the replacement below: if the simulated document were worded differently, nothing
    // would be replaced and the test would run on ordinary values.
    QVERIFY(answer.contains("<JpegConfig Enable=\"1\" Stream=\"2\""));
    m_h->sim->setAnswer(kMedia, 500, 0, answer.replace("<JpegConfig Enable=\"1\" Stream=\"2\"",
                                                       "<JpegConfig Enable=\"2\" Stream=\"3\""));
    auto *page = openPage<MD_PicCapture_Widget>(303);
    QVERIFY(page);
    // Enable 2 and Stream 3 have no entry of their own and both show as entry 1, so the index
    // alone could not give back what the camera sent.
    QCOMPARE(page->captureBox()->currentIndex(), 1);
    QCOMPARE(page->sourceBox()->currentIndex(), 1);
    QString box;
    QVERIFY(saved([&] { page->onSaveBtnClicked(); }, 526, &box));
    QCOMPARE(m_h->lastSet(526),
             QByteArray("<JpegConfig\nEnable=\"2\"\nStream=\"3\"\nQuality=\"80\"\nFramerate=\"1\"\n/>"));
    // Changing the source gives up only the kept stream: 3 becomes 1, while the untouched switch
    // still goes back as 2.
    page->sourceBox()->setCurrentIndex(0);
    QVERIFY(saved([&] { page->onSaveBtnClicked(); }, 526, &box));
    QVERIFY(m_h->lastSet(526).contains("Enable=\"2\"\nStream=\"1\""));
}

// The rows sit on both sides of the limits: 19 and 101 are refused where 20 and 100 pass, and
// speeds 0 and 3 where 1 and 2 pass. An empty message marks a row that must be saved.
void TestMediaFormPages::pictureCaptureRanges_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("message");
    const QString q = "The value of the image quality must be between the integers of the [20-100]";
    const QString s = "The value of the snap speed must be between the integers of [1-2]";
    QTest::newRow("quality 19") << "19" << "1" << q;
    QTest::newRow("quality 101") << "101" << "1" << q;
    QTest::newRow("quality empty") << "" << "1" << q;
    QTest::newRow("quality 20") << "20" << "2" << QString();
    QTest::newRow("quality 100") << "100" << "1" << QString();
    QTest::newRow("speed 0") << "50" << "0" << s;
    QTest::newRow("speed 3") << "50" << "3" << s;
}

void TestMediaFormPages::pictureCaptureRanges()
{
    QFETCH(QString, quality);
    QFETCH(QString, speed);
    QFETCH(QString, message);
    auto *page = openPage<MD_PicCapture_Widget>(303);
    QVERIFY(page);
    page->qualityEdit()->setText(quality);
    page->speedEdit()->setText(speed);
    QString box;
    // Checks both directions at once: a row with a message must send no 526 at all, and a row
    // without one must send it.
    QCOMPARE(saved([&] { page->onSaveBtnClicked(); }, 526, &box), message.isEmpty());
    QCOMPARE(box, message.isEmpty() ? QString("Configuration successe") : message);
}

// The limits 1 and 100 are sent, while 0, 101, an empty text and letters are refused. In "no play
// row" the same "abc" does no harm: the hidden field is neither checked nor sent, so the set has
// no Play element.
void TestMediaFormPages::audioVolumes_data()
{
    QTest::addColumn<bool>("playRow");
    QTest::addColumn<QString>("capture");
    QTest::addColumn<QString>("play");
    QTest::addColumn<QByteArray>("sent");   // empty: refused
    QTest::newRow("both") << true << "1" << "100"
                          << QByteArray("\n<Capture\nVolume=\"1\"/>\n<Play\nVolume=\"100\"/>");
    QTest::newRow("capture 0") << true << "0" << "50" << QByteArray();
    QTest::newRow("capture 101") << true << "101" << "50" << QByteArray();
    QTest::newRow("capture empty") << true << "" << "50" << QByteArray();
    QTest::newRow("play invalid") << true << "50" << "abc" << QByteArray();
    QTest::newRow("no play row") << false << "50" << "abc" << QByteArray("\n<Capture\nVolume=\"50\"/>");
}

void TestMediaFormPages::audioVolumes()
{
    QFETCH(bool, playRow);
    QFETCH(QString, capture);
    QFETCH(QString, play);
    QFETCH(QByteArray, sent);
    auto *page = openPage<MD_AudioCollect_Widget>(304, [&](DeviceCapability &c) { c.AudioCfg_V1 = playRow; });
    QVERIFY(page);
    QCOMPARE(page->captureEdit()->text(), QString("60"));
    QCOMPARE(page->playEdit()->isVisibleTo(page), playRow);
    if (playRow)
        QCOMPARE(page->playEdit()->text(), QString("70"));
    page->captureEdit()->setText(capture);
    // Filled in even when the row is hidden, so that the "no play row" case has an invalid text to
    // ignore.
    page->playEdit()->setText(play);
    QString box;
    QCOMPARE(saved([&] { page->onSaveAudioCollectBtnClicked(); }, 527, &box), !sent.isEmpty());
    if (sent.isEmpty()) {
        // Both fields share this message, so it does not tell which of them was refused.
        QCOMPARE(box, QString("The volume value must be between 1-100 integers"));
        return;
    }
    QCOMPARE(m_h->lastSet(527), sent);
    QVERIFY(m_h->reselect(304));
    QCOMPARE(page->captureEdit()->text(), capture);
}

void TestMediaFormPages::audioEncodeFromCapabilities()
{
    auto *page = openPage<MD_AudioCode_Widget>(305);
    QVERIFY(page);
    m_h->screenshot("audioencode");
    // The comparison is sensitive to order: the bit rates are expected with 64000 ahead of 32000,
    // not sorted by size.
    QCOMPARE(items(page->typeBox()), QStringList({"G711A", "G711U", "AAC"}));
    QCOMPARE(items(page->sampleRateBox()), QStringList({"8000", "16000"}));
    QCOMPARE(items(page->bitRateBox()), QStringList({"64000", "32000"}));
    QCOMPARE(page->enableBox()->currentIndex(), 1);
    QCOMPARE(page->typeBox()->currentText(), QString("G711A"));
    page->typeBox()->setCurrentText("AAC");
    page->sampleRateBox()->setCurrentText("16000");
    page->bitRateBox()->setCurrentText("32000");
    // Switched off last, after the other boxes are set. They are disabled from here on, yet their
    // values still go out with the save.
    page->enableBox()->setCurrentIndex(0);
    QVERIFY(!page->typeBox()->isEnabled());
    QString box;
    QVERIFY(saved([&] { page->onSaveBtnClicked(); }, 522, &box));
    QCOMPARE(m_h->lastSet(522), QByteArray("<Audio>\n<Encode\nEnable=\"0\"\nSampleRate=\"16000\"\nEncodeType=\"AAC\"\n"
                                           "BitRate=\"32000\"/>\n</Audio>"));
    // The camera now holds Enable 0, so the page must open with the other boxes disabled but still
    // showing the saved values.
    QVERIFY(m_h->reselect(305));
    QCOMPARE(page->enableBox()->currentIndex(), 0);
    QVERIFY(!page->bitRateBox()->isEnabled());
    QCOMPARE(page->typeBox()->currentText(), QString("AAC"));
    QCOMPARE(page->bitRateBox()->currentText(), QString("32000"));

    // A short list: each list holds the current value only.
    m_h->sim->setAnswer(kMedia, 1031, 0, "<RESPONSE_PARAM><AudioCap CapList=\"G711A\"/></RESPONSE_PARAM>");
    QVERIFY(m_h->reselect(305));
    // AAC and 16000 come from the save above. The G711A in the list has no further fields, makes
    // no complete entry and is not offered.
    QCOMPARE(items(page->typeBox()), QStringList{"AAC"});
    QCOMPARE(items(page->sampleRateBox()), QStringList{"16000"});
}

void TestMediaFormPages::audioCapabilityList()
{
    // Entries end with a semicolon and need a name and at least five fields. "x" and "T4,1,1,1"
    // are too short and ",1,1,1,1" has no name, so T1, T2 and T3 remain. The fourth field is the
    // sample rate and the fifth the bit rate: T3 gives 16 and 32, and its sixth field, 9, is
    // ignored.
    const QList<AudioCapEntry> e =
        MD_AudioCode_Widget::parseCapList("T1,0,0,8,64;x;,1,1,1,1;T4,1,1,1;T2,0,0,8,64;T3,0,0,16,32,9");
    QCOMPARE(e.size(), 3);
    QCOMPARE(e[0].name, QString("T1"));
    QCOMPARE(e[2].name, QString("T3"));
    QCOMPARE(e[2].sampleRate, 16);
    QCOMPARE(e[2].bitRate, 32);
    QString many;
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("N%1,0,0,8,64;").arg(i);
    // Of 40 valid entries 32 are kept, which is the parser's upper limit.
    QCOMPARE(MD_AudioCode_Widget::parseCapList(many).size(), 32);
}

// values() lists its twelve texts in pairs, the main stream's ahead of the sub stream's:
// resolution first, then the encode format, and so on.
void TestMediaFormPages::mediaInfoShowsBothStreams()
{
    auto *page = openPage<MD_MediaStatus_Widget>(308);
    QVERIFY(page);
    m_h->screenshot("mediainfo");
    // The media camera's main stream: H265 with H265plus set.
    QCOMPARE(page->values(), QStringList({"1920x1080", "640x360", "H265+", "H264", "CBR", "VBR", "30", "32", "4096",
                                          "512", "25", "15"}));
    // H265 with H265subplus set shows H265+ for the sub stream only.
    m_h->sim->setAnswer(kMedia, 500, 0,
                        "<MediaConfig><Video><Encode><EncodeConfig Stream=\"1\" EncodeFormat=\"H265\"/>"
                        "<EncodeConfig Stream=\"2\" EncodeFormat=\"H265\"/>"
                        "<AdvanceEncodeConfig H265plus=\"0\" H265subplus=\"1\"/></Encode></Video></MediaConfig>");
    QVERIFY(m_h->reselect(308));
    // Skips the resolution pair and takes the format pair. H265plus 0 leaves the main stream at
    // "H265"; H265subplus 1 makes the sub stream "H265+".
    QCOMPARE(page->values().mid(2, 2), QStringList({"H265", "H265+"}));
    // The new answer names no resolution, so the field must be empty and not keep the earlier
    // 1920x1080.
    QCOMPARE(page->values().first(), QString());
}

QTEST_MAIN(TestMediaFormPages)
#include "tst_e2e_mediaformpages.moc"
