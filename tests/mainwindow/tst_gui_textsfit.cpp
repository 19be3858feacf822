// Every text of the windows and dialogs an operator can open fits the place
// its form gives it, in the font the client uses on this platform, in each
// language the program ships and on a 1366 x 768 and a 1920 x 1080 screen:
// the log-in dialog, the main window's header and pages, the settings pages,
// the live view's PTZ panel and its editors, the device, channel and record
// schedule dialogs, the NVR configuration window with every page and dialog,
// the about box, the lock screen, the password change and the message boxes.
// Nothing is cut off or drawn over another text, placeholders and message box
// titles included. (The camera configuration dialog's pages have fit tests of
// their own under tests/remoteconfig.) With PAVOLEN_TEXTSFIT_SHOTS set to a
// folder, every window looked at is saved there as a picture.
#include "aboutwidget.h"
#include "addclientdevdlg.h"
#include "batchoperationdlg.h"
#include "cautomodifyipdlg.h"
#include "ccountdowndlg.h"
#include "cdevicemanagement.h"
#include "cnvrconfig.h"
#include "csystemconfig.h"
#include "devicemanagewidget.h"
#include "deviceregistry.h"
#include "editclientdevdlg.h"
#include "inputpassworddlg.h"
#include "mainchannelmanagewidget.h"
#include "mainview.h"
#include "mainviewdevicelist.h"
#include "mainviewptzwidget.h"
#include "mainviewvideowidget.h"
#include "modetips.h"
#include "modifyallipdlg.h"
#include "modifynetinfodlg.h"
#include "nvrconfigpage.h"
#include "presetdialogs.h"
#include "ptzcruiseeditwidget.h"
#include "ptzorbitwidget.h"
#include "qsyscnfchannelsel.h"
#include "recordadddevicesdlg.h"
#include "recordschedule.h"
#include "schedulechoicedialog.h"
#include "scheduledialogs.h"
#include "viewhelpdlg.h"

#include "../remoteconfig/pagelayoutcheck.h"

#include <translation.h>
#include "errortext.h"
#include "lockscreenwidget.h"
#include "loginfixture.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "passwordmodifydlg.h"
#include "platformfont.h"
#include "qlineeditpassword.h"
#include "qnvrwebmessagebox.h"
#include "toolpage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QStyle>
#include <QStyleOptionButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QtTest>

#include <memory>
#include <vector>

using namespace loginfixture;

namespace {

// What of `widget`'s texts does not fit: "<object>: <text> (<need> > <room>)".
QStringList cutTexts(const QWidget *widget)
{
    QStringList cut;
    auto check = [&cut](const QWidget *w, const QString &text, int need, int room) {
        if (need > room)
            cut << QStringLiteral("%1: %2 (%3 > %4)").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(widget) || label->wordWrap()
            || label->textFormat() == Qt::RichText)
            continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        check(label, label->text(), need, label->contentsRect().width());
    }
    for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(widget))
            continue;
        // A trailing blank may be cut: nobody sees it.
        const QString text = button->text();
        const int need = button->fontMetrics().horizontalAdvance(text.trimmed());
        if (const auto *box = qobject_cast<const QCheckBox *>(button)) {
            // The room the style leaves beside the indicator.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = text;
            const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            check(button, text, need, contents.width());
        } else {
            // The text, the style's margins and the frame.
            QStyleOptionButton option;
            option.initFrom(button);
            const int frame = 2 * (button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                                   + button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
            check(button, text, need + frame, button->width());
        }
    }
    for (const QLineEdit *edit : widget->findChildren<QLineEdit *>()) {
        if (edit->placeholderText().isEmpty() || !edit->isVisibleTo(widget))
            continue;
        // QLineEdit draws inside the style's contents rectangle, less its
        // text margins and two pixels on each side.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const int room = contents.width() - edit->textMargins().left() - edit->textMargins().right() - 4;
        // The edit elides the placeholder as QFontMetrics::elidedText does.
        const QString placeholder = edit->placeholderText();
        if (edit->fontMetrics().elidedText(placeholder, Qt::ElideRight, room) != placeholder)
            cut << QStringLiteral("%1: %2 (%3 > %4)")
                       .arg(edit->objectName(), placeholder)
                       .arg(edit->fontMetrics().horizontalAdvance(placeholder))
                       .arg(room);
    }
    return cut;
}


// What a window frame needs on each side of a title it centres: its three
// buttons on the one side, as much again on the other.
constexpr int kFrameButtons = 3 * 24;

// The texts of `window` that are cut, drawn over another text or control,
// or lie outside it, one line each. The forms are placed by hand: their
// lines and frames cross and reach past their parents, their tables and
// lists scroll, and their lists, check boxes and headings need room for
// their texts rather than their size hints; table cells hold what devices
// report.
QStringList textFaults(QWidget *window)
{
    pagelayoutcheck::Options options;
    options.mayScroll = true;
    options.tablesShowEveryRow = false;
    options.listsKeepTheirSizeHint = false;
    options.buttonsKeepTheirSizeHint = false;
    options.headingsKeepTheirSizeHint = false;
    options.cellTextsWhole = false;
    options.layoutsGetTheirMinimum = false;
    options.widgetsInsideParents = false;
    options.neighboursApart = false;
    return pagelayoutcheck::faults(window, options);
}

// Lets layouts and posted geometry changes take effect.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Collects the faults of the windows looked at, each under its name, and
// saves a picture of each where PAVOLEN_TEXTSFIT_SHOTS asks for it.
class Look
{
public:
    explicit Look(const QString &tag) : m_tag(tag) {}

    void at(const QString &name, QWidget *shown, QWidget *picture = nullptr)
    {
        settle();
        for (const QString &fault : textFaults(shown))
            m_faults << name + QStringLiteral(": ") + fault;
        const QString folder = qEnvironmentVariable("PAVOLEN_TEXTSFIT_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QString file = m_tag + QLatin1Char('_') + name;
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            (picture ? picture : shown)->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
        }
    }
    // A dialog or window of its own: shown, looked at, hidden again.
    void atWindow(const QString &name, QWidget *window)
    {
        window->show();
        at(name, window);
        window->hide();
    }
    const QStringList &faults() const { return m_faults; }

private:
    QString m_tag;
    QStringList m_faults;
};

} // namespace

// What the openers of the dialogs give them before showing them, where it
// brings texts: a route list, a table and its headings, channel boxes.
void fillAsOpened(QDialog *dialog)
{
    if (auto *cruise = qobject_cast<PTZCruiseEditWidget *>(dialog)) {
        PTZ_ORBIT_LIMITS limits;
        limits.time_min = 1;
        limits.time_max = 60;
        limits.track_time_min = 5;
        limits.track_time_max = 30;
        limits.tarck_time_step = 5;
        limits.normal_line_max = 8;
        limits.track_line_max = 2;
        cruise->setOrbitLimits(limits);
        VEC_PTZPRESET presets(3);
        for (int i = 0; i < presets.size(); ++i)
            qsnprintf(presets[i].name, sizeof presets[i].name, "%d", i + 1);
        cruise->setPresets(presets);
        cruise->setCruisePoints({{1, 1, 10}, {1, 2, 60}});
        cruise->initEditor();
    } else if (auto *orbit = qobject_cast<PTZOrbitEditWidget *>(dialog)) {
        orbit->setRouteCount(4);
        orbit->initEditor();
    } else if (auto *preset = qobject_cast<AddPresetDlg *>(dialog)) {
        preset->updateLayout();
    } else if (auto *channels = qobject_cast<QSysCnfChannelSel *>(dialog)) {
        channels->setChannelCount(16, 1);
    } else if (auto *readdress = qobject_cast<CAutoModifyIPDlg *>(dialog)) {
        readdress->setTitleText(QCoreApplication::translate("MainWindow", "modify different network segment devices"));
    }
}

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useFolder(m_dir);
        applyPlatformFont();
    }
    void cleanup() { releaseSdkCore(); }

    void loginDialog()
    {
        LoginWidget dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList cut = cutTexts(&dialog);
        dialog.cloudTypeButton()->click();
        cut += cutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Every message the dialog can show fits its one line.
    void loginMessages()
    {
        LoginWidget dialog;
        QStringList texts = {QStringLiteral("The user does not exist"), QStringLiteral("The password error"),
                             QStringLiteral("Login failed and the password was incorrect"),
                             QStringLiteral("Logining..."), QStringLiteral("Factory mode")};
        for (int code : {-100, -101, -102, -103, -104, -105, -108, -116, -117, -118, -119, -122, -201, -5})
            texts << getErrorText(code, true);
        QLabel *info = dialog.infoLabel();
        QStringList cut;
        for (const QString &text : qAsConst(texts)) {
            if (info->fontMetrics().horizontalAdvance(text) > info->contentsRect().width())
                cut << text;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void mainWindowHeader_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("local, 1920") << 0 << 1920;
        QTest::newRow("local, 1280") << 0 << 1280;
        QTest::newRow("platform, 1920") << 1 << 1920;
    }
    void mainWindowHeader()
    {
        QFETCH(int, loginType);
        QFETCH(int, screenWidth);
        MainWindow window;
        window.setAvailableSize(screenWidth, 900);
        window.init(loginType);
        QStringList cut;
        for (int i = 0; i < window.tabCount(); ++i)
            cut += cutTexts(window.tab(i));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void screens_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (int language : {0, 1, 2}) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)})
                QTest::addRow("language %d, %dx%d", language, screen.width(), screen.height())
                    << language << screen;
        }
    }
    // The log-in dialog of both types with its placeholders, the main
    // window's header and settings pages, the lock screen after a wrong
    // password and the password change, in each language.
    void screens()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        const testtranslation::Translation translation(testtranslation::fileOf(language));
        QVERIFY(translation.ok());
        QStringList cut;
        {
            LoginWidget dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            cut += cutTexts(&dialog);
            dialog.cloudTypeButton()->click();
            QVERIFY(!dialog.passwordEdit()->placeholderText().isEmpty());
            cut += cutTexts(&dialog);
        }
        {
            // Platform log-in chosen before the dialog is first shown, as
            // for a remembered platform account.
            LoginWidget dialog;
            dialog.cloudTypeButton()->click();
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            cut += cutTexts(&dialog);
        }
        {
            MainWindow window;
            window.setAvailableSize(screen.width(), screen.height());
            window.init(0);
            window.show();
            for (int i = 0; i < window.tabCount(); ++i)
                cut += cutTexts(window.tab(i));
            auto *settings = qobject_cast<CSystemConfig *>(window.page(5));
            QVERIFY(settings);
            settings->show();
            for (int id : {CSystemConfig::kBasicId, CSystemConfig::kPathId, CSystemConfig::kTimeId}) {
                settings->selectPage(id);
                QCoreApplication::processEvents(); // the pages' layouts
                cut += cutTexts(settings);
            }
        }
        {
            LockScreenWidget lock;
            lock.show();
            lock.passwordEdit()->setText(QStringLiteral("wrong"));
            lock.okButton()->click();
            QVERIFY(!lock.hintLabel()->text().isEmpty());
            cut += cutTexts(&lock);
        }
        {
            PasswordModifyDlg dialog;
            dialog.show();
            cut += cutTexts(&dialog);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void everyWindow_data() { screens_data(); }
    // The main window's pages at the screen's size, the PTZ panel's tabs,
    // the NVR configuration window's pages, the channel management window,
    // and every dialog these and the main window open.
    void everyWindow()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        const testtranslation::Translation translation(testtranslation::fileOf(language));
        QVERIFY(translation.ok());
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 0; });
        Look look(QString::fromLatin1(QTest::currentDataTag()));

        MainWindow window;
        window.setAvailableSize(screen.width(), screen.height());
        window.init(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < window.tabCount(); ++i) {
            window.switchPage(i);
            QWidget *page = window.page(i);
            QVERIFY(page);
            look.at(QStringLiteral("page %1 %2").arg(i).arg(QLatin1String(page->metaObject()->className())), page,
                    &window);
        }
        window.switchPage(0);
        auto *live = qobject_cast<MainView *>(window.page(0));
        QVERIFY(live);
        settle();

        // The PTZ panel, each of its tabs.
        MainviewPTZWidget *ptz = live->deviceList()->ptzWidget();
        QVERIFY(ptz);
        ptz->show();
        for (const char *tab : {"m_btnPreset", "m_btnOrbit", "m_btnCruise", "m_btnAdvanced"}) {
            auto *button = ptz->findChild<QPushButton *>(QLatin1String(tab));
            QVERIFY2(button, tab);
            button->click();
            look.at(QStringLiteral("PTZ panel %1").arg(QLatin1String(tab)), ptz);
        }

        // The NVR configuration window, each page of each tab.
        auto *nvr = qobject_cast<CNVRConfig *>(live->videoWidget()->nvrConfig());
        QVERIFY(nvr);
        nvr->show();
        QVERIFY(QTest::qWaitForWindowExposed(nvr));
        const QList<std::pair<int, QList<int>>> tabs = {
            {NvrTabGeneral, {NvrPageGeneral, NvrPageUser, NvrPageTime}},
            {NvrTabChannel, {NvrPageStream, NvrPagePreview}},
            {NvrTabNetwork, {NvrPageEthernet, NvrPageGb28181}},
            {NvrTabRecord, {NvrPageRecordPlan}},
            {NvrTabSystem, {NvrPageSystemInfo, NvrPageMaintain}},
            {NvrTabPeripherals, {NvrPageDisk}},
        };
        for (const auto &tab : tabs) {
            nvr->setTabIndex(-1);
            nvr->setCurrentTab(tab.first);
            for (int pageId : tab.second) {
                nvr->showPage(pageId);
                NvrConfigPage *page = nvr->page(pageId);
                QVERIFY(page);
                const QString name = QStringLiteral("NVR %1").arg(QLatin1String(page->metaObject()->className()));
                look.at(name, nvr);
                // The rows a tick or a tab there adds.
                for (const char *more : {"m_MultipleIPChkBox", "m_checkBoxDST", "m_labelAlarmInput"}) {
                    auto *w = page->findChild<QWidget *>(QLatin1String(more));
                    if (!w || !w->isVisible())
                        continue;
                    if (auto *b = qobject_cast<QAbstractButton *>(w))
                        b->click();
                    else
                        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                    look.at(name + QLatin1Char(' ') + QLatin1String(more), nvr);
                }
            }
        }
        nvr->hide();

        // The channel management window.
        MainChannelManageWidget *channels = live->videoWidget()->channelManager();
        QVERIFY(channels);
        look.atWindow(QStringLiteral("channel management"), channels);

        // The dialogs that open from the main window, the device page and
        // the record schedule page, built as their openers build them.
        auto *devices = qobject_cast<CDeviceManagement *>(window.page(1));
        QVERIFY(devices);
        DeviceManageWidget *deviceWidget = devices->widget();
        auto *schedule = qobject_cast<RecordSchedule *>(window.page(4));
        QVERIFY(schedule);
        DeviceRegistry registry;
        QString strategyName;
        RecordScheme scheme{};
        std::vector<std::unique_ptr<QWidget>> opened;
        opened.emplace_back(new AboutWidget(&window));
        opened.emplace_back(new ViewHelpDlg(&window));
        opened.emplace_back(new ModeTips(0, &window));
        opened.emplace_back(new InputPasswordDlg(&window));
        opened.emplace_back(new CCountDownDlg(&window));
        opened.emplace_back(new CAutoModifyIPDlg(&window));
        opened.emplace_back(new AddClientDevDlg(deviceWidget));
        opened.emplace_back(new EditClientDevDlg(deviceWidget));
        opened.emplace_back(new ModifyNetInfoDlg(deviceWidget, [](const QString &) { return false; }));
        opened.emplace_back(new ModifyAllIPDlg(deviceWidget));
        opened.emplace_back(new BatchOperationDlg(&registry, deviceWidget));
        opened.emplace_back(new AddstrategyDlg(&strategyName, schedule));
        opened.emplace_back(new recordAdvanceConfigDlg(&scheme, schedule));
        opened.emplace_back(new recordAddDevicesDlg(&scheme, schedule));
        opened.emplace_back(new ScheduleChoiceDialog(schedule));
        // Those and every dialog the pages and windows keep (preset, cruise
        // and orbit editors, the NVR window's user, cloud password, channel
        // and SIP ID dialogs, the channel dialogs), each on its own.
        QStringList names;
        for (QDialog *dialog : window.findChildren<QDialog *>()) {
            if (qobject_cast<QNvrWebMessageBox *>(dialog) || qobject_cast<QMessageBox *>(dialog) || dialog == nvr
                || dialog == channels)
                continue;
            const QString name = QLatin1String(dialog->metaObject()->className());
            names << name;
            fillAsOpened(dialog);
            look.atWindow(name, dialog);
        }
        for (const char *expected :
             {"AboutWidget", "AddPresetDlg", "RunPresetDlg", "DelPresetDlg", "WatchPresetDlg", "PTZCruiseEditWidget",
              "PTZOrbitEditWidget", "QAddUserDlg", "QAuthorityUserDlg", "QEthernetCloudPwSet", "QSysCnfChannelSel",
              "GB28181EditVideoChnDlg", "GB28181EditVideoInputDlg", "ChannelModifyIPDlg", "ChannelModifyAllIPDlg",
              "ChannelEditDevDlg", "AddChannelDevDlg", "EditChannelNameDlg", "recordAddDevicesDlg"})
            QVERIFY2(names.contains(QLatin1String(expected)), expected);
        opened.clear();
        window.stopAll();
        QNvrWebMessageBox::clearTestResponder();
        QNvrWebMessageBox::clearTestRecords();
        // One line each: a long list would be cut in the failure message.
        for (const QString &fault : look.faults())
            qWarning("%s", qPrintable(fault));
        QVERIFY2(look.faults().isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(look.faults().size())));
    }

    // The longest texts the program shows in its message box, with the
    // titles they come with: the text on its lines and the title in the
    // window frame both have their room.
    void messageBoxes_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Turkish") << 2;
    }
    void messageBoxes()
    {
        QFETCH(int, language);
        const testtranslation::Translation translation(testtranslation::fileOf(language));
        QVERIFY(translation.ok());
        struct Box {
            const char *context;
            const char *title;
            const char *text;
            bool cancel;
        };
        const Box boxes[] = {
            {"MainWindow", "Hint",
             "%1 devices in the group already exist in other policies. \nIf you continue to enable all videos, "
             "conflicting devices in other policies will be removed",
             true},
            {"MainWindow", "Pavolen", "There are different network segment, modify these device's IP?", true},
            {"MainView", "Hint",
             "The current graphics card performance may be too low, hardware acceleration has been disabled", false},
            {"AlarmSoundSettingWidget", "Hint",
             "The local file is missing, there is no text-to-speech engine available, please connect to the network",
             false},
            {"CSysTimeConfig", "Hint",
             "The Maximum time error permitted input is incorrect. Please enter a correct value.", false},
            {"MD_VideoCollect_Widget", "Success", "Configuration success", false},
            {"RemoteCfg_Widget", "Successe", "Configuration successe", false},
            {"RemoteCfg_Widget", "Success", "Configuration successe", false},
            {"RecordSchedule", "Hint", "OK", false},
            {"RecordDownload", "prompt", "Download success!", false},
            {"PasswordModifyDlg", "tips", "modify password succeed", false},
            {"PasswordModifyDlg", "error", "old password input error", false},
            {"QSysCnfStreamSetting", "Stream Setting-Channel options", "OK", false},
            {"QNvrWebMessageBox", "QNvrWebMessageBox", "OK", false},
        };
        QStringList cut;
        QNvrWebMessageBox box;
        for (const Box &b : boxes) {
            const QString title = QCoreApplication::translate(b.context, b.title);
            const QString text = QCoreApplication::translate(b.context, b.text);
            box.setCancelVisible(b.cancel);
            box.setTitle(title);
            box.setText(text);
            const QLabel *label = box.findChild<QLabel *>(QStringLiteral("m_labelText"));
            const QFontMetrics metrics = label->fontMetrics();
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                    cut << QStringLiteral("text: %1").arg(line);
            }
            if (label->height() < metrics.lineSpacing() * lines.size())
                cut << QStringLiteral("lines: %1").arg(text);
            QFont bold = box.font();
            bold.setBold(true);
            if (QFontMetrics(bold).horizontalAdvance(title) + 2 * kFrameButtons > box.width())
                cut << QStringLiteral("title: %1 (box %2)").arg(title).arg(box.width());
            for (const QPushButton *button : box.findChildren<QPushButton *>()) {
                // The form's close button sits outside on purpose.
                if (button->objectName() != QLatin1String("m_btnClose") && button->isVisibleTo(&box)
                    && !box.rect().contains(button->geometry()))
                    cut << QStringLiteral("button outside: %1").arg(button->text());
            }
            box.close();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Unselected captions stand on the dark header: light text.
    void tabCaptionsAreReadable()
    {
        MainWindow window;
        window.init(0);
        for (int i = 0; i < window.tabCount(); ++i) {
            const QColor text = window.tab(i)->textLabel()->palette().color(QPalette::WindowText);
            QVERIFY2(text.lightness() >= 200, qPrintable(text.name()));
        }
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestTextsFit)
#include "tst_gui_textsfit.moc"
