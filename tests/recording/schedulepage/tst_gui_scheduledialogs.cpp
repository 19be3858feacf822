// The strategy dialogs on real widgets: naming, advanced settings over the
// volume table, the strategy choice, and the device list of "Add Record
// Device" over the registry and the record manager's strategies.

#include "recordadddevicesdlg.h"
#include "schedulefixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Starts from a zeroed record, so the path count runs up from 0 and fields that are not set here
// read as 0. Each path field has 256 bytes including the final zero.
RecordScheme withPaths(std::initializer_list<const char *> paths)
{
    RecordScheme s;
    std::memset(&s, 0, sizeof s);
    for (const char *p : paths)
        qstrncpy(s.storagePath[s.iStoragePathCount++], p, 256);
    s.iTimeFile = 10;
    return s;
}

// Keeps the stored order, so a comparison checks the order of the paths as well.
QStringList paths(const RecordScheme &s)
{
    QStringList out;
    for (int i = 0; i < s.iStoragePathCount; ++i)
        out << QString::fromLatin1(s.storagePath[i]);
    return out;
}

// Finds a widget by object name at any depth and gives null when the name or the type does not
// match. Callers use the pointer unchecked, so the names must be those of the dialog.
template <typename T>
T *child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// A real click and not accept(), so the button's own checks run and may keep the dialog open.
void clickOk(QWidget &dialog)
{
    QTest::mouseClick(child<QPushButton>(dialog, "m_btnOK"), Qt::LeftButton);
}

} // namespace

class TestScheduleDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namingDialogKeys();
    void advancedShowsAndStoresDrives();
    void advancedFileLength_data();
    void advancedFileLength();
    void advancedStreamIntoEveryEntry();
    void advancedRefusesNoDrive();
    void choiceDialog();
    void addDevicesListsFreeChannels();
    void addDevicesLimitAndStream_data();
    void addDevicesLimitAndStream();

private:
    std::unique_ptr<schedtest::World> m_world;
};

void TestScheduleDialogs::init()
{
    m_world = std::make_unique<schedtest::World>();
    QVERIFY(m_world->start());
}

void TestScheduleDialogs::cleanup()
{
    m_world.reset();
}

void TestScheduleDialogs::namingDialogKeys()
{
    // A starting value that tells a name left alone by Escape from one overwritten with an empty
    // string.
    QString name = QStringLiteral("unchanged");
    // The dialog writes through this pointer when it is accepted, so the string has to outlive it.
    AddstrategyDlg dialog(&name);
    // Room for every name the stored field holds: nothing is cut unseen.
    QCOMPARE(child<QLineEdit>(dialog, "m_edtStrategyName")->maxLength(), 31);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(name, QStringLiteral("unchanged"));
    QTest::keyClick(&dialog, Qt::Key_Return); // empty edit: accepted, empty name
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(name, QString());
    child<QLineEdit>(dialog, "m_edtStrategyName")->setText(QStringLiteral("Gate"));
    // The same dialog is accepted a second time, and the new text replaces the empty name.
    clickOk(dialog);
    QCOMPARE(name, QStringLiteral("Gate"));
}

// Stored "D:/" and "F:/" check D and F; adding E stores the three roots in
// letter order with backslashes; an unmapped letter cannot be chosen.
void TestScheduleDialogs::advancedShowsAndStoresDrives()
{
    RecordScheme s = withPaths({"D:/", "F:/"});
    // The dialog edits the record it is given, so the results are read from s after OK.
    recordAdvanceConfigDlg dialog(&s);
    QVERIFY(dialog.pathBox('D')->isChecked());
    QVERIFY(!dialog.pathBox('E')->isChecked());
    QVERIFY(dialog.pathBox('F')->isChecked());
    // An unmapped letter is disabled, while E, mapped but not stored, can be chosen and is merely
    // unchecked.
    QVERIFY(!dialog.pathBox('G')->isEnabled());
    QVERIFY(!dialog.pathBox('C')->isEnabled());
    QVERIFY(dialog.pathBox('E')->isEnabled());
    QVERIFY(child<QRadioButton>(dialog, "m_radioDelete")->isChecked());
    dialog.show();
    // Clicks 5 pixels from the left edge at half height, where the check mark sits. The middle of
    // a wide box may lie beyond its text, where a click does nothing. The dialog is shown first so
    // that the box has its final size.
    QTest::mouseClick(dialog.pathBox('E'), Qt::LeftButton, {}, QPoint(5, dialog.pathBox('E')->height() / 2));
    QVERIFY(dialog.changed);
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(paths(s), (QStringList{"D:\\", "E:\\", "F:\\"}));
    // Both fields were 0 in the record from withPaths(), so these values were written by OK.
    QCOMPARE(s.reserved8256, 3);
    QCOMPARE(s.reserved8260, 30);
}

void TestScheduleDialogs::advancedFileLength_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");
    // 15 is not on offer, so the dialog falls back to 5 and OK stores that.
    QTest::newRow("15 is no length") << 15 << "5" << 5;
    QTest::newRow("30") << 30 << "30" << 30;
    QTest::newRow("60") << 60 << "60" << 60;
}

void TestScheduleDialogs::advancedFileLength()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, saved);
    RecordScheme s = withPaths({"D:\\"});
    s.iTimeFile = stored;
    recordAdvanceConfigDlg dialog(&s);
    QCOMPARE(child<QComboBox>(dialog, "m_cbxFileLength")->currentText(), shown);
    clickOk(dialog);
    QCOMPARE(s.iTimeFile, saved);
    // The fallback from 15 to 5 counts as a change although nobody touched the box; 30 and 60 come
    // back as they were.
    QCOMPARE(dialog.changed, stored != saved);
}

void TestScheduleDialogs::advancedStreamIntoEveryEntry()
{
    RecordScheme s = withPaths({"D:\\"});
    // Two devices are counted, yet the loop below expects the stream type in the whole array, so
    // entries filled later already have it.
    s.iDevCount = 2;
    recordAdvanceConfigDlg dialog(&s);
    QCOMPARE(child<QComboBox>(dialog, "m_cbxStreamType")->currentIndex(), 0);
    child<QComboBox>(dialog, "m_cbxStreamType")->setCurrentIndex(1);
    clickOk(dialog);
    for (const RecordSchemeDevice &entry : s.devices)
        QCOMPARE(entry.streamType, 1);
    QVERIFY(dialog.changed);
    // A second dialog on the same record proves that the choice is read back and not just stored.
    recordAdvanceConfigDlg again(&s);
    QCOMPARE(child<QComboBox>(again, "m_cbxStreamType")->currentText(), QStringLiteral("Sub stream"));
}

void TestScheduleDialogs::advancedRefusesNoDrive()
{
    RecordScheme s = withPaths({});
    recordAdvanceConfigDlg dialog(&s);
    clickOk(dialog);
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Please add at least one video save path"});
    // The refused dialog stays open, so a drive can still be chosen.
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void TestScheduleDialogs::choiceDialog()
{
    ScheduleChoiceDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Strategy Choice"));
    QCOMPARE(dialog.currentSchedule(), QString());
    dialog.setScheduleList({"Default Strategy", "Gate"});
    // A second list replaces the first: two names remain, not four, and the first of them becomes
    // the current one.
    dialog.setScheduleList({"Gate", "Yard"});
    QCOMPARE(dialog.comboBox()->count(), 2);
    QCOMPARE(dialog.currentSchedule(), QStringLiteral("Gate"));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton_ok"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// An NVR whose channel 2 is taken lists channels 1, 3 and 4; a dual-lens
// camera its two lenses as "IPC"; a decoder never; an offline camera is
// listed.
void TestScheduleDialogs::addDevicesListsFreeChannels()
{
    // Element 0 is the device and the channels follow, so nvr[2] is channel 2.
    const QList<DRV_DEV_INFO *> nvr = m_world->addWithChannels("127.0.0.21", DeviceKindNvr, 4);
    const QList<DRV_DEV_INFO *> dual = m_world->addWithChannels("127.0.0.22", DeviceKindIpc, 2, true);
    m_world->addRecord("127.0.0.23", DeviceKindDecoder);
    DRV_DEV_INFO *offline = m_world->addRecord("127.0.0.24", DeviceKindIpc, 0, "Default", 0);
    // Being in another strategy is enough to take a channel off the list, even though the dialog
    // is opened for "Default Strategy".
    m_world->addScheme(QStringLiteral("Other"), {nvr[2]});

    RecordScheme s = m_world->scheme(QStringLiteral("Default Strategy"));
    recordAddDevicesDlg dialog(&s);
    // The records come in the order they were added. The parents nvr[0] and dual[0] are missing
    // because their channels stand for them.
    QCOMPARE(dialog.listedRecords(), (QList<DRV_DEV_INFO *>{nvr[1], nvr[3], nvr[4], dual[1], dual[2], offline}));
    auto *table = child<QTableWidget>(dialog, "m_twDevice");
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("NVR"));
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("IPC"));
    // Row 4 is the second lens, and it shows the serial number of its camera.
    QCOMPARE(table->item(4, 4)->text(), QStringLiteral("SN-127.0.0.22"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));

    clickOk(dialog); // nothing selected: stays open, adds nothing
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(s.iDevCount, 0);
}

void TestScheduleDialogs::addDevicesLimitAndStream_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("count");
    // 15 + 5 = 20 just reaches the limit. One more is refused as a whole, so the count stays at 15
    // and is not filled up to 20.
    QTest::newRow("15 + 5") << 5 << 20;
    QTest::newRow("15 + 6 refused") << 6 << 15;
}

void TestScheduleDialogs::addDevicesLimitAndStream()
{
    QFETCH(int, selected);
    QFETCH(int, count);
    QList<DRV_DEV_INFO *> taken;
    for (int i = 0; i < 15; ++i)
        taken << m_world->addRecord("127.0.1." + QByteArray::number(i + 1), DeviceKindIpc);
    for (int i = 0; i < 6; ++i)
        m_world->addRecord("127.0.2." + QByteArray::number(i + 1), DeviceKindIpc);
    RecordScheme s = m_world->addScheme(QStringLiteral("Gate"), taken);
    // Sets the entries of the whole array, and the manager is given the changed record before the
    // dialog opens.
    for (RecordSchemeDevice &entry : s.devices)
        entry.streamType = 1;
    m_world->manager->updateScheme(&s);

    recordAddDevicesDlg dialog(&s);
    auto *table = child<QTableWidget>(dialog, "m_twDevice");
    // The 15 cameras already in "Gate" are left out, so just the six free ones are listed.
    QCOMPARE(table->rowCount(), 6);
    // Selects full rows, from 0 to selected - 1 across the five columns.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, selected - 1, 4), true);
    clickOk(dialog);
    QCOMPARE(s.iDevCount, count);
    if (count == 15) {
        QCOMPARE(QNvrWebMessageBox::testQuestions(),
                 QStringList{"Only 20 devices are allowed to be added to a single strategy"});
        QVERIFY(dialog.result() != QDialog::Accepted);
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Index 19 is the last of the five new entries and has the stream type of the strategy's
        // other devices.
        QCOMPARE(s.devices[19].streamType, 1);
        // New devices are appended: the 15 old ones keep indexes 0 to 14 and the first new one
        // follows at 15.
        QCOMPARE(QByteArray(s.devices[15].serialId), QByteArray("SN-127.0.2.1"));
    }
}

// Dialogs are widgets too, so this main() has to create a QApplication.
QTEST_MAIN(TestScheduleDialogs)
#include "tst_gui_scheduledialogs.moc"
