// Every text of the log-in dialog, the main window's header, the settings
// pages, the lock screen, the password change and the message boxes fits the
// place its form gives it, in the font the client uses on this platform and
// in each language the program ships: nothing is cut off, placeholders and
// message box titles included.
#include "csystemconfig.h"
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
#include <QStyle>
#include <QStyleOptionButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTranslator>
#include <QtTest>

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

// The program's translation for `language` (0 Chinese, 1 English, 2
// Turkish), as the main window loads it from beside the program.
class Language
{
public:
    explicit Language(int language)
    {
        const char *const files[] = {"/pavolen_zh.qm", "/pavolen_en.qm", "/pavolen_turkey.qm"};
        const QString file = QCoreApplication::applicationDirPath() + QLatin1String(files[language]);
        m_loaded = m_translator.load(file);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~Language()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// What a window frame needs on each side of a title it centres: its three
// buttons on the one side, as much again on the other.
constexpr int kFrameButtons = 3 * 24;

} // namespace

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
        Language translation(language);
        QVERIFY(translation.loaded());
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
        Language translation(language);
        QVERIFY(translation.loaded());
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
