// The stream page's capability choices, the preview page's answer reading,
// and the channel copy dialog's boxes, on the offscreen platform without a
// device (answers handed in as the window hands them).
#include "cnvrconfig.h"
#include "devinfo.h"
#include "editchannelnamedlg.h"
#include "qsyscnfchannelsel.h"
#include "qsyscnfperipheralsetting.h"
#include "qsyscnfpreviewsetting.h"
#include "qsyscnfrecordplan.h"
#include "qsyscnfstreamsetting.h"
#include "qnvrwebmessagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// Each entry reads resolution, format, stream (0 main, 1 sub), preset, lowest and highest bit
// rate, then preset, lowest and highest frame rate. The 1920*1080 H.265 entry thus offers 256 to
// 6144 with 2048 preset, and rates 1 to 25 with 20 preset. The tests lean on the order: the
// 1280*720 and 352*288 entries come last in their streams, and the entries the default button
// picks end in 1.
const char kCapabilities[] =
    "<ChannelInfo>ChannelId=\"0\";<VideoCap CapList=\""
    "1920*1080,H.264,0,4096,512,8192,25,1,25,0,1;"
    "1920*1080,H.265,0,2048,256,6144,20,1,25,0,0;"
    "1280*720,H.264,0,2048,128,4096,30,1,30,0,0;"
    "704*576,H.264,1,512,64,2048,15,1,25,0,1;"
    "352*288,H.264,1,256,32,1024,10,5,15,0,0\" /><AudioCap CapList=\"G711A\" /></ChannelInfo>";

// Looks a widget up by object name and type through all levels below the parent. A missing name or
// another widget type ends the whole test program through qFatal, so callers use the result
// without a null check.
template <class T> T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Gives the texts in box order, so comparing with a list checks order and duplicates as well as
// content.
QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Qt Test calls init and cleanup around every test slot, so each test gets its own window and no
// page state passes from one to the next. Answers go straight into the pages' parse functions, and
// the results are read back from the named widgets. The copy dialog tests build their dialogs on
// the stack and leave the window alone.
class TestGuiChannelPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void capabilitiesFillTheChoices();
    void choicesFollowFormatAndResolution();
    void capabilityAnswerErrors();
    void defaultFromEntriesAndBestParameters();
    void overlayAnswerFillsForm();
    void channelSelectorBoxes();
    void channelSelectorOver64Channels();
    void channelSelectorMarksChannelNames();
    void recordPlanIsAFormOnly();
    void diskListAndPolicyAnswers();

private:
    // Cleanup deletes just this widget and counts on it to take the window along, so m_window is
    // not deleted separately and is stale until the next init.
    QWidget *m_owner = nullptr;
    CNVRConfig *m_window = nullptr;
    // The page belongs to the window, so the pointer is good until cleanup.
    QSysCnfStreamSetting *stream() const { return m_window->pageAs<QSysCnfStreamSetting>(NvrPageStream); }
};

void TestGuiChannelPages::init()
{
    m_owner = new QWidget;
    m_window = new CNVRConfig(m_owner);
    // The pages start laid out but with no device bound, a state that diskListAndPolicyAnswers
    // relies on for its first check.
    m_window->layoutUi();
}

void TestGuiChannelPages::cleanup()
{
    delete m_owner;
}

void TestGuiChannelPages::capabilitiesFillTheChoices()
{
    QSysCnfStreamSetting *page = stream();
    // Before an answer arrives the label shows a range of the page's own, which appears in none of
    // the entries.
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("[200~8000]"));
    QCOMPARE(page->parseEncodeCapability(kCapabilities), 0);
    // Three main entries give two formats: H.264 occurs twice and is listed once, in the order of
    // first appearance. The sub entries go to the sub boxes alone.
    QCOMPARE(items(child<QComboBox>(page, "m_cbxMainEncodeFormat")), QStringList({"H.264", "H.265"}));
    QCOMPARE(items(child<QComboBox>(page, "m_cbxMainResolution")), QStringList({"1920*1080", "1280*720"}));
    QCOMPARE(items(child<QComboBox>(page, "m_cbxSubResolution")), QStringList({"704*576", "352*288"}));
    // The last entry of each stream sets the frame rates, label and limits.
    QCOMPARE(items(child<QComboBox>(page, "m_cbxMainFrameRate")).size(), 30);
    // The last sub entry allows 5 to 15, so the list starts at 5. The last main entry allows 1 to
    // 30, which makes the 30 items checked before.
    QCOMPARE(items(child<QComboBox>(page, "m_cbxSubFrameRate")).first(), QString("5"));
    // Both labels are compared as exact text, and the main one has another bracket style than the
    // sub one here. A change of wording on the page has to be followed in these strings.
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("(128-4096)"));
    QCOMPARE(child<QLabel>(page, "m_labelSubBitRateInfo")->text(), QString("[32~1024]"));
    // The limits are also kept as numbers beside the label texts, and both must come from the same
    // entry.
    QCOMPARE(page->capabilities().mainBitRateMin, 128);
    QCOMPARE(page->capabilities().subBitRateMax, 1024);
    // An empty list changes nothing.
    QCOMPARE(page->parseEncodeCapability("<ChannelInfo>ChannelId=\"0\";<VideoCap CapList=\"\" /></ChannelInfo>"), 0);
    QCOMPARE(items(child<QComboBox>(page, "m_cbxMainEncodeFormat")).size(), 2);
}

void TestGuiChannelPages::choicesFollowFormatAndResolution()
{
    QSysCnfStreamSetting *page = stream();
    page->parseEncodeCapability(kCapabilities);
    auto *format = child<QComboBox>(page, "m_cbxMainEncodeFormat");
    auto *resolution = child<QComboBox>(page, "m_cbxMainResolution");
    auto *rates = child<QComboBox>(page, "m_cbxMainFrameRate");
    // Choosing a format looks up the entry for that format and the selected resolution, here H.265
    // at 1920*1080. It brings the range 256 to 6144, the rates 1 to 25 and the preset rate 20.
    format->setCurrentText("H.265");
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("[256~6144]"));
    QCOMPARE(rates->count(), 25);
    QCOMPARE(rates->currentText(), QString("20"));
    QCOMPARE(page->capabilities().mainBitRateMax, 6144);
    // No entry for H.265 at 720p: label, limits and rates stay.
    resolution->setCurrentText("1280*720");
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("[256~6144]"));
    QCOMPARE(page->capabilities().mainBitRateMax, 6144);
    QCOMPARE(rates->count(), 25);
    // Back on H.264 the resolution is still 1280*720, a pair that has an entry again, so its lower
    // limit 128 and preset rate 30 arrive.
    format->setCurrentText("H.264");
    QCOMPARE(page->capabilities().mainBitRateMin, 128);
    QCOMPARE(rates->currentText(), QString("30"));
}

void TestGuiChannelPages::capabilityAnswerErrors()
{
    QSysCnfStreamSetting *page = stream();
    // A wrong root, text that is not XML and a null pointer give -1. The right root with nothing
    // in it gives -2, so the two kinds of failure can be told apart.
    QCOMPARE(page->parseEncodeCapability("<Other/>"), -1);
    QCOMPARE(page->parseEncodeCapability("<ChannelInfo></ChannelInfo>"), -2);
    QCOMPARE(page->parseEncodeCapability("not xml"), -1);
    QCOMPARE(page->parseEncodeCapability(nullptr), -1);
    // The format box is empty in a fresh window, and none of the four failed answers may put
    // anything into it.
    QCOMPARE(child<QComboBox>(page, "m_cbxMainEncodeFormat")->count(), 0);
}

void TestGuiChannelPages::defaultFromEntriesAndBestParameters()
{
    QSysCnfStreamSetting *page = stream();
    page->parseEncodeCapability(kCapabilities);
    auto *bitRate = child<QLineEdit>(page, "m_lineEditMainBitRate");
    auto *initquant = child<QLineEdit>(page, "m_lineEditMainInitquant");
    // Moves the form away from the default entry first; otherwise the check for 1920*1080 after
    // the click would pass even if the button did nothing.
    child<QComboBox>(page, "m_cbxMainResolution")->setCurrentText("1280*720");
    // The capability entries carry no value for this field, so the default button must leave the
    // typed 77 alone.
    initquant->setText("77");
    auto *defaults = child<QPushButton>(page, "m_btnDefault");
    defaults->click();
    QCOMPARE(child<QComboBox>(page, "m_cbxMainResolution")->currentText(), QString("1920*1080"));
    QCOMPARE(bitRate->text(), QString("4096"));
    QCOMPARE(initquant->text(), QString("77"));
    // The button writes the range with a unit and round brackets, unlike the labels written while
    // parsing or choosing. The numbers come from the 1920*1080 H.264 and 704*576 entries, as do
    // the bit rates 4096 and 512.
    QCOMPARE(child<QLabel>(page, "m_labelMainBitRateInfo")->text(), QString("(512-8192)kbps"));
    QCOMPARE(child<QLabel>(page, "m_labelSubBitRateInfo")->text(), QString("(64-2048)kbps"));
    QCOMPARE(child<QLineEdit>(page, "m_lineEditSubBitRate")->text(), QString("512"));

    // Best parameters win; entries without seven fields are skipped.
    page->parseEncodeCapability("<ChannelInfo>ChannelId=\"0\";<VideoBestParameter CapList=\""
                                "1,H.264,352*288,VBR,40,300,12;0,H.265,1920*1080,CBR,60,3000\" /></ChannelInfo>");
    // The first best entry has seven fields: stream 1, H.264, 352*288, VBR, 40, 300, 12. It fills
    // the sub stream, with 40 as the initquant value and 12 as the frame rate. The answer has no
    // capability list, so the boxes still hold the earlier choices to select from.
    defaults->click();
    QCOMPARE(child<QComboBox>(page, "m_cbxSubResolution")->currentText(), QString("352*288"));
    QCOMPARE(child<QComboBox>(page, "m_cbxSubBitrateControl")->currentText(), QString("VBR"));
    QCOMPARE(child<QLineEdit>(page, "m_lineEditSubInitquant")->text(), QString("40"));
    QCOMPARE(child<QComboBox>(page, "m_cbxSubFrameRate")->currentText(), QString("12"));
    // The second best entry has six fields and names H.265 for the main stream. H.264 staying
    // selected shows that it was skipped as a whole.
    QCOMPARE(child<QComboBox>(page, "m_cbxMainEncodeFormat")->currentText(), QString("H.264"));
}

void TestGuiChannelPages::overlayAnswerFillsForm()
{
    auto *page = m_window->pageAs<QSysCnfPreviewSetting>(NvrPagePreview);
    DRV_DEV_INFO nvr;
    nvr.reset();
    nvr.channelCount = 4;
    // The channel is counted from 1 here while ChannelId in the answer counts from 0, so channel 2
    // is the overlay with ChannelId 1. ChannelId 9 lies beyond the four channels.
    page->setDeviceChannel(&nvr, 2);
    // "大门" in GBK; a format and a position pair outside the lists keep the form's.
    // Channel 1's overlay fills its record only: channel 2 is shown.
    const QString format = child<QComboBox>(page, "m_cbxTimeFormat")->currentText();
    page->parseOverlay("<Overlay ChannelId=\"0\" Enable=\"0\" Transparency=\"1\"><TimeOverlay PosX=\"1\" PosY=\"1\" "
                       "Format=\"hh:mm:ss dd/mm/yyyy\" WeekDisplayEn=\"0\"/><TitleOverlay PosX=\"0\" PosY=\"0\" "
                       "OsdTitle=\"\" DefaultOsdTitle=\"CH1\"/></Overlay>"
                       "<Overlay ChannelId=\"1\" Enable=\"1\" Transparency=\"3\"><TimeOverlay PosX=\"2\" PosY=\"0\" "
                       "Format=\"dd.mm.yyyy\" WeekDisplayEn=\"1\"/><TitleOverlay PosX=\"0\" PosY=\"1\" "
                       "OsdTitle=\"b4f3c3c5\" DefaultOsdTitle=\"CH2\"/></Overlay>"
                       "<Overlay ChannelId=\"9\" Enable=\"0\"/>");
    QCOMPARE(child<QComboBox>(page, "m_cbxOsdDisplay")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(page, "m_cbxOverlyingInfo")->currentIndex(), 3);
    // PosX 2 with PosY 0 matches no item of the position box, so the box stays at its first item,
    // though the record below does take the 2.
    QCOMPARE(child<QComboBox>(page, "m_cbxTimePosition")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(page, "m_cbxTimeFormat")->currentText(), format);
    QVERIFY(child<QCheckBox>(page, "m_ShowWeekChkBox")->isChecked());
    // OsdTitle travels as hex digits of the GBK bytes: b4f3 and c3c5 become two characters,
    // compared here as UTF-8.
    QCOMPARE(child<QLineEdit>(page, "m_lineEditChannelName")->text(), QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8"));
    QCOMPARE(child<QComboBox>(page, "m_cbxTitlePosition")->currentIndex(), 1);
    QVERIFY(child<QComboBox>(page, "m_cbxTitlePosition")->isEnabled());
    // The map is keyed by the channel counted from 0 and holds pointers to the page's records; the
    // test deletes none of them.
    QMap<int, PreviewOsdInfo *> records;
    page->getChannelMap(records);
    QCOMPARE(records.value(1)->timePosX, 2);
    QCOMPARE(records.value(0)->timePosX, 1);
    // The record keeps the hex text as it came; decoding is done for the line edit.
    QCOMPARE(QByteArray(records.value(1)->osdTitle), QByteArray("b4f3c3c5"));
    // Default: title bottom right, time top left, the default title; the week box stays.
    child<QPushButton>(page, "m_btnDefault")->click();
    QCOMPARE(child<QComboBox>(page, "m_cbxTitlePosition")->currentIndex(), 3);
    QCOMPARE(child<QComboBox>(page, "m_cbxTimePosition")->currentIndex(), 0);
    // DefaultOsdTitle is plain text, unlike the hex of OsdTitle, and is taken from the shown
    // channel, so CH2 and not CH1.
    QCOMPARE(child<QLineEdit>(page, "m_lineEditChannelName")->text(), QString("CH2"));
    QVERIFY(child<QCheckBox>(page, "m_ShowWeekChkBox")->isChecked());
}

void TestGuiChannelPages::channelSelectorBoxes()
{
    QSysCnfChannelSel dialog(nullptr);
    // Eight channels with index 2 as the current one, counted from 0. All 64 boxes exist whatever
    // the count; those from index 8 on are hidden.
    dialog.setChannelCount(8, 2);
    for (int i = 0; i < 64; ++i) {
        QCOMPARE(dialog.channelBox(i)->isVisibleTo(&dialog), i < 8);
        QCOMPARE(dialog.channelBox(i)->isChecked(), i == 2);
    }
    QVERIFY(!dialog.selectAllBox()->isChecked());
    // A row holds 16 boxes, 30 pixels apart, with one step left free after the first eight. Index
    // 8 therefore sits nine steps in, at x 350, and index 16 starts the second row 40 pixels
    // lower.
    QCOMPARE(dialog.channelBox(8)->geometry().topLeft(), QPoint(80 + 30 * 9, 50));
    QCOMPARE(dialog.channelBox(16)->geometry().topLeft(), QPoint(80, 90));
    dialog.show();
    // Box 2 is ticked already and a click would clear it, so it is left out. The select-all box
    // must follow by itself, and not before the last of the eight is ticked.
    for (int i = 0; i < 8; ++i) {
        if (i != 2)
            QTest::mouseClick(dialog.channelBox(i), Qt::LeftButton);
        QCOMPARE(dialog.selectAllBox()->isChecked(), i == 7);
    }
    QTest::mouseClick(dialog.channelBox(5), Qt::LeftButton);
    QVERIFY(!dialog.selectAllBox()->isChecked());
    // With one box cleared, a click on select-all ticks the missing one; the next click clears the
    // boxes.
    QTest::mouseClick(dialog.selectAllBox(), Qt::LeftButton);
    QVERIFY(dialog.channelBox(5)->isChecked());
    QTest::mouseClick(dialog.selectAllBox(), Qt::LeftButton);
    QVERIFY(!dialog.channelBox(0)->isChecked() && !dialog.channelBox(7)->isChecked());
    // A current channel outside the count ticks nothing; reopening starts afresh.
    dialog.setChannelCount(8, 9);
    for (int i = 0; i < 8; ++i)
        QVERIFY(!dialog.channelBox(i)->isChecked());
    child<QPushButton>(&dialog, "m_OKBtn")->click();
    QVERIFY(!dialog.isVisible());
}

void TestGuiChannelPages::channelSelectorOver64Channels()
{
    QSysCnfChannelSel dialog(nullptr);
    dialog.setCopyType(CopyStreamAll);
    // Both the count 100 and the current channel 70 go beyond the 64 boxes. The dialog shows all
    // it has, and asking for box 64 gives null.
    dialog.setChannelCount(100, 70);
    dialog.show();
    QVERIFY(dialog.channelBox(63)->isVisibleTo(&dialog));
    QVERIFY(!dialog.channelBox(64));
    QTest::mouseClick(dialog.selectAllBox(), Qt::LeftButton);
    QVERIFY(dialog.channelBox(63)->isChecked());
    // The first click clears box 10, the second ticks it again. Select-all coming back shows that
    // it is judged over the 64 boxes and not over 100 channels.
    QTest::mouseClick(dialog.channelBox(10), Qt::LeftButton);
    QTest::mouseClick(dialog.channelBox(10), Qt::LeftButton);
    QVERIFY(dialog.selectAllBox()->isChecked());
    child<QPushButton>(&dialog, "m_CancelBtn")->click();
    QVERIFY(!dialog.isVisible());
}

void TestGuiChannelPages::channelSelectorMarksChannelNames()
{
    // The window installs the selector for NVR channel management.
    DRV_DEV_INFO nvr;
    nvr.reset();
    nvr.channelCount = 6;
    nvr.loginHandle = -1;       // nothing reaches a device
    EditChannelNameDlg names;
    // The name dialog hands its selector out as a more general type, so the cast is needed to
    // reach the boxes. It gives null if another kind of selector is installed.
    auto *dialog = dynamic_cast<QSysCnfChannelSel *>(names.channelSelector());
    QVERIFY(dialog);
    // The channel counts from 0 here: index 1 is the source and comes up ticked, and with six
    // channels box 6 is the first hidden one.
    names.setNvr(&nvr, 1);
    child<QPushButton>(&names, "m_btnChannelNameCopy")->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->copyType(), int(CopyChannelName));
    QVERIFY(dialog->channelBox(1)->isChecked());
    QVERIFY(!dialog->channelBox(6)->isVisibleTo(dialog));
    QTest::mouseClick(dialog->channelBox(4), Qt::LeftButton);
    child<QPushButton>(dialog, "m_OKBtn")->click();
    QMap<int, ChannelOsdInfo *> records;
    names.getChannelMap(records);
    // OK marks the source channel along with the chosen target 4, while channel 3, left unticked,
    // stays 0.
    QCOMPARE(records.value(1)->copyName, 1);
    QCOMPARE(records.value(4)->copyName, 1);
    QCOMPARE(records.value(3)->copyName, 0);
    // Cancel leaves the channel-name dialog's marks alone.
    child<QPushButton>(&names, "m_btnChannelNameCopy")->click();
    child<QPushButton>(dialog, "m_CancelBtn")->click();
    // The map was filled before the dialog was opened again, so this reads the same record objects
    // and shows that Cancel did not reset them.
    QCOMPARE(records.value(4)->copyName, 1);
}

void TestGuiChannelPages::recordPlanIsAFormOnly()
{
    auto *page = m_window->pageAs<QSysCnfRecordPlan>(NvrPageRecordPlan);
    QVERIFY(page);
    auto *channel = child<QComboBox>(page, "m_cbxIPChannel");
    // No device is bound, so the 12 channels come from the page itself.
    QCOMPARE(channel->count(), 12);
    QVERIFY(page->channelBox(0)->isChecked());
    QCOMPARE(page->channelBox(47)->text(), QString("48"));
    // Rows hold 16 boxes, 37 pixels apart across and 26 down. Index 17 is the second box of the
    // second row, at 87,314.
    QCOMPARE(page->channelBox(17)->geometry().topLeft(), QPoint(50 + 37, 288 + 26));
    // Neither picking a channel nor clicking the all-channels box ticks the channel boxes.
    channel->setCurrentIndex(5);
    child<QCheckBox>(page, "m_checkBoxAllChannel")->click();
    QVERIFY(!page->channelBox(5)->isChecked());
    QVERIFY(!page->channelBox(1)->isChecked());
    // Save is placed from the right edge of box 15, the last of the first row, so changing the box
    // spacing moves the button too.
    QCOMPARE(child<QPushButton>(page, "m_btnSave")->geometry().topLeft(),
             QPoint(page->channelBox(15)->geometry().right() - 75, 381));
}

void TestGuiChannelPages::diskListAndPolicyAnswers()
{
    auto *page = m_window->pageAs<QSysCnfPeripheralSetting>(NvrPageDisk);
    auto *table = child<QTableWidget>(page, "m_TableWidget");
    const char list[] = "<R><D DevIndex=\"5\" DevName=\"/dev/sd-2\" Used=\"10\" Total=\"2048\" Status=\"0\" VerifyMark=\"1\"/>"
                        "<D DevIndex=\"6\" DevName=\"sata\" Used=\"0\" Total=\"1024\" Status=\"3\" VerifyMark=\"2\"/>"
                        "<D DevIndex=\"7\" DevName=\"x-10\" Used=\"0\" Total=\"0\" Status=\"0\" VerifyMark=\"3\"/>"
                        "<D DevIndex=\"8\" DevName=\"x-12\" Used=\"0\" Total=\"10\" Status=\"9\"/>"
                        "<D DevIndex=\"9\" DevName=\"x-10\" Used=\"1\" Total=\"10\" Status=\"8\" VerifyMark=\"4\"/></R>";
    // Without a bound device an answer is ignored.
    page->parseDiskList(list);
    QCOMPARE(table->rowCount(), 0);
    DRV_DEV_INFO nvr;
    nvr.reset();
    nvr.loginHandle = -1;
    // Binding the device comes before the second parse, because the same answer was dropped
    // without one. The handle -1 stands for a device that is not logged in.
    m_window->setDevice(&nvr, 1);
    page->parseDiskList(list);
    // No capacity: not shown; no verification mark: never listed (a format
    // must not carry another disk's values). Sorted as text.
    QCOMPARE(table->rowCount(), 3);
    // A number ending the device name becomes the disk number, and the name without one shows as
    // HDD1. Text order puts HDD10 before HDD2.
    QCOMPARE(table->item(0, 0)->text(), QString("HDD1"));
    // Total counts megabytes: 1024 shows as 1.0GB.
    QCOMPARE(table->item(0, 2)->text(), QString("1.0GB"));
    QCOMPARE(table->item(0, 3)->text(), QString("Caveat"));
    QCOMPARE(table->item(1, 0)->text(), QString("HDD10"));
    QCOMPARE(table->item(1, 3)->text(), QString("Formation Failed"));
    QCOMPARE(table->item(2, 0)->text(), QString("HDD2"));
    QCOMPARE(table->item(2, 2)->text(), QString("2.0GB"));
    QVERIFY(!page->isPolling());

    auto *policy = child<QComboBox>(page, "m_cbxHardDiskFull");
    // The set 0,2 offers two policies by number, and StoragePolicy then selects among them.
    page->parseStrategyConfig("<StrategyConfig StorageCapSet=\"0,2\" StoragePolicy=\"2\"/>");
    QCOMPARE(items(policy), QStringList({"Cover", "Smart Coverage"}));
    QCOMPARE(policy->currentText(), QString("Smart Coverage"));
    // Without a set the box returns to Cover and Stop Record instead of keeping the previous
    // choices. Policy 3 has no name, so it is added and selected as its number.
    page->parseStrategyConfig("<StrategyConfig StoragePolicy=\"3\"/>");
    QCOMPARE(items(policy), QStringList({"Cover", "Stop Record", "3"}));
    QCOMPARE(policy->currentText(), QString("3"));
    // A policy before the offered set is overruled by it; a root with children is ignored.
    page->parseStrategyConfig("<StrategyConfig StoragePolicy=\"1\" StorageCapSet=\"0\"/>");
    QCOMPARE(items(policy), QStringList({"Cover"}));
    // If this answer were read, the box would offer Stop Record; Cover staying shows that it was
    // dropped.
    page->parseStrategyConfig("<StrategyConfig StorageCapSet=\"1\"><x/></StrategyConfig>");
    QCOMPARE(items(policy), QStringList({"Cover"}));
    // Reading answers sent nothing (the device is not logged in).
    QVERIFY(QNvrWebMessageBox::testNotices().isEmpty());
}

// The test class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestGuiChannelPages)
#include "tst_gui_channelpages.moc"
