// The smart-analysis pages in the configuration dialog against the simulated
// smart camera: chosen in the page tree, filled from the camera's answer
// (previews playing its sub stream), Default filling without sending, and
// saves sending the exact document that the camera then keeps.
#include "al_facerec_widget.h"
#include "al_highparabola_widget.h"
#include "al_humandetection_widget.h"
#include "al_humandetregioncross_widget.h"
#include "al_humanoidalarm_widget.h"
#include "al_itemwidgetfactory.h"
#include "al_licenseplate_widget.h"
#include "al_vehicledetregioncoss_widget.h"
#include "analysisoverlay.h"
#include "asciitime.h"
#include "hrx_videoview_rmcfg.h"
#include "pushbutton.h"

#include "media/mediaharness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

namespace {

// Drives the smart-analysis pages end to end: each test logs in to a simulated camera, opens one
// page by its number in the tree, and checks the controls filled from the camera's answer. It then
// invokes the page's own save and default slots and compares the document the simulator received.
// Most tests finish by asking the camera again and reading RemoteConfigStore, which shows that the
// save was kept. The store is shared by the whole process, so it is replaced before every test,
// and each test has its own harness.
const QString kSmart = QStringLiteral("cfg-smart");
// This device also answers the linkage commands 1522 and 1523, which humanoidAlarm() and
// regionCrossWithLinkage() rely on. The other tests log in to the device above;
// regionCrossCombined() even checks that no 1522 request reaches it.
const QString kIot = QStringLiteral("cfg-iot");

// One element of the linkage document: its name, then name="value" lines.
QString linkageElement(const QString &name, const QStringList &attributes)
{
    // Lines end in a bare line feed here, and the attributes keep the order of the list, because
    // the results are compared as exact text. The face, human form and plate documents end their
    // lines in CR LF, so this helper does not fit them.
    QString text = '<' + name + '\n';
    for (const QString &a : attributes)
        text += a + '\n';
    return text + "/>\n";
}

// The eight pair attributes of four slots given as "start-end" (empty: 00:00:00 twice).
QStringList pairLines(const QStringList &slotList, bool digitlessFirst)
{
    // Slots beyond the end of the list become 00:00:00 pairs, so there are always eight lines. A
    // given entry must contain a dash, since the part after it is read without a check. With
    // "08:00:00-09:00:00" and digitlessFirst the first line is AlarmStartTime="08:00:00"; without
    // the flag its name is AlarmStartTime0. The later slots carry the digits 1 to 3 either way.
    QStringList lines;
    for (int i = 0; i < 4; ++i) {
        const QStringList se = i < slotList.size() ? slotList[i].split('-') : QStringList{"00:00:00", "00:00:00"};
        const QString n = i == 0 && digitlessFirst ? QString() : QString::number(i);
        lines << QStringLiteral("AlarmStartTime%1=\"%2\"").arg(n, se[0])
              << QStringLiteral("AlarmEndTime%1=\"%2\"").arg(n, se[1]);
    }
    return lines;
}

// Reads one table cell as the "start-end" form used in the documents. The row is the slot and the
// column the schedule it belongs to. Parts 0 and 2 of the cell hold the two times. The cell must
// have a widget, as cellWidget() gives null for one without.
QString slotText(AL_ItemWidgetFactory *item, int row, int column)
{
    QWidget *cell = item->timeSlotTable->cellWidget(row, column);
    return item->slotCellText(cell, 0) + QLatin1Char('-') + item->slotCellText(cell, 2);
}

} // namespace

// The commands come in pairs, one that reads and one that saves: 1407 and 1408 for faces, 1417 and
// 1416 for the human form, 1522 and 1523 for linkage, 1404 and 1405 for plates, 1429 and 1430 for
// the parabola page, 1402 and 1403 for region and line, 1412 and 1413 for vehicles. Note that the
// human form pair has the save number first.
class TestE2eSmartPages : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The singleton is overwritten with a fresh object, so values stored by an earlier test
        // cannot make a later check pass. Qt Test runs init() before every test function and every
        // data row, and this comes before the harness is built.
        RemoteConfigStore::instance() = RemoteConfigStore();
        m_h = std::make_unique<mediaharness::MediaHarness>();
    }
    // Qt Test calls this even when a check has failed and left the test function early, so the
    // harness goes away in that case too.
    void cleanup() { m_h.reset(); }

    void faceRecognition()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        // The number is the page's place in the tree, the template argument the widget class
        // expected there. The result is checked before use because everything after it reads
        // through the pointer.
        auto *page = m_h->openPage<AL_FaceRec_Widget>(h, 253);
        QVERIFY(page);
        AL_ItemWidgetFactory *item = page->item;
        QVERIFY(item);
        QVERIFY(item->isPreviewPlaying());
        QCOMPARE(item->enableCombo->currentIndex(), 1);
        // The control works in named levels and not in raw numbers, so a stored 60 shows as
        // "standard+" and goes back as 65 in the save below. The same level stands for the 50 that
        // Default brings.
        QCOMPARE(item->sensitivityEdit->text(), QStringLiteral("standard+"));   // 60
        QCOMPARE(item->lightAlarmCombo->currentIndex(), 1);
        QCOMPARE(item->audioAlarmCombo->currentIndex(), 0);
        QCOMPARE(item->alarmDurationEdit->text(), QStringLiteral("10"));
        QVERIFY(item->showIdentifyBoxCheck->isChecked() && item->showWarningLineCheck->isChecked());
        // Column 1 holds the analysis periods and column 3 the audio ones. Both analysis slots are
        // in use, which is why the document below counts AnalysisPeriodNum as 2, while the audio
        // column yields a count of 1.
        QCOMPARE(slotText(item, 0, 1), QStringLiteral("08:00:00-12:00:00"));
        QCOMPARE(slotText(item, 1, 1), QStringLiteral("13:30:00-18:00:00"));
        QCOMPARE(slotText(item, 0, 3), QStringLiteral("20:00:00-23:00:00"));
        QCOMPARE(page->storedPoints[1], QPoint(1400, 800));
        // Frames arrive from the stream after the page has opened, so the width is polled until it
        // becomes positive or the harness's time limit runs out. The screenshot comes after it so
        // that it shows a picture.
        QTRY_VERIFY_WITH_TIMEOUT(item->d3dView->frameWidth() > 0, harness::kWaitMs);   // the camera's picture
        m_h->screenshot(QStringLiteral("253_face"));

        // Nothing drawn: the stored rectangle goes back.
        item->audioAlarmCombo->setCurrentIndex(1);
        // The slot is called by name through the meta-object. As the page lives in the calling
        // thread, the call runs directly and the slot has returned before the next line.
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1408));
        // The whole text is compared, so the order of attributes, the CR LF line ends and the
        // comma after each period are all fixed. Coordinates are in a 1600 by 900 plane, and in
        // this document their list has no comma at its end.
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1408).last().text),
                 QStringLiteral("<HumanFaceRecognition\r\nEnable=\"1\"\r\nDetectionSens=\"65\"\r\n"
                                "AnalysisPeriodNum=\"2\"\r\nAnalysisPeriod=\"[08:00:00-12:00:00],[13:30:00-18:00:00],\"\r\n"
                                "LightAlarmEnable=\"1\"\r\nLightAlarmPeriodNum=\"1\"\r\n"
                                "LightAlarmPeriod=\"[00:00:00-23:59:59],\"\r\nAudioAlarmEnable=\"1\"\r\n"
                                "AudioAlarmPeriodNum=\"1\"\r\nAudioAlarmPeriod=\"[20:00:00-23:00:00],\"\r\n"
                                "AlarmTime=\"10\"\r\nShowFaceBox=\"1\"\r\nShowAlarmLine=\"1\"\r\n"
                                "VideoResolution=\"1600*900\"\r\nMaxCoordinateCapability=\"4\"\r\n"
                                "LineCoordinatesNum=\"2\"\r\nLineCoordinates=\"[200,100],[1400,800]\"\r\n/>\r\n"));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));

        // Default fills the controls and the full rectangle, and sends nothing.
        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        // The count stays at the one document of the first save, which shows that Default changed
        // the controls only.
        QCOMPARE(m_h->received(kSmart, 1408).size(), 1);
        QCOMPARE(item->enableCombo->currentIndex(), 0);
        QCOMPARE(item->sensitivityValue(), 65);   // the camera's default 50
        QCOMPARE(item->alarmDurationEdit->text(), QStringLiteral("10"));
        // A rectangle drawn from the lower right to the upper left.
        item->overlay()->m_faceStart = QPoint(157, 100);
        item->overlay()->m_faceEnd = QPoint(63, 40);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1408, 2));
        const QString sent = QString::fromUtf8(m_h->received(kSmart, 1408).last().text);
        QVERIFY2(sent.contains("\r\nEnable=\"0\"\r\n") && sent.contains("AudioAlarmEnable=\"0\"")
                     && sent.contains("LineCoordinates=\"[320,180],[797,450]\"\r\n"),
                 qPrintable(sent));
        QCOMPARE(item->overlay()->m_faceEnd, QPoint());   // cleared after the save

        // The camera keeps it.
        const int answers = m_h->router.count(h, 1407);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1407, answers + 1));
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        QCOMPARE(store.m_Enable_hfr, QStringLiteral("0"));
        QCOMPARE(store.m_LineCoordinates_hfr, QStringLiteral("[320,180],[797,450]"));

        // Redraw: the preview takes a new rectangle, the page falls back to the whole plane.
        item->redrawButton->click();
        QVERIFY(item->overlay()->m_faceDrawing);
        // The fallback lies one unit inside the 1600 by 900 plane, from (1,1) to (1599,899). These
        // are the corners that the plate page sends after its Default.
        QCOMPARE(page->storedPoints[0], QPoint(1, 1));
        QCOMPARE(page->storedPoints[1], QPoint(1599, 899));

        // Another page stops the preview.
        QVERIFY(m_h->select(200));
        QVERIFY(!item->isPreviewPlaying());
    }

    void faceSaveRefused()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        // The result -1 makes the camera refuse the save. The last argument limits the prepared
        // answer to one use; humanFormColumnsFollowCount() depends on the same limit to get the
        // camera's own answer on its second visit.
        m_h->sim->setAnswer(kSmart, 1408, -1, QByteArray(), 1);
        auto *page = m_h->openPage<AL_FaceRec_Widget>(h, 253);
        QVERIFY(page);
        page->item->overlay()->m_faceStart = QPoint(10, 10);
        page->item->overlay()->m_faceEnd = QPoint(20, 20);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration failure"));
        // The overlay is cleared only after a save that succeeded. Here the point must still be
        // (20,20), so that the user can save again without drawing anew.
        QCOMPARE(page->item->overlay()->m_faceEnd, QPoint(20, 20));   // the drawing stays
    }

    void humanForm_data()
    {
        // The column name must be the same as the variable name in QFETCH, which looks the value
        // up by it.
        QTest::addColumn<bool>("lightBoard");
        QTest::newRow("without light board") << false;
        QTest::newRow("with light board") << true;
    }
    void humanForm()
    {
        QFETCH(bool, lightBoard);
        // The capability is changed as part of the login, before the page is opened, because the
        // page decides by it which controls to show.
        const int64_t h = m_h->loginMedia([&](DeviceCapability &c) { c.LightBoard_DoublePWM_IPC = lightBoard; }, kSmart);
        QVERIFY(h > 0);
        auto *page = m_h->openPage<AL_HumanDetection_Widget>(h, 255);
        QVERIFY(page);
        AL_ItemWidgetFactory *item = page->item;
        QVERIFY(item);
        // isVisibleTo() asks whether the control would show if the page did, so the result does
        // not depend on the window state. The values are checked in both rows, because the hidden
        // table and combo are filled as well.
        QCOMPARE(item->timeSlotTable->isVisibleTo(page), lightBoard);
        QCOMPARE(item->lightAlarmCombo->isVisibleTo(page), lightBoard);
        QCOMPARE(item->enableCombo->currentIndex(), 1);
        QCOMPARE(item->sensitivityValue(), 65);   // 70
        // The minimum comes from the camera's own range for the light duration, "5,60", which the
        // end of this test finds in the store.
        QCOMPARE(item->lightDurationSlider->minimum(), 5);
        QCOMPARE(item->lightDurationEdit->text(), QStringLiteral("20"));
        QCOMPARE(item->audioTimesEdit->text(), QStringLiteral("3"));
        QCOMPARE(item->audioArmingCombo->currentIndex(), 1);
        QVERIFY(item->showIdentifyBoxCheck->isChecked());
        QCOMPARE(slotText(item, 0, 1), QStringLiteral("18:00:00-23:59:59"));
        QCOMPARE(slotText(item, 1, 2), QStringLiteral("19:00:00-23:00:00"));
        m_h->screenshot(lightBoard ? QStringLiteral("255_humanform") : QStringLiteral("255_humanform_bare"));

        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        QCOMPARE(m_h->received(kSmart, 1416).size(), 0);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1416));
        // The same document is expected with and without the light board, so the hidden light
        // controls are sent too. Default leaves one whole-day slot in each schedule and sets the
        // schedule modes to 0, whereas the audio combo stood at 1 before.
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1416).last().text),
                 QStringLiteral("<HumanFormDetection\r\nEnable=\"0\"\r\nShowAlarmCount=\"1\"\r\nDetectionSens=\"65\"\r\n"
                                "LightAlarmEnable=\"0\"\r\nLightduration=\"10\"\r\nLightScheduleMode=\"0\"\r\n"
                                "LightAlarmPeriodNum=\"1\"\r\nLightAlarmPeriod=\"[00:00:00-23:59:59],\"\r\n"
                                "AudioAlarmEnable=\"0\"\r\nAudioAlarmTimes=\"1\"\r\nAudioScheduleMode=\"0\"\r\n"
                                "AudioAlarmPeriodNum=\"1\"\r\nAudioAlarmPeriod=\"[00:00:00-23:59:59],\"\r\n/>\r\n"));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));

        const int answers = m_h->router.count(h, 1417);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1417, answers + 1));
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        // The fields of this page are std::string while those of the face page are QString.
        // QCOMPARE wants the same type on both sides, so the expected value is built to match the
        // field.
        QCOMPARE(store.m_Enable_sc_hfd, std::string("0"));
        QCOMPARE(store.m_AudioAlarmPeriod_sc_hfd, std::string("[00:00:00-23:59:59],"));
        // The save document does not mention this range. That it is still there after the new
        // answer shows that the camera merges a save into its settings and does not replace them.
        QCOMPARE(store.m_DefLightdurationRange_sc_hfd, std::string("5,60"));   // the rest stays
    }

    // A stored count above the slider's first maximum: the camera's range
    // comes first, so 15 of "1,20" shows and goes back as 15.
    void humanFormCountAboveFirstRange()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        // The answer has to be prepared before the page opens, since opening the page is what
        // fetches it.
        m_h->sim->setAnswer(kSmart, 1417, 0,
                            "<SmartConfig><HumanFormDetection Enable=\"1\" DetectionSens=\"70\" AudioAlarmEnable=\"1\" "
                            "AudioAlarmTimes=\"15\" DefAudioAlarmTimesRange=\"1,20\"/></SmartConfig>",
                            1);
        auto *page = m_h->openPage<AL_HumanDetection_Widget>(h, 255);
        QVERIFY(page);
        // QSlider clips a value to the range it has at that moment. If 15 were set while the
        // maximum was still lower, it would stay clipped after the range grew to 20, and the next
        // save would change the camera's setting without the user touching it.
        QCOMPARE(page->item->audioTimesSlider->maximum(), 20);
        QCOMPARE(page->item->audioTimesEdit->text(), QStringLiteral("15"));
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1416));
        QVERIFY(m_h->received(kSmart, 1416).last().text.contains("AudioAlarmTimes=\"15\""));
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));
    }

    // An answer without the detection-box count widens the two period
    // columns; the next answer with it narrows them again, and the table
    // always shows all its columns.
    void humanFormColumnsFollowCount()
    {
        const int64_t h = m_h->loginMedia([](DeviceCapability &c) { c.LightBoard_DoublePWM_IPC = 1; }, kSmart);
        QVERIFY(h > 0);
        // ShowAlarmCount is left out of this answer on purpose: without it the page hides the
        // detection-box check and gives its two period columns 230 pixels each in place of 180.
        m_h->sim->setAnswer(kSmart, 1417, 0,
                            "<SmartConfig><HumanFormDetection Enable=\"1\" LightAlarmPeriodNum=\"0\"/></SmartConfig>", 1);
        auto *page = m_h->openPage<AL_HumanDetection_Widget>(h, 255);
        QVERIFY(page);
        QTableWidget *table = page->item->timeSlotTable;
        const auto widths = [table] { return QList<int>{table->columnWidth(1), table->columnWidth(2)}; };
        // The right edge of the last column must lie within the viewport. Pending layout work is
        // settled first, because positions read before that may belong to the previous widths.
        const auto allInSight = [table] {
            mediaharness::MediaHarness::settleLayouts();
            return table->columnViewportPosition(2) + table->columnWidth(2) <= table->viewport()->width();
        };
        QVERIFY(!page->item->showIdentifyBoxCheck->isVisibleTo(page));
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the comma in the list.
        QCOMPARE(widths(), (QList<int>{230, 230}));
        QVERIFY(allInSight());

        // The prepared answer was used up by the first visit, so this one brings the camera's
        // stored settings. The table pointer from before is used again, so the page has to be
        // updated in place and not rebuilt.
        QVERIFY(m_h->reselect(255));   // the camera's own answer, with the count
        QVERIFY(page->item->showIdentifyBoxCheck->isVisibleTo(page));
        QCOMPARE(widths(), (QList<int>{180, 180}));
        QVERIFY(allInSight());
    }

    void humanoidAlarm()
    {
        const int64_t h = m_h->loginMedia({}, kIot);
        QVERIFY(h > 0);
        auto *page = m_h->openPage<AL_HumanoidAlarm_Widget>(h, 256);
        QVERIFY(page);
        AL_ItemWidgetFactory *item = page->item;
        QVERIFY(item);
        // Light, audible, IO and track columns; no push column below model type 101.
        QCOMPARE(item->timeSlotTable->columnCount(), 5);
        // A column number of -1 means that the table has no such column. The order is light 1,
        // audio 2, IO 3 and track 4, and the slot checks below address the columns by these
        // numbers.
        QCOMPARE((QList<int>{item->pushColumn, item->ioColumn, item->trackColumn}), (QList<int>{-1, 3, 4}));
        QCOMPARE(item->enableCombo->currentIndex(), 1);
        QCOMPARE(item->sensitivityValue(), 65);
        QCOMPARE(item->lightDurationEdit->text(), QStringLiteral("30"));
        QCOMPARE(item->lightArmingCombo->currentIndex(), 1);
        QCOMPARE(slotText(item, 3, 1), QStringLiteral("18:00:00-23:59:59"));
        QCOMPARE(slotText(item, 0, 2), QStringLiteral("00:00:00-23:59:59"));
        // An unused slot shows midnight twice. It is sent in that form by the linkage document,
        // which has room for four slots in each schedule whether they are used or not.
        QCOMPARE(slotText(item, 1, 2), QStringLiteral("00:00:00-00:00:00"));
        QCOMPARE(slotText(item, 0, 3), QStringLiteral("01:00:00-02:00:00"));
        QCOMPARE(slotText(item, 1, 4), QStringLiteral("10:00:00-11:00:00"));
        QVERIFY(item->trackArmingCombo->isVisibleTo(page));
        QCOMPARE(item->trackArmingCombo->currentIndex(), 1);
        QCOMPARE(item->humanoidTraceCombo->currentIndex(), 1);
        QVERIFY(item->redBlueLightCombo->isVisibleTo(page));
        m_h->screenshot(QStringLiteral("256_humanoidalarm"));

        // The count is moved from 3 to 5 so that the save differs from what the camera holds. The
        // later checks can then tell the last answer, 3, from the saved value, 5.
        item->audioTimesSlider->setValue(5);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kIot, 1523));
        // The first track slot has no digit in its attribute names, while audio and IO count from
        // 0. Light settings are in none of these elements, and the push element appears only for
        // the model type set at the end of this test.
        const QString expected =
            "<HumanAlarmConfig>\n"
            + linkageElement("TrackAlarm", QStringList{"Enable=\"1\"", "ScheduleMode=\"1\""}
                                               + pairLines({"08:00:00-09:00:00", "10:00:00-11:00:00"}, true))
            + linkageElement("AudioAlarm", QStringList{"Enable=\"1\"", "AlarmTimes=\"5\"", "ScheduleMode=\"0\""}
                                               + pairLines({"00:00:00-23:59:59"}, false))
            + linkageElement("IoAlarm", QStringList{"Enable=\"0\"", "ScheduleMode=\"1\""}
                                            + pairLines({"01:00:00-02:00:00"}, false))
            + "</HumanAlarmConfig>\n";
        QCOMPARE(QString::fromUtf8(m_h->received(kIot, 1523).last().text), expected);
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));

        // Default takes the last answer's values and whole days; it sends nothing.
        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        QCOMPARE(m_h->received(kIot, 1523).size(), 1);
        // The save sent 5, yet Default shows 3: it fills from the last answer, and the save alone
        // does not change that. Only the new request further down brings the 5 into the store.
        QCOMPARE(item->audioTimesEdit->text(), QStringLiteral("3"));
        QCOMPARE(slotText(item, 0, 1), QStringLiteral("00:00:00-23:59:59"));
        QCOMPARE(slotText(item, 1, 1), QStringLiteral("00:00:00-00:00:00"));
        QCOMPARE(slotText(item, 0, 3), QStringLiteral("00:00:00-23:59:59"));
        QCOMPARE(slotText(item, 1, 4), QStringLiteral("10:00:00-11:00:00"));   // beyond column 3: kept

        // The camera keeps the save.
        const int answers = m_h->router.count(h, 1522);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1522, answers + 1));
        QCOMPARE(RemoteConfigStore::instance().m_AlarmTimes_hac_aa, 5);

        // A model type that arrives after the build asks for a push column
        // the table lacks: its times go as empty slots.
        page->setDevMType(101);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kIot, 1523, 2));
        const QString sent = QString::fromUtf8(m_h->received(kIot, 1523).last().text);
        QVERIFY2(sent.contains(linkageElement("AlarmPushTime", QStringList{"ScheduleMode=\"1\""} + pairLines({}, true))),
                 qPrintable(sent));
        QVERIFY(sent.contains("<HumanAlarm\nEnable=\"1\"\nDetectionSens=\"65\"\nOfflinePush=\"1\"\nAlarmShow=\"1\"\n/>\n"));
    }

    void licencePlate()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        auto *page = m_h->openPage<AL_LicensePlate_Widget>(h, 254);
        QVERIFY(page);
        AL_ItemWidgetFactory *item = page->item;
        QVERIFY(item);
        QVERIFY(item->isPreviewPlaying());
        QVERIFY(!item->hasSensitivity());
        QCOMPARE(item->detectionModeCombo->currentText(), QStringLiteral("Coil mode"));
        QCOMPARE(item->audioAlarmCombo->currentIndex(), 1);
        QCOMPARE(item->strongLightSlider->maximum(), 5);
        QCOMPARE(item->strongLightEdit->text(), QStringLiteral("4"));
        QCOMPARE(slotText(item, 0, 1), QStringLiteral("06:00:00-22:00:00"));
        // This empty slot is not counted when saving: the document below has LightAlarmPeriodNum 0
        // and an empty list. The linkage document differs, as it spells out its empty slots.
        QCOMPARE(slotText(item, 0, 2), QStringLiteral("00:00:00-00:00:00"));   // no light periods
        QCOMPARE(page->storedPoints[0], QPoint(100, 300));
        m_h->screenshot(QStringLiteral("254_plate"));

        // Default: the whole picture as the rectangle, nothing sent.
        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        QCOMPARE(m_h->received(kSmart, 1405).size(), 0);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1405));
        // Default does not touch the analysis period, which is still 06:00:00 to 22:00:00 here. It
        // does set the strong light level from 4 to 3 and replaces the stored rectangle, which
        // began at (100,300).
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1405).last().text),
                 QStringLiteral("<VehicleAnalysis\r\nEnable=\"0\"\r\nVirtualLoopEnable=\"1\"\r\nAnalysisPeriodNum=\"1\"\r\n"
                                "AnalysisPeriod=\"[06:00:00-22:00:00],\"\r\nLightAlarmEnable=\"0\"\r\n"
                                "LightAlarmPeriodNum=\"0\"\r\nLightAlarmPeriod=\"\"\r\nAudioAlarmEnable=\"0\"\r\n"
                                "AudioAlarmPeriodNum=\"1\"\r\nAudioAlarmPeriod=\"[00:00:00-23:59:59],\"\r\n"
                                "AlarmTime=\"30\"\r\nShowAlarmLine=\"1\"\r\nVideoResolution=\"1600*900\"\r\n"
                                "MaxCoordinateCapability=\"4\"\r\nLineCoordinatesNum=\"2\"\r\n"
                                "LineCoordinates=\"[1,1],[1599,899]\"\r\nStrongLightSupprSens=\"3\"\r\n/>\r\n"));
        QCOMPARE(item->overlay()->m_plateEnd, QPoint());

        const int answers = m_h->router.count(h, 1404);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1404, answers + 1));
        QCOMPARE(RemoteConfigStore::instance().m_LineCoordinates_va, QStringLiteral("[1,1],[1599,899]"));
        QCOMPARE(RemoteConfigStore::instance().m_AlarmTime_va, QStringLiteral("30"));

        // The preview stops on the view it was built with, whatever the
        // render mode says by then: no frame outlives the page's record.
        renderMode = RenderModeOpenGL;
        page->stopPreview();
        QVERIFY(!item->isPreviewPlaying());
    }

    void highParabola()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        QVERIFY(m_h->waitAnswer(h, 1428));   // the algorithm list tells the page exists
        // Stored corners with a gap: the gap stands before a set corner.
        m_h->sim->setAnswer(kSmart, 1429, 0,
                            "<config algorithmId=\"HA\"><highAltitudeParabolic Enable=\"1\" DetectionSens=\"9\" "
                            "ShowTrackLine=\"1\" ShowAlarmLine=\"0\" MaxCoordinateCapability=\"4\" "
                            "LineCoordinatesNum=\"3\" VideoResolution=\"1600*900\" "
                            "LineCoordinates=\"[10,20],[0,0],[30,40],\"/></config>",
                            1);
        auto *page = m_h->openPage<AL_HighParabola_Widget>(h, 257);
        QVERIFY(page);
        // The request itself carries the algorithm's identifier, so the text of the first request
        // is checked and not only its arrival.
        QCOMPARE(m_h->received(kSmart, 1429).first().text, QByteArray("<REQUEST_PARAM\nalgorithmId=\"HA\"/>"));
        AL_ItemWidgetFactory *item = page->item;
        QVERIFY(item);
        QVERIFY(item->isPreviewPlaying());
        QCOMPARE(item->sensitivityEdit->text(), QStringLiteral("low+"));
        QVERIFY(item->showIdentifyBoxCheck->isChecked());
        QVERIFY(!item->showWarningLineCheck->isChecked());
        // The overlay takes four corners from MaxCoordinateCapability and not three from
        // LineCoordinatesNum. The gap keeps its place in the list, which is why (30,40) is found
        // at index 2 and not at 1.
        QCOMPARE(item->overlay()->m_parabolaPointCount, 4);
        QCOMPARE(page->storedPoints[2], QPoint(30, 40));
        m_h->screenshot(QStringLiteral("257_parabola"));

        // Builds the expected document from the switch lines, the corner count and the corner
        // list. The arg() calls are chained and each fills the lowest marker left, so the switch
        // lines must not contain a percent sign followed by a digit. The space before the first
        // tag is part of the text.
        const auto document = [](const char *values, int n, const char *list) {
            return QStringLiteral(" <config algorithmId=\"HA\">\n<highAltitudeParabolic\n%1\n"
                                  "VideoResolution=\"1600*900\"\nMaxCoordinateCapability=\"4\"\n"
                                  "LineCoordinatesNum=\"%2\"\nLineCoordinates=\"%3\"\n/>\n</config>")
                .arg(QString::fromLatin1(values)).arg(n).arg(QString::fromLatin1(list));
        };
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1430));
        // The count reaches up to the last corner that is set: the gap at index 1 is sent as [0,0]
        // and counted, the unset fourth corner is left out, and that makes 3. The 9 goes back
        // unchanged here, unlike the 60 on the face page.
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1430).last().text),
                 document("Enable=\"1\"\nDetectionSens=\"9\"\nShowTrackLine=\"1\"\nShowAlarmLine=\"0\"", 3,
                          "[10,20],[0,0],[30,40],"));

        // Default: the whole picture, "high", both lines; nothing sent.
        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        QCOMPARE(m_h->received(kSmart, 1430).size(), 1);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1430, 2));
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1430).last().text),
                 document("Enable=\"1\"\nDetectionSens=\"100\"\nShowTrackLine=\"1\"\nShowAlarmLine=\"1\"", 4,
                          "[1,1],[1599,1],[1599,899],[1,899],"));
        QVERIFY(item->overlay()->m_parabolaPoints[0].isNull());   // cleared after the save

        // A drawn corner is scaled from the 315 x 200 preview.
        item->overlay()->m_parabolaPoints[0] = QPoint(63, 100);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1430, 3));
        QVERIFY(QString::fromUtf8(m_h->received(kSmart, 1430).last().text)
                    .contains("LineCoordinatesNum=\"1\"\nLineCoordinates=\"[320,450],\""));

        const int answers = m_h->router.count(h, 1429);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1429, answers + 1));
        QCOMPARE(RemoteConfigStore::instance().m_LineCoordinates_c_hap, QStringLiteral("[320,450],"));
        QCOMPARE(RemoteConfigStore::instance().m_DetectionSens_c_hap, 100);
    }

    // Older cameras: both rules in one document.
    void regionCrossCombined()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        auto *page = m_h->openPage<AL_HumanDetRegionCross_Widget>(h, 252);
        QVERIFY(page);
        QCOMPARE(m_h->received(kSmart, 1522).size(), 0);
        QCOMPARE(page->tabWidget->count(), 2);
        AL_ItemWidgetFactory *region = page->regionItem;
        AL_ItemWidgetFactory *cross = page->crossItem;
        // The kind tells which set of controls the factory built: 0 here, 5 for the camera with
        // linkage and 10 on the vehicle page.
        QCOMPARE(region->kind(), 0);
        QVERIFY(region->isPreviewPlaying());
        QVERIFY(!cross->isPreviewPlaying());
        QCOMPARE(asciitime::editText(region->alarmEndEdit), QStringLiteral("20:00:00"));
        // Eight is the capability sent as MaxCoordinateCapability, the room for corners. Only four
        // of them are set, so the save below has LineCoordinatesNum 4.
        QCOMPARE(region->overlay()->m_regionPointCount, 8);
        QCOMPARE(page->regionPoints[2], QPoint(1500, 800));
        QCOMPARE(page->crossLinePoints[1], QPoint(800, 899));
        m_h->screenshot(QStringLiteral("252_region"));

        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1403));
        // The first arg() call fills the markers 1 to 9 in one pass, and the second call fills the
        // tenth with the coordinates. Marker 7 stands twice, so the count and line switches always
        // get the same value in this expectation.
        const QString rule = QStringLiteral(
            "Enable=\"%1\"\nDetectionAttr=\"0\"\nDetectionSens=\"%2\"\nLightAudioAlarmStartTime=\"%3\"\n"
            "LightAudioAlarmEndTime=\"%4\"\nLightAlarmEnable=\"%5\"\nAudioAlarmEnable=\"0\"\nAlarmTime=\"%6\"\n"
            "ShowAlarmCount=\"%7\"\nShowAlarmLine=\"%7\"\nVideoResolution=\"1600*900\"\nMaxCoordinateCapability=\"%8\"\n"
            "LineCoordinatesNum=\"%9\"\nLineCoordinates=\"%10\"\n/>\n");
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1403).last().text),
                 "<SmartConfig>\n<RegionDetection\n"
                     + rule.arg("1", "65", "08:00:00", "20:00:00", "1", "10", "1", "8", "4")
                           .arg("[100,100],[1500,100],[1500,800],[100,800],")
                     + "<CrossBoundaryDetection\n"
                     + rule.arg("0", "65", "00:00:00", "00:00:00", "0", "5", "0", "2", "2").arg("[800,0],[800,899],")
                     + "</SmartConfig>");

        // The line tab: its preview starts, Default draws the centre line.
        page->tabWidget->setCurrentIndex(page->crossTabIndex);
        // A preview starts when its tab is first shown, and the region's keeps running behind it.
        // Leaving the page therefore has two previews to stop, which the end of this test checks.
        QVERIFY(cross->isPreviewPlaying() && region->isPreviewPlaying());
        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        QCOMPARE(m_h->received(kSmart, 1403).size(), 1);
        QCOMPARE(asciitime::editText(cross->alarmEndEdit), QStringLiteral("23:59:59"));
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1403, 2));
        const QString sent = QString::fromUtf8(m_h->received(kSmart, 1403).last().text);
        // The line rule is written last, so the end of the document is enough to check it. The
        // centre line runs at x 799 over the full height, from 0 to 899.
        QVERIFY2(sent.endsWith("LineCoordinatesNum=\"2\"\nLineCoordinates=\"[799,0],[799,899],\"\n/>\n</SmartConfig>"),
                 qPrintable(sent));
        const int answers = m_h->router.count(h, 1402);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1402, answers + 1));
        QCOMPARE(RemoteConfigStore::instance().m_LineCoordinates_sc_cbd, std::string("[799,0],[799,899],"));
        QCOMPARE(RemoteConfigStore::instance().m_AlarmTime_sc_cbd, std::string("30"));
        QVERIFY(m_h->select(200));
        QVERIFY(!cross->isPreviewPlaying() && !region->isPreviewPlaying());
    }

    // Newer cameras: one rule, then its linkage.
    void regionCrossWithLinkage()
    {
        const int64_t h = m_h->loginMedia({}, kIot);
        QVERIFY(h > 0);
        auto *page = m_h->openPage<AL_HumanDetRegionCross_Widget>(h, 252);
        QVERIFY(page);
        QVERIFY(m_h->waitAnswer(h, 1522));
        AL_ItemWidgetFactory *region = page->regionItem;
        QCOMPARE(region->kind(), 5);
        QCOMPARE((QList<int>{region->pushColumn, region->ioColumn, region->trackColumn}), (QList<int>{-1, 3, 4}));
        // The table is filled from two answers: the light column from the rule, the IO and track
        // columns from the linkage. The wait above only tells that the linkage answer came in, so
        // the cell is polled until the page has put it there.
        QTRY_COMPARE_WITH_TIMEOUT(slotText(region, 1, 4), QStringLiteral("10:00:00-11:00:00"), harness::kWaitMs);
        QCOMPARE(region->lightDurationSlider->minimum(), 5);
        QCOMPARE(region->audioTimesEdit->text(), QStringLiteral("2"));
        QCOMPARE(slotText(region, 0, 1), QStringLiteral("00:00:00-23:59:59"));
        QCOMPARE(slotText(region, 0, 3), QStringLiteral("01:00:00-02:00:00"));
        QVERIFY(region->humanoidTrackCheck->isChecked());
        QVERIFY(!region->redBlueLightCheck->isChecked());
        QVERIFY(!region->alarmPushCheck->isVisibleTo(page));   // model type below 101
        m_h->screenshot(QStringLiteral("252_region_linkage"));

        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        // The linkage document goes out after the rule, so once it has arrived the 1403 document
        // can be read without a wait of its own.
        QVERIFY(m_h->waitReceived(kIot, 1523));
        QCOMPARE(QString::fromUtf8(m_h->received(kIot, 1403).last().text),
                 QStringLiteral("<SmartConfig>\n<RegionDetection\nEnable=\"0\"\nDetectionAttr=\"0\"\nDetectionSens=\"65\"\n"
                                "LightAlarmEnable=\"0\"\nLightduration=\"10\"\nLightScheduleMode=\"0\"\n"
                                "LightAlarmPeriodNum=\"1\"\nLightAlarmPeriod=\"[00:00:00-23:59:59],\"\n"
                                "AudioAlarmTimes=\"3\"\nAudioScheduleMode=\"0\"\nAudioAlarmPeriodNum=\"1\"\n"
                                "AudioAlarmPeriod=\"[00:00:00-23:59:59],\"\nAudioAlarmEnable=\"0\"\nShowAlarmCount=\"1\"\n"
                                "ShowAlarmLine=\"1\"\nVideoResolution=\"1600*900\"\nMaxCoordinateCapability=\"8\"\n"
                                "LineCoordinatesNum=\"4\"\nLineCoordinates=\"[1,1],[1599,1],[1599,899],[1,899],\"\n/>\n"
                                "</SmartConfig>"));
        // There is no audio element here, because the audio settings travel inside the rule. The
        // IO and track times are still the camera's own: Default on this page leaves them alone,
        // while on the humanoid page it sets the IO column to a whole day.
        const QString expected =
            "<HumanAlarmConfig>\n"
            + linkageElement("TrackAlarm", QStringList{"Enable=\"1\"", "ScheduleMode=\"1\""}
                                               + pairLines({"08:00:00-09:00:00", "10:00:00-11:00:00"}, true))
            + linkageElement("IoAlarm", QStringList{"Enable=\"0\"", "ScheduleMode=\"1\""}
                                            + pairLines({"01:00:00-02:00:00"}, false))
            + "</HumanAlarmConfig>\n";
        QCOMPARE(QString::fromUtf8(m_h->received(kIot, 1523).last().text), expected);
        // Two documents were sent, but the user sees one box for the whole save.
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 1);
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration successe"));

        // A refused rule stops the save: one box, no linkage.
        m_h->sim->setAnswer(kIot, 1403, -1, QByteArray(), 1);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QCOMPARE(QNvrWebMessageBox::testQuestions().size(), 2);
        QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QStringLiteral("Configuration failure"));
        QCOMPARE(m_h->received(kIot, 1523).size(), 1);
    }

    void vehicleShape()
    {
        const int64_t h = m_h->loginMedia({}, kSmart);
        QVERIFY(h > 0);
        auto *page = m_h->openPage<AL_VehicleDetRegionCoss_Widget>(h, 258);
        QVERIFY(page);
        AL_ItemWidgetFactory *region = page->regionItem;
        QCOMPARE(region->kind(), 10);
        QVERIFY(region->isPreviewPlaying());
        // "Leave" goes back as DetectionAttr 2 in the save below, where nothing on the page has
        // been changed.
        QCOMPARE(region->directionCombo->currentText(), QStringLiteral("Leave"));
        QVERIFY(region->alarmPushCheck->isChecked());
        QCOMPARE(region->pushArmingCombo->currentIndex(), 2);
        QCOMPARE(slotText(region, 3, 3), QStringLiteral("18:00:00-23:59:59"));
        QCOMPARE(page->crossLinePoints[1], QPoint(1400, 450));
        m_h->screenshot(QStringLiteral("258_vehicle"));

        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1413));
        // The push schedule travels in the same document as the rule, as a second element, so this
        // page needs no linkage command. Its four slots cover the day in steps of six hours, and
        // the first pair has no digit in its names.
        QCOMPARE(QString::fromUtf8(m_h->received(kSmart, 1413).last().text),
                 QStringLiteral("<SmartConfig>\n<VehicleRegion\nEnable=\"1\"\nDetectionAttr=\"2\"\nDetectionSens=\"65\"\n"
                                "LightAlarmEnable=\"1\"\nLightduration=\"10\"\nLightScheduleMode=\"0\"\n"
                                "LightAlarmPeriodNum=\"0\"\nLightAlarmPeriod=\"\"\nAudioAlarmTimes=\"1\"\n"
                                "AudioScheduleMode=\"0\"\nAudioAlarmPeriodNum=\"0\"\nAudioAlarmPeriod=\"\"\n"
                                "AudioAlarmEnable=\"0\"\nShowAlarmCount=\"0\"\nShowAlarmLine=\"0\"\n"
                                "VideoResolution=\"1600*900\"\nMaxCoordinateCapability=\"8\"\nLineCoordinatesNum=\"4\"\n"
                                "LineCoordinates=\"[100,100],[1500,100],[1500,800],[100,800],\"\n/>\n"
                                "<VehicleShapeAlarmPushTime\nOfflinePush=\"1\"\nScheduleMode=\"2\"\n"
                                "AlarmStartTime=\"00:00:00\"\nAlarmEndTime=\"06:00:00\"\nAlarmStartTime1=\"06:00:00\"\n"
                                "AlarmEndTime1=\"12:00:00\"\nAlarmStartTime2=\"12:00:00\"\nAlarmEndTime2=\"18:00:00\"\n"
                                "AlarmStartTime3=\"18:00:00\"\nAlarmEndTime3=\"23:59:59\"\n/>\n</SmartConfig>"));

        // The line tab's Default: the centre line, sent as drawn there.
        page->tabWidget->setCurrentIndex(page->crossTabIndex);
        QVERIFY(page->crossItem->isPreviewPlaying());
        page->metaObject()->invokeMethod(page, "onDefaultBtnClicked");
        QCOMPARE(m_h->received(kSmart, 1413).size(), 1);
        page->metaObject()->invokeMethod(page, "onSaveBtnClicked");
        QVERIFY(m_h->waitReceived(kSmart, 1413, 2));
        const QString sent = QString::fromUtf8(m_h->received(kSmart, 1413).last().text);
        QVERIFY2(sent.contains("<VehicleCrossBoundary\nEnable=\"1\"\nDetectionAttr=\"0\"\nDetectionSens=\"3\"\n")
                     && sent.contains("LineCoordinatesNum=\"2\"\nLineCoordinates=\"[799,0],[799,899],\"\n/>\n"),
                 qPrintable(sent));
        const int answers = m_h->router.count(h, 1412);
        page->getRemoteConfigCmd(h);
        QVERIFY(m_h->waitAnswer(h, 1412, answers + 1));
        // The stored line ended at (1400,450) when the page opened, so finding the centre line
        // here shows that the second save reached the camera.
        QCOMPARE(RemoteConfigStore::instance().m_LineCoordinates_sc_vcb, std::string("[799,0],[799,899],"));
    }

private:
    // Set only between init() and cleanup(), so nothing but the test functions may use it.
    std::unique_ptr<mediaharness::MediaHarness> m_h;
};

// Supplies main() with an application object, which the widgets need. The moc output has to be
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestE2eSmartPages)
#include "tst_e2e_smartpages.moc"
