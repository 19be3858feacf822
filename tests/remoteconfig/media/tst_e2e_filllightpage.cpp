// The "Light setting" page against the simulated media camera: the rows of
// each light board, the IoT switching part, and the two saves.
#include "mediaharness.h"
#include "mediapages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSlider>
#include <QTimeEdit>

using namespace mediaharness;

// Each test opens page 306 on a capability record adjusted for its case, because the record
// decides which rows and groups the page has. The light board part is saved with 1301; the IoT
// part is read with 1520 and saved with 1521, and one press of save sends both sets. The tests
// compare the sets byte for byte and then choose the page again to see what the camera kept.
class TestFillLightPage : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup() { m_h.reset(); }

    void lightBoardShowsAndSaves();
    void boardRows_data();
    void boardRows();
    void iotLightSwitch();
    void eitherRefusalReported_data();
    void eitherRefusalReported();

private:
    // The adjustment runs inside the log-in, before the page is opened. Returns null when the
    // log-in fails or the page does not show, so callers check the pointer first.
    MD_FillLight_Widget *openLight(const std::function<void(DeviceCapability &)> &adjust = {})
    {
        m_handle = m_h->loginMedia(adjust);
        return m_handle > 0 ? m_h->openPage<MD_FillLight_Widget>(m_handle, 306) : nullptr;
    }
    std::unique_ptr<MediaHarness> m_h;
    int64_t m_handle = -1;
};

void TestFillLightPage::lightBoardShowsAndSaves()
{
    MD_FillLight_Widget *page = openLight();
    QVERIFY(page);
    m_h->screenshot("filllight");
    QCOMPARE(page->typeBox()->currentText(), QString("infrared mode"));
    QCOMPARE(page->brightnessSlider()->value(), 80);
    QVERIFY(!page->iotGroup());
    // Left alone, every field goes back as the camera sent it, also the
    // control mode the list does not offer.
    m_h->sim->clearReceived(kMedia);
    // Called by name through the meta-object, which works whatever the slot's access. Page and
    // test share a thread, so the slot has run when the call returns.
    QMetaObject::invokeMethod(page, "onSaveBtnClicked");
    QVERIFY(m_h->waitReceived(kMedia, 1301));
    QCOMPARE(m_h->lastSet(1301),
             QByteArray("<LightConfig\nLightMode=\"1\"\nLightCtrl=\"2\"\nLightVal=\"80\">\n</LightConfig>"));
    page->typeBox()->setCurrentIndex(2);
    page->brightnessSlider()->setValue(30);
    // Without this the wait below would be met by the first save's 1301.
    m_h->sim->clearReceived(kMedia);
    QMetaObject::invokeMethod(page, "onSaveBtnClicked");
    QVERIFY(m_h->waitReceived(kMedia, 1301));
    QCOMPARE(m_h->lastSet(1301),
             QByteArray("<LightConfig\nLightMode=\"2\"\nLightCtrl=\"2\"\nLightVal=\"30\">\n</LightConfig>"));
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QString("Configuration successe"));
    // Choosing the page again loads it from the camera, so 30 and the white light mode are what
    // the first part of the test stored.
    QVERIFY(m_h->reselect(306));
    QCOMPARE(page->brightnessSlider()->value(), 30);
    QCOMPARE(page->typeBox()->currentText(), QString("White light mode"));
}

// The type row needs double PWM and the control row needs light control. Brightness shows with
// double PWM, or with single PWM together with control: "single" alone therefore has no row at
// all, and its group is hidden.
void TestFillLightPage::boardRows_data()
{
    QTest::addColumn<bool>("doublePwm");
    QTest::addColumn<bool>("singlePwm");
    QTest::addColumn<bool>("lightCtrl");
    QTest::addColumn<QString>("rows");   // t type, c control, b brightness; empty: no group
    QTest::newRow("double") << true << false << false << "tb";
    QTest::newRow("double with control") << true << false << true << "tcb";
    QTest::newRow("single with control") << false << true << true << "cb";
    QTest::newRow("single") << false << true << false << "";
    QTest::newRow("control only") << false << false << true << "c";
}

void TestFillLightPage::boardRows()
{
    QFETCH(bool, doublePwm);
    QFETCH(bool, singlePwm);
    QFETCH(bool, lightCtrl);
    QFETCH(QString, rows);
    MD_FillLight_Widget *page = openLight([&](DeviceCapability &c) {
        c.LightBoard_DoublePWM_IPC = doublePwm;
        c.LightBoard_SinglePWM_IPC = singlePwm;
        c.LightBoard_LightCtrl_IPC = lightCtrl;
    });
    QVERIFY(page);
    QCOMPARE(page->lightGroup()->isVisibleTo(page), !rows.isEmpty());
    // With the group hidden there are no rows left to tell apart.
    if (rows.isEmpty())
        return;
    QCOMPARE(page->isRowShown(page->typeBox()), rows.contains('t'));
    QCOMPARE(page->isRowShown(page->controlBox()), rows.contains('c'));
    QCOMPARE(page->isRowShown(page->brightnessSlider()), rows.contains('b'));
}

void TestFillLightPage::iotLightSwitch()
{
    MD_FillLight_Widget *page = openLight([](DeviceCapability &c) {
        // Double PWM is switched off so that the light board group is hidden and the IoT group
        // stands alone.
        c.LightBoard_DoublePWM_IPC = 0;
        c.iot_light_control = 1;
    });
    QVERIFY(page);
    QVERIFY(m_h->waitAnswer(m_handle, 1520));
    QVERIFY(!page->lightGroup()->isVisibleTo(page));
    QVERIFY(page->iotGroup()->isVisibleTo(page));
    // Stored "Off": no sensitivity and no time rows.
    QTRY_COMPARE_WITH_TIMEOUT(page->switchBox()->currentIndex(), 2, harness::kWaitMs);
    // The cast gives both list elements the same type, which the loop needs to deduce it. The
    // slider is checked through its parent widget, which holds the whole row.
    for (QWidget *w : {static_cast<QWidget *>(page->onTimeEdit()), page->onSensitivitySlider()->parentWidget()})
        QVERIFY(!w->isVisibleTo(page));
    // Entry 1 is the timed mode: the time rows appear, the sensitivity row stays hidden, and the
    // text built for the camera has the two times but no sensitivity.
    page->switchBox()->setCurrentIndex(1);
    QVERIFY(page->onTimeEdit()->isVisibleTo(page));
    QCOMPARE(page->onTimeEdit()->time(), QTime(18, 0));
    QVERIFY(!page->onSensitivitySlider()->parentWidget()->isVisibleTo(page));
    QCOMPARE(page->iotText(), QByteArray("<IotLightControl\nIotLightMode=\"1\"IotTimingStart=\"18:00:00\""
                                         "IotTimingEnd=\"06:00:00\"\n/>"));
    // Defaults (the device's: mode 1, sensitivities 3 and 4, capped by the sliders) add the other mode's values.
    QMetaObject::invokeMethod(page, "onDefaultBtnClicked");
    QCOMPARE(page->switchBox()->currentIndex(), 1);
    m_h->sim->clearReceived(kMedia);
    QMetaObject::invokeMethod(page, "onSaveBtnClicked");
    QVERIFY(m_h->waitReceived(kMedia, 1521));
    // The light board set is sent although its group is hidden. This count does not wait, so it
    // relies on the 1301 having arrived by the time the 1521 has.
    QCOMPARE(m_h->received(kMedia, 1301).size(), 1);
    QCOMPARE(m_h->lastSet(1521), QByteArray("<IotLightControl\nIotLightMode=\"1\"IotTimingStart=\"00:00:00\""
                                            "IotTimingEnd=\"23:59:59\"IotLightOnSensitivity=\"1\""
                                            "IotLightOffSensitivity=\"1\"\n/>"));
    // The pending defaults go with one save only.
    QVERIFY(!page->iotText().contains("IotLightOnSensitivity"));
    QVERIFY(m_h->reselect(306));
    QTRY_COMPARE_WITH_TIMEOUT(page->offTimeEdit()->time(), QTime(23, 59, 59), harness::kWaitMs);
}

void TestFillLightPage::eitherRefusalReported_data()
{
    QTest::addColumn<int>("refused");   // the set the camera refuses
    QTest::newRow("light board") << 1301;
    QTest::newRow("IoT light") << 1521;
}

// With IoT lights a save sends both sets; a refusal of either is the box's answer.
void TestFillLightPage::eitherRefusalReported()
{
    QFETCH(int, refused);
    MD_FillLight_Widget *page = openLight([](DeviceCapability &c) { c.iot_light_control = 1; });
    QVERIFY(page);
    QVERIFY(m_h->waitAnswer(m_handle, 1520));
    // The switch box may still be null just after the answer has come; the save is pressed only
    // once it exists.
    QTRY_VERIFY_WITH_TIMEOUT(page->switchBox(), harness::kWaitMs);
    m_h->sim->setAnswer(kMedia, refused, -1, QByteArray(), 1);
    m_h->sim->clearReceived(kMedia);
    QMetaObject::invokeMethod(page, "onSaveBtnClicked");
    // In the "light board" row this also proves that a refused 1301 does not keep the page from
    // sending the 1521.
    QVERIFY(m_h->waitReceived(kMedia, 1521));
    QCOMPARE(m_h->received(kMedia, 1301).size(), 1);
    // One set is refused and the other accepted, so a success reported for the accepted one must
    // not be the last box.
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QString("Configuration failure"));
}

QTEST_MAIN(TestFillLightPage)
#include "tst_e2e_filllightpage.moc"
