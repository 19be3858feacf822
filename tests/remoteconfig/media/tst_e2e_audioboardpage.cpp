// The "Audio board input" page against the simulated media camera: the IPC
// and the IoT kind of hardware configuration, read with 1201 and written
// with 1200 through the hardware call.
#include "mediaharness.h"
#include "mediapages.h"

#include <QComboBox>
#include <QLineEdit>

using namespace mediaharness;

// Each test gets a MediaHarness of its own from init(), logs in with the capability record it
// needs and opens page 700. It compares the controls with the camera's 1201 answer, then uses
// save() to get the bytes of the 1200 that reached the camera. The record and any special 1201
// answer must be in place before the page opens, since they decide the layout and the first
// values.
class TestAudioBoardPage : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup() { m_h.reset(); }

    void ipcKindShowsAndSaves();
    void ipcKindOddAnswer();
    void iotKind();

private:
    HW_Audio_Board_Input_Widget *openBoard(const std::function<void(DeviceCapability &)> &adjust = {})
    {
        m_handle = m_h->loginMedia(adjust);
        return m_handle > 0 ? m_h->openPage<HW_Audio_Board_Input_Widget>(m_handle, 700) : nullptr;
    }
    // Clears the camera's record first, so that the 1200 waited for belongs to this save. An empty
    // array means that none came, which fails the caller's comparison.
    QByteArray save(HW_Audio_Board_Input_Widget *page)
    {
        m_h->sim->clearReceived(kMedia);
        page->onSaveBtnClicked();
        return m_h->waitReceived(kMedia, 1200) ? m_h->lastSet(1200) : QByteArray();
    }
    std::unique_ptr<MediaHarness> m_h;
    int64_t m_handle = -1;
};

void TestAudioBoardPage::ipcKindShowsAndSaves()
{
    HW_Audio_Board_Input_Widget *page = openBoard();
    QVERIFY(page);
    m_h->screenshot("audioboard");
    QVERIFY(page->isIpcLayout());
    QCOMPARE(page->audioInputBox()->currentText(), QString("Line-In"));
    QCOMPARE(page->switchBox()->currentIndex(), 1);
    QCOMPARE(page->typeBox()->currentText(), QString("DQS white light board"));
    QCOMPARE(page->brightnessEdit()->text(), QString("70"));
    // Entry 6 is "No light board" and goes out as LightMode 255: the number sent is not the list
    // index.
    page->typeBox()->setCurrentIndex(6);
    page->brightnessEdit()->setText("40");
    QCOMPARE(save(page), QByteArray("<HardwareConfig\r\nAudioInMode=\"1\"\r\nLightSwitch=\"1\"\r\nLightMode=\"255\"\r\n"
                                    "LightVal=\"40\"\r\n/>"));
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QString("Configuration successe"));
    QVERIFY(m_h->reselect(700));
    QCOMPARE(page->typeBox()->currentText(), QString("No light board"));
    QCOMPARE(page->brightnessEdit()->text(), QString("40"));
}

void TestAudioBoardPage::ipcKindOddAnswer()
{
    // openBoard() logs in and opens the page in one go; here the 1201 answer has to be changed
    // between the two steps.
    const int64_t handle = m_h->loginMedia();
    QVERIFY(handle > 0);
    m_handle = handle;
    m_h->sim->setAnswer(kMedia, 1201, 0, "<HardwareConfig AudioInputType=\"5\" LightSwitch=\"0\" LightMode=\"3\"/>");
    auto *page = m_h->openPage<HW_Audio_Board_Input_Widget>(handle, 700);
    QVERIFY(page);
    QCOMPARE(page->audioInputBox()->currentIndex(), -1);
    QVERIFY(!page->brightnessEdit()->isEnabled());
    // The answer had no LightVal and the brightness field is disabled, so the set must not carry
    // one either.
    QCOMPARE(save(page), QByteArray("<HardwareConfig\r\nAudioInMode=\"-1\"\r\nLightSwitch=\"0\"\r\nLightMode=\"3\"\r\n/>"));
}

void TestAudioBoardPage::iotKind()
{
    const int64_t handle = m_h->loginMedia([](DeviceCapability &c) { c.HWCFG_INFO_IOT = 1; });
    QVERIFY(handle > 0);
    m_handle = handle;
    m_h->sim->setAnswer(kMedia, 1201, 0,
                        "<HardwareConfig AudioInputType=\"1\" LightMode=\"3\" SupportLightMode=\"1,7,3\"/>");
    auto *page = m_h->openPage<HW_Audio_Board_Input_Widget>(handle, 700);
    QVERIFY(page);
    QVERIFY(!page->isIpcLayout());
    // Three supported values give two entries, the current mode 3 among them.
    QCOMPARE(page->typeBox()->count(), 2);
    QCOMPARE(page->typeBox()->itemText(0), QString("Normal infraredlight"));
    QCOMPARE(page->typeBox()->currentText(), QString("PWM Infrared Light Board"));
    QVERIFY(!page->audioInputBox()->isVisibleTo(page));
    QCOMPARE(save(page), QByteArray("<IOT_HardwareConfig\r\nLightMode=\"3\"\r\n/>"));
}

QTEST_MAIN(TestAudioBoardPage)
#include "tst_e2e_audioboardpage.moc"
