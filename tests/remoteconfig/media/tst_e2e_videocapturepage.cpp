// The "Video Capture" page against the simulated media camera: the device
// model decides the rows and the settings document; the stored values are
// shown, saves (Save, slider release, Default) reach the camera and are
// kept, and the day and night commands switch it.
#include "asciitime.h"
#include "mediaharness.h"
#include "mediapages.h"
#include "mediapreview.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimeEdit>
#include <QXmlStreamReader>

using namespace mediaharness;

namespace {

// Media camera flags off: the IR-cut and the plain forms.
void noAdvanced(DeviceCapability &c)
{
    c.MEDIA_ADVANCE_CONFIG_SUPPORT = 0;
}
// Clearing the two further flags takes Rotation and the Ircut attributes out of the saved
// document; noAdvanced alone only drops the AdvacedMediaConfig part.
void plain(DeviceCapability &c)
{
    c.MEDIA_ADVANCE_CONFIG_SUPPORT = 0;
    c.ircut_setting = 0;
    c.video_rotation = 0;
}

// Returns the texts in list order, so one comparison covers the content, the order and the number
// of items.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Every attribute of a document, keyed "Element.Attribute" (the first
// element of a name wins).
QMap<QString, QString> attributes(const QByteArray &document)
{
    QMap<QString, QString> out;
    QXmlStreamReader xml(document);
    // The reader also reports its end after a parse error, so a broken document ends the loop with
    // the attributes read so far. Callers that need a complete document must check the size of the
    // map.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute &a : xml.attributes()) {
            const QString key = xml.name().toString() + QLatin1Char('.') + a.name().toString();
            if (!out.contains(key))
                out.insert(key, a.value().toString());
        }
    }
    return out;
}

// The colour is split into SaturationCb and SaturationCr and the format is given as text, unlike
// the single Saturation and the numeric TVSystem of the other forms.
const char *const kAnalogAnswer =
    "<Video><Capture VideoFormat=\"PAL\" Brightness=\"40\" SaturationCb=\"41\" SaturationCr=\"42\" "
    "Contrast=\"43\" XOffset=\"7\" YOffset=\"3\"/></Video>";

} // namespace

// Most tests open page 300 with openCapture, which fixes the device flags and the IPC type before
// the page is shown. The page fills itself from the camera's document 501, and a save goes out as
// command 524. Tests compare the widgets, the text sent and the document the simulator holds
// afterwards. The harness is rebuilt for each test and data row, so an answer must be set again in
// each test that needs it.
class TestVideoCapturePage : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup() { m_h.reset(); }

    void advancedDeviceShowsStoredValues();
    void sliderReleaseSavesAndCameraKeepsIt();
    void untouchedFieldsGoBackAsSent_data();
    void untouchedFieldsGoBackAsSent();
    void formsOfTheSettingsDocument_data();
    void formsOfTheSettingsDocument();
    void workModeRows_data();
    void workModeRows();
    void shutterListFollowsVideoFormat();
    void defaultsAdvanced();
    void analogBoard();
    void dayAndNightCommands();

private:
    // Logs in with the adjusted flags, waits for page 100 and the answer to 1030, and only then
    // selects page 300. A non-zero ipcType is set between those steps, so that it is in place when
    // the page is shown; 0 leaves the type as it is. Returns null if the login or a wait fails.
    MD_VideoCollect_Widget *openCapture(const std::function<void(DeviceCapability &)> &adjust = {},
                                        int ipcType = 0)
    {
        m_handle = m_h->loginMedia(adjust);
        if (m_handle <= 0)
            return nullptr;
        m_h->openDialog(m_handle);
        if (!m_h->waitShown(100) || !m_h->waitAnswer(m_handle, 1030))
            return nullptr;
        auto *page = qobject_cast<MD_VideoCollect_Widget *>(m_h->dialog->page(300));
        if (ipcType)
            page->setIpcType(ipcType);
        return m_h->select(300) && m_h->waitShown(300) ? page : nullptr;
    }
    // The record is cleared first, so that an earlier 524 cannot satisfy the wait. An empty result
    // means that nothing arrived in time, which makes a comparison with an expected document fail.
    QByteArray saveAndWait(MD_VideoCollect_Widget *page)
    {
        m_h->sim->clearReceived(kMedia);
        page->onSaveBtnClicked();
        return m_h->waitReceived(kMedia, 524) ? m_h->lastSet(524) : QByteArray();
    }
    std::unique_ptr<MediaHarness> m_h;
    int64_t m_handle = -1;
};

// Checks the page in three stages: the rows and values as loaded, the rows after the lists are
// changed by hand, and the live preview.
void TestVideoCapturePage::advancedDeviceShowsStoredValues()
{
    MD_VideoCollect_Widget *page = openCapture();
    QVERIFY(page);
    QVERIFY(page->isAdvancedLayout());
    QCOMPARE(page->captureForm(), MD_VideoCollect_Widget::AdvancedForm);
    QCOMPARE(page->slider_brightness->value(), 50);
    QCOMPARE(page->valueBox(page->slider_sharpness)->text(), QString("53"));
    QCOMPARE(page->cbbox_vflip->currentIndex(), 1);
    // The camera's Rotation is 90, which is the second item.
    QCOMPARE(page->cbbox_rotation->currentIndex(), 1);
    // Active is offered: passive (2) is the third item.
    QCOMPARE(page->workModeValues(), QList<int>({0, 1, 2, 3, 4}));
    QCOMPARE(page->cbbox_workmode->currentIndex(), 2);
    QVERIFY(page->isRowShown(page->cbbox_ircutdelay));
    QVERIFY(!page->isRowShown(page->btn_daymodel));
    QVERIFY(!page->isRowShown(page->cbbox_ircutluma));   // no luma control on this camera
    // Passive mode locks the night times, yet they still show the stored value.
    QVERIFY(!page->time_nightstart->isEnabled());
    QCOMPARE(page->time_nightstart->time(), QTime(18, 0));
    QCOMPARE(page->cbbox_ircutdelay->currentText(), QString("9"));
    QCOMPARE(page->cbbox_softresdelay->currentText(), QString("7"));
    // Board rows never on an advanced device.
    QVERIFY(!page->isRowShown(page->cbbox_whitebalance));
    // Advanced pane: manual exposure without the semi-auto flag.
    QCOMPARE(page->slider_aestep->value(), 3);
    QVERIFY(page->isRowShown(page->slider_daygain));
    QVERIFY(!page->chk_longestexposure->isVisibleTo(page));
    // The gain rows stay hidden in this mode; index 6, selected further down, brings them up.
    QVERIFY(!page->isRowShown(page->slider_awbrgain));    // AWB mode 1
    QVERIFY(page->isRowShown(page->slider_strenthtarget)); // DRC mode 1 from the device
    QVERIFY(page->isRowShown(page->time_drcstart));
    QVERIFY(page->isRowShown(page->slider_ratio));
    QCOMPARE(page->cbbox_starlight->currentIndex(), 1);
    QVERIFY(page->isRowShown(page->slider_defogintensity));
    QCOMPARE(page->valueBox(page->slider_defogintensity)->text(), QString("33"));
    // Filling the controls from the camera's answer must not count as a change by the user.
    QVERIFY(!page->isChanged());

    // The list handlers.
    page->cbbox_drmode->setCurrentIndex(2);
    // A combo box emits no change signal when it is given the index it already has, so the test
    // goes through 2 to arrive at 1 by a real change. After that change the start time is hidden,
    // although it was shown when the same mode was loaded from the device.
    page->cbbox_drmode->setCurrentIndex(1);
    QVERIFY(page->isRowShown(page->slider_strenthtarget));
    QVERIFY(!page->isRowShown(page->time_drcstart));
    page->cbbox_awbmode->setCurrentIndex(6);
    QVERIFY(page->isRowShown(page->slider_awbbgain));
    page->cbbox_exposuremode->setCurrentIndex(0);
    // Arriving at mode 1 through the list shows the longest exposure check box, which was hidden
    // after loading.
    page->cbbox_exposuremode->setCurrentIndex(1);
    QVERIFY(page->chk_longestexposure->isVisibleTo(page));

    // The preview plays the main stream.
    QVERIFY(page->preview()->isPlaying());
    // Playing is true as soon as the preview has started, but the width is known only once a
    // picture has been decoded, so it has to be polled.
    QTRY_VERIFY_WITH_TIMEOUT(page->preview()->frameWidth() == 640, harness::kWaitMs);
    m_h->screenshot("videocapture");
    QCOMPARE(m_h->sim->streamRequests(kMedia).last().streamCode, 0);
}

// Follows one value all the way: from the slider to its box, into the 524 text, and back into the
// slider when the page is selected again.
void TestVideoCapturePage::sliderReleaseSavesAndCameraKeepsIt()
{
    MD_VideoCollect_Widget *page = openCapture();
    QVERIFY(page);
    m_h->sim->clearReceived(kMedia);
    page->slider_brightness->setValue(77);
    QCOMPARE(page->valueBox(page->slider_brightness)->text(), QString("77"));
    QCOMPARE(m_h->received(kMedia, 524).size(), 0);   // moving only updates the box
    // setValue does not emit sliderReleased, so the end of a drag has to be signalled by hand;
    // this signal is what starts the save.
    emit page->slider_brightness->sliderReleased();
    QVERIFY(m_h->waitReceived(kMedia, 524));
    const QByteArray sent = m_h->lastSet(524);
    // The whole document goes out even though only Brightness changed: 77 replaces 50 and the
    // other values are those the camera gave. The comparison also fixes the order of the
    // attributes.
    QVERIFY2(sent.startsWith("<Video>\n<Capture\nBrightness=\"77\"\nContrast=\"51\"\nSaturation=\"52\"\n"
                             "Sharpness=\"53\"\nDayNight=\"1\"\nBackLight=\"0\"\nWhiteBalance=\"2\"\nSwitch2A=\"1\"\n"
                             "BinningSkip=\"0\"\nTVSystem=\"1\"\nHFlip=\"0\"\nVFlip=\"1\"\nRotation=\"90\"\n"
                             "XOffset=\"\"\nYOffset=\"\"\nIrcutMode=\"2\"\n"),
             sent.constData());
    // The night times are sent in passive mode too, where their edits are disabled.
    QVERIFY2(sent.contains("IrcutNightStartTime=\"18:00:00\"\nIrcutNightEndTime=\"06:00:00\"\n"
                           "IrcutDelayValue=\"9\"\nIrcutKeepColor=\"1\" />\n<AdvacedMediaConfig>\n<AEConfig\n"
                           "AEStep=\"3\"\nAETolerance=\"4\" />\n<ExposureConfig\nExposureMode=\"1\"\n"),
             sent.constData());
    QVERIFY2(sent.endsWith("<StarlightConfig\nenable=\"1\" />\n<DefogConfig\nDefogMode=\"1\"\nDefogValue=\"33\" />\n"
                           "</AdvacedMediaConfig>\n</Video>"),
             sent.constData());
    QVERIFY2(sent.contains("DRCStartTime=\"08:00:00\"\nDRCEndTime=\"20:00:00\""), sent.constData());
    QCOMPARE(asciitime::editText(page->time_drcend), QString("20:00:00"));
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QString("Configuration success"));

    // The page is selected again so that 77 is checked after the save has gone to the camera, not
    // just in the slider the test moved.
    QVERIFY(m_h->reselect(300));
    QCOMPARE(page->slider_brightness->value(), 77);
}

// A save without a change sends every field as the camera sent it, also
// the values its control cannot show; a field the user changes goes out
// as the control shows it.
void TestVideoCapturePage::untouchedFieldsGoBackAsSent_data()
{
    QTest::addColumn<QStringList>("changes");  // of the camera's answer: text, replacement, ...
    QTest::newRow("as the camera sends it") << QStringList();
    // The list holds pairs of a text and its replacement. Among the values, 24:00:00 is no valid
    // QTime, whose last second is 23:59:59, and an empty DRCEndTime is no time at all; both must
    // still come back unchanged.
    QTest::newRow("values the page cannot show")
        << QStringList{"Brightness=\"50\"", "Brightness=\"300\"", "DayNight=\"1\"", "DayNight=\"7\"",
                       "Rotation=\"90\"", "Rotation=\"180\"", "IrcutMode=\"2\"", "IrcutMode=\"9\"",
                       "IrcutNightStartTime=\"18:00:00\"", "IrcutNightStartTime=\"24:00:00\"",
                       "ExposureTime=\"40\"", "ExposureTime=\"999\"", "DRCEndTime=\"20:00:00\"",
                       "DRCEndTime=\"\"", "AEStep=\"3\"", "AEStep=\"-4\""};
}

// Alters the camera's own document before the page reads it, saves without touching anything, and
// compares each attribute that both sides have. Then it changes two controls and checks that these
// go out with new values while a neighbouring field stays as it was.
void TestVideoCapturePage::untouchedFieldsGoBackAsSent()
{
    QFETCH(QStringList, changes);
    QByteArray answer = m_h->sim->document(kMedia, 501);
    for (int i = 0; i + 1 < changes.size(); i += 2) {
        // Replacing a text that is not there does nothing and reports nothing, so without this
        // check a row could pass without testing its value.
        QVERIFY2(answer.contains(changes[i].toUtf8()), qPrintable(changes[i]));
        answer.replace(changes[i].toUtf8(), changes[i + 1].toUtf8());
    }
    m_h->sim->setAnswer(kMedia, 501, 0, answer);
    MD_VideoCollect_Widget *page = openCapture();
    QVERIFY(page);
    // The lens centre beyond the slider's range: the box shows the camera's number.
    QCOMPARE(page->valueBox(page->slider_centorx)->text(), QString("320"));
    // A slider limits its value to its range, so 320 becomes 100 here while the box beside it
    // keeps the camera's number.
    QCOMPARE(page->slider_centorx->value(), 100);

    const QMap<QString, QString> device = attributes(answer);
    const QByteArray sent = saveAndWait(page);
    const QMap<QString, QString> saved = attributes(sent);
    // The loop below passes on an empty map, so this lower bound makes sure that a real document
    // was sent.
    QVERIFY2(saved.size() >= 38, qPrintable(QString::number(saved.size())));
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        // An attribute the camera did not send has nothing to be compared with and is passed over.
        if (device.contains(it.key()))
            QVERIFY2(it.value() == device.value(it.key()),
                     qPrintable(it.key() + ": sent " + it.value() + ", camera " + device.value(it.key())));
    }
    // The camera keeps what it had.
    const QMap<QString, QString> kept = attributes(m_h->sim->document(kMedia, 501));
    // 320 and 240 must survive at the camera as well; had the slider's limited 100 been saved, it
    // would show up here.
    QCOMPARE(kept.value("LDCConfig.centorX"), QString("320"));
    QCOMPARE(kept.value("LDCConfig.centorY"), QString("240"));

    // Changed by the user: the control's value goes out.
    page->slider_centorx->triggerAction(QAbstractSlider::SliderSingleStepSub);
    page->cbbox_daynight->setCurrentIndex(0);
    const QMap<QString, QString> changed = attributes(saveAndWait(page));
    // The step down starts from the slider's 100, not from the camera's 320, so 99 goes out. The
    // vertical centre was not touched and still goes out as 240.
    QCOMPARE(changed.value("LDCConfig.centorX"), QString("99"));
    QCOMPARE(page->valueBox(page->slider_centorx)->text(), QString("99"));
    QCOMPARE(changed.value("Capture.DayNight"), QString("0"));
    QCOMPARE(changed.value("LDCConfig.centorY"), QString("240"));
}

// The plain form has neither Rotation nor the Ircut attributes, and the IR-cut form adds both but
// no AdvacedMediaConfig part. The full text is compared, so an extra, missing or moved attribute
// fails the row.
void TestVideoCapturePage::formsOfTheSettingsDocument_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << "plain"
                           << QByteArray("<Video>\n<Capture\nBrightness=\"50\"\nContrast=\"51\"\nSaturation=\"52\"\n"
                                         "Sharpness=\"53\"\nDayNight=\"1\"\nBackLight=\"0\"\nWhiteBalance=\"2\"\n"
                                         "Switch2A=\"1\"\nBinningSkip=\"0\"\nTVSystem=\"1\"\nHFlip=\"0\"\nVFlip=\"1\"\n"
                                         "XOffset=\"\"\nYOffset=\"\" />\n</Video>");
    QTest::newRow("IR-cut") << "ircut"
                            << QByteArray("<Video>\n<Capture\nBrightness=\"50\"\nContrast=\"51\"\nSaturation=\"52\"\n"
                                          "Sharpness=\"53\"\nDayNight=\"1\"\nBackLight=\"0\"\nWhiteBalance=\"2\"\n"
                                          "Switch2A=\"1\"\nBinningSkip=\"0\"\nTVSystem=\"1\"\nHFlip=\"0\"\nVFlip=\"1\"\n"
                                          "Rotation=\"90\"\nXOffset=\"\"\nYOffset=\"\"\nIrcutMode=\"2\"\n"
                                          "IrcutNightStartTime=\"18:00:00\"\nIrcutNightEndTime=\"06:00:00\"\n"
                                          "IrcutDelayValue=\"9\"\nIrcutKeepColor=\"1\" />\n</Video>");
    // An empty expectation marks the case in which the page must not send anything.
    QTest::newRow("other IPC type") << "none" << QByteArray();
}

void TestVideoCapturePage::formsOfTheSettingsDocument()
{
    QFETCH(QString, form);
    QFETCH(QByteArray, expected);
    // Only the plain row clears all three flags. The row for another type shares its flags with
    // the IR-cut row and differs by type 103 alone, so the type must be what stops the save.
    MD_VideoCollect_Widget *page =
        openCapture(form == "plain" ? plain : noAdvanced, form == "none" ? 103 : 0);
    QVERIFY(page);
    QVERIFY(!page->isAdvancedLayout());
    m_h->screenshot("videocapture_" + form);
    if (expected.isEmpty()) {
        // The image rows keep their first values and nothing is sent.
        QCOMPARE(page->slider_brightness->value(), 0);
        m_h->sim->clearReceived(kMedia);
        page->onSaveBtnClicked();
        page->onDefualtParBtnClicked();
        // Save and Default have both been tried by now; the wait gives a wrongly sent document
        // time to arrive before the count of zero.
        QVERIFY(m_h->settle(m_handle, kMedia));
        QCOMPARE(m_h->received(kMedia, 524).size(), 0);
        return;
    }
    QCOMPARE(saveAndWait(page), expected);
    // The IR-cut group follows the device flags just as the document does: it is shown for the
    // IR-cut form and hidden for the plain one.
    QCOMPARE(page->group_ircut->isVisibleTo(page), form == "ircut");
    QCOMPARE(page->isRowShown(page->cbbox_whitebalance), true);   // board rows on a normal device
}

// The night times can be edited in mode 1 only. No row expects the letter l, so the luma list must
// stay hidden in every mode on this device.
void TestVideoCapturePage::workModeRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");   // rows shown, by letter: b buttons, s soft luma, l luma, t sensitivity, d delay, r soft delay
    QTest::addColumn<bool>("nightEdits");
    QTest::newRow("active") << 0 << "" << false;
    QTest::newRow("day and night") << 1 << "" << true;
    QTest::newRow("passive") << 2 << "d" << false;
    QTest::newRow("manual") << 3 << "b" << false;
    QTest::newRow("inverse passive") << 4 << "d" << false;
    QTest::newRow("soft photosensitive") << 5 << "str" << false;
}

void TestVideoCapturePage::workModeRows()
{
    QFETCH(int, mode);
    QFETCH(QString, shown);
    QFETCH(bool, nightEdits);
    MD_VideoCollect_Widget *page = openCapture([](DeviceCapability &c) {
        // With these two flags set the mode list also offers 5, which it lacks on the camera as it
        // comes; without them the last data row would find no such mode.
        c.SoftRes_Delay_Time = 1;
        c.Soft_Photoresistance_Sensitivity = 1;
    });
    QVERIFY(page);
    QCOMPARE(page->workModeValues(), QList<int>({0, 1, 2, 3, 4, 5}));
    // The row gives a mode number, not a position, so it is looked up in the page's own list of
    // modes.
    page->cbbox_workmode->setCurrentIndex(page->workModeValues().indexOf(mode));
    const QPair<QChar, QWidget *> rows[] = {{'b', page->btn_daymodel},     {'s', page->cbbox_softluma},
                                            {'l', page->cbbox_ircutluma},  {'t', page->cbbox_softsensitivity},
                                            {'d', page->cbbox_ircutdelay}, {'r', page->cbbox_softresdelay}};
    // Hidden rows are checked as strictly as shown ones. For mode 5 with "str", the soft luma,
    // sensitivity and soft delay rows must be shown, and the buttons, the luma row and the delay
    // row must not.
    for (const auto &row : rows)
        QVERIFY2(page->isRowShown(row.second) == shown.contains(row.first), qPrintable(QString(row.first)));
    QCOMPARE(page->time_nightend->isEnabled(), nightEdits);
    // The list's mode goes out with the settings.
    QVERIFY(page->captureText().contains("IrcutMode=\"" + QByteArray::number(mode) + "\""));
}

// The camera starts with TVSystem 1, whose first real shutter time is 1/25. Switching to 0 fills
// the list anew from 1/30 and puts the selection back to the first item, so a shutter time chosen
// earlier does not survive the switch.
void TestVideoCapturePage::shutterListFollowsVideoFormat()
{
    MD_VideoCollect_Widget *page = openCapture();
    QVERIFY(page);
    QCOMPARE(page->cbbox_exposuretime->itemText(1), QString("1/25"));
    page->cbbox_tvsystem->setCurrentIndex(0);
    QCOMPARE(page->cbbox_exposuretime->itemText(1), QString("1/30"));
    QCOMPARE(page->cbbox_exposuretime->currentIndex(), 0);
    // The number sent is the item's data, not its position, so the item is found by its text:
    // 1/125 carries 14, and 14 is what the document must contain.
    const int index = page->cbbox_exposuretime->findText("1/125");
    QCOMPARE(page->cbbox_exposuretime->itemData(index).toInt(), 14);
    page->cbbox_exposuretime->setCurrentIndex(index);
    QVERIFY(page->captureText().contains("ExposureTime=\"14\""));
}

// On this page Default sends its document at once, without a Save. The test compares that text
// first and then the controls, which must have been moved to the defaults too.
void TestVideoCapturePage::defaultsAdvanced()
{
    MD_VideoCollect_Widget *page = openCapture();
    QVERIFY(page);
    // Moves the format away from its default of 1, so that the TVSystem sent and the 1/25 in the
    // list prove that Default really put it back.
    page->cbbox_tvsystem->setCurrentIndex(0);
    m_h->sim->clearReceived(kMedia);
    page->onDefualtParBtnClicked();
    QVERIFY(m_h->waitReceived(kMedia, 524));
    const QByteArray sent = m_h->lastSet(524);
    // The image values become 128 and the switches take fixed values, whatever the camera held
    // before. Unlike a save, this text has no IrcutDelayValue between the night end time and
    // IrcutKeepColor.
    QVERIFY2(sent.startsWith("<Video>\n<Capture\nBrightness=\"128\"\nContrast=\"128\"\nSaturation=\"128\"\n"
                             "Sharpness=\"128\"\nDayNight=\"1\"\nBackLight=\"128\"\nWhiteBalance=\"0\"\nSwitch2A=\"1\"\n"
                             "BinningSkip=\"0\"\nTVSystem=\"1\"\nHFlip=\"0\"\nVFlip=\"0\"\nRotation=\"0\"\n"
                             "XOffset=\"\"\nYOffset=\"\"\nIrcutMode=\"2\"\nIrcutNightStartTime=\"18:00:00\"\n"
                             "IrcutNightEndTime=\"07:00:00\"\nIrcutKeepColor=\"0\" />\n<AdvacedMediaConfig>\n"),
             sent.constData());
    // The camera had starlight on and a defog value of 33, so these zeros show that the advanced
    // part is reset along with the Capture element.
    QVERIFY2(sent.endsWith("<StarlightConfig\nenable=\"0\" />\n<DefogConfig\nDefogMode=\"0\"\nDefogValue=\"0\" />\n"
                           "</AdvacedMediaConfig>\n</Video>"),
             sent.constData());
    QVERIFY(sent.contains("<ExposureConfig\nExposureMode=\"0\"\nExposureTime=\"0\"\n"));
    // Midnight in the camera's form, whatever the locale writes.
    QVERIFY2(sent.contains("DRCStartTime=\"00:00:00\"\nDRCEndTime=\"00:00:00\""), sent.constData());
    // The controls show what went out: day and night selected, 50 Hz
    // shutter list, intensity 0, the DRC times as sent.
    QCOMPARE(page->cbbox_workmode->currentIndex(), 1);
    QCOMPARE(page->cbbox_exposuretime->itemText(1), QString("1/25"));
    QCOMPARE(page->slider_defogintensity->value(), 0);
    QCOMPARE(page->valueBox(page->slider_defogintensity)->text(), QString("0"));
    // The time is read through the same helper that the save test uses, so the check does not
    // depend on how the locale writes midnight.
    QCOMPARE(asciitime::editText(page->time_drcstart), QString("00:00:00"));
    QCOMPARE(page->valueBox(page->slider_brightness)->text(), QString("128"));
}

// Type 100 brings up a layout of its own, with the slider_n_ controls in place of the usual image
// sliders. The test checks the rows, then a save without changes, then Default.
void TestVideoCapturePage::analogBoard()
{
    const int64_t handle = m_h->loginMedia(noAdvanced);
    QVERIFY(handle > 0);
    m_h->sim->setAnswer(kMedia, 501, 0, kAnalogAnswer);
    m_handle = handle;
    m_h->openDialog(handle);
    QVERIFY(m_h->waitShown(100) && m_h->waitAnswer(handle, 1030));
    auto *page = qobject_cast<MD_VideoCollect_Widget *>(m_h->dialog->page(300));
    // The type has to be set before page 300 is selected below, since the layout and the form of
    // the document depend on it.
    page->setIpcType(100);
    QVERIFY(m_h->select(300) && m_h->waitShown(300));
    // The format list offers just the one format the camera named.
    QCOMPARE(items(page->cbbox_videoproduction), QStringList{"PAL"});
    QCOMPARE(page->slider_n_saturationcr->value(), 42);
    QCOMPARE(page->cbbox_xoffset->currentText(), QString("7"));
    QCOMPARE(page->cbbox_yoffset->count(), 9);
    QVERIFY(page->isRowShown(page->slider_n_contrast));
    QVERIFY(!page->isRowShown(page->slider_brightness));
    QVERIFY(!page->isRowShown(page->cbbox_hflip));
    QVERIFY(page->isRowShown(page->cbbox_rotation));   // the corridor row is not the switch's
    // Nothing was changed, so the values of the answer come back one for one, in the page's own
    // attribute order.
    QCOMPARE(saveAndWait(page), QByteArray("<Video>\n<Capture\nVideoFormat=\"PAL\"\nBrightness=\"40\"\n"
                                           "SaturationCb=\"41\"\nSaturationCr=\"42\"\nContrast=\"43\"\nXOffset=\"7\"\n"
                                           "YOffset=\"3\" />\n</Video>"));
    // The save above already left a 524 in the record, which would satisfy the next wait before
    // Default has sent anything.
    m_h->sim->clearReceived(kMedia);
    page->onDefualtParBtnClicked();
    QVERIFY(m_h->waitReceived(kMedia, 524));
    // Default sets the four image values to 128 and both offsets to 0, but keeps the camera's
    // video format.
    QCOMPARE(m_h->lastSet(524), QByteArray("<Video>\n<Capture\nVideoFormat=\"PAL\"\nBrightness=\"128\"\n"
                                            "SaturationCb=\"128\"\nSaturationCr=\"128\"\nContrast=\"128\"\n"
                                            "XOffset=\"0\"\nYOffset=\"0\" />\n</Video>"));
}

// The two buttons send command 1046 and not the settings document. The effect is checked at the
// camera, where DayNight in document 501 becomes 0 for night and 1 for day.
void TestVideoCapturePage::dayAndNightCommands()
{
    MD_VideoCollect_Widget *page = openCapture();
    QVERIFY(page);
    QNvrWebMessageBox::clearTestRecords();
    page->onBtnNightModelClicked();
    QVERIFY(m_h->waitReceived(kMedia, 1046));
    QCOMPARE(m_h->received(kMedia, 1046).last().text, QByteArray("<REQUEST_PARAM Mode=\"NightMode\" />"));
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration success"});
    // The camera's document may change a little after the command has arrived, so it is polled
    // rather than read once.
    QTRY_VERIFY_WITH_TIMEOUT(m_h->sim->document(kMedia, 501).contains("DayNight=\"0\""), harness::kWaitMs);
    page->onBtnDayModelClicked();
    // The record is not cleared between the two commands, so the wait asks for a second 1046;
    // waiting for one would be met by the night command.
    QVERIFY(m_h->waitReceived(kMedia, 1046, 2));
    QCOMPARE(m_h->received(kMedia, 1046).last().text, QByteArray("<REQUEST_PARAM Mode=\"DayMode\" />"));
    QTRY_VERIFY_WITH_TIMEOUT(m_h->sim->document(kMedia, 501).contains("DayNight=\"1\""), harness::kWaitMs);
}

// The test class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it; without that include the program does not link.
QTEST_MAIN(TestVideoCapturePage)
#include "tst_e2e_videocapturepage.moc"
