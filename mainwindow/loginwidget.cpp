/*
 * Asks for an account, has it checked by the local user database or by the platform, and on
 * success leaves the session globals, the SDK core and the stored settings ready for what follows.
 * The stored rows in m_users fill the fields through selectType() and fillUserList(). The button,
 * the Enter key and autoLogin() share login(), which settles a local log-in at once and a platform
 * one directly or through m_thread, whose results come back in accept(int). The thread reads a
 * mutex-guarded copy of the account instead of the widgets, and m_retryAbandoned discards results
 * still queued after a stop.
 */
#include "loginwidget.h"

#include "deviceregistry.h"
#include "errortext.h"
#include "framepositionguard.h"
#include "logger.h"
#include "loginsession.h"
#include "modetips.h"
#include "qlineeditpassword.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "viewhelpdlg.h"
#include "skinpaths.h"
#include "systemconfigstore.h"
#include "systemutils.h"

#include <dravik.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <cstring>

namespace {

QString fieldText(const char *field, int size)
{
    // A stored field may fill its array without a terminating zero, so the length is bounded by
    // the array size.
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

QByteArray fieldBytes(const char *field, int size)
{
    return QByteArray(field, int(qstrnlen(field, uint(size))));
}

// Type-button sheets: the selected one green, the other grey; the local
// button rounds its left corners, the platform button its right ones.
QString typeButtonSheet(bool selected, bool leftSide, int language)
{
    const QString colours = selected ? QStringLiteral("background-color: rgb(29, 168, 56);color: rgb(234, 245, 235);")
                                     : QStringLiteral("background-color: rgb(236, 236, 236);color: rgb(0, 0, 0);");
    const QString corners = leftSide
        ? QStringLiteral("border-top-left-radius:0.5em;border-bottom-left-radius:0.5em;")
        : QStringLiteral("border-top-right-radius:0.5em;border-bottom-right-radius:0.5em;");
    // A fixed size of 14 pixels is given for language 0 only; otherwise the size is inherited.
    // fitTypeButtons() measures the texts after the sheet is set.
    const QString font = language == 0 ? QStringLiteral("font: bold 14px;") : QStringLiteral("font: bold;");
    return QStringLiteral("QPushButton{") + colours
        + QStringLiteral("border-style: solid solid solid solid;\t\tborder-width: 2px;") + corners
        + QStringLiteral("border-color: rgb(170,170,170);") + font + QStringLiteral("}");
}

// The macro only marks the text for translation; tr() looks it up at the time of use. The context
// has to be the class name, or tr() would not find the entry.
const char kCloudUserPlaceholder[] = QT_TRANSLATE_NOOP("LoginWidget", "Please enter the cloud platform registration account");
const char kCloudPasswordPlaceholder[] = QT_TRANSLATE_NOOP("LoginWidget", "Please enter your password");

} // namespace

// The lambda given to m_thread runs on the retry thread, so readCredentials() must not touch a
// widget.
LoginWidget::LoginWidget(QWidget *parent)
    : QDialog(parent)
    , m_parent(parent)
    , m_thread([this](QByteArray *user, QByteArray *password) { readCredentials(user, password); })
{
    buildForm();
    applyLook();
    m_selectedType = 0;
    m_UserNameCmbBox->setEnabled(false);
    m_language = 0;

    connect(m_LoginBtn, &QPushButton::clicked, this, &LoginWidget::onLoginBtnClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &LoginWidget::onCancelBtnClicked);
    connect(m_UserNameCmbBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LoginWidget::UserNameCmbBoxValueChanged);
    connect(m_btnClose, &QPushButton::clicked, this, &LoginWidget::onbtnCloseclicked);
    connect(m_AutoLoginChk, &QCheckBox::clicked, this, &LoginWidget::AutoLoginChkStateChanged);
    connect(m_btnViewHelp, &QPushButton::clicked, this, &LoginWidget::onViewHelpBtnClicked);
    connect(m_LoginTypeLocalBtn, &QPushButton::clicked, this, &LoginWidget::onLoginTypeLocalBtnClicked);
    connect(m_LoginTypeCloudBtn, &QPushButton::clicked, this, &LoginWidget::onLoginTypeCloudBtnClicked);
    // The retry thread logs in with the texts taken when it started
    // (refreshCredentials() in login()): an account typed while it retries
    // waits for the next Login, so the account logged in is always the one
    // loggedInUser names.
    m_PasswordlineEdit->setMaxLength(31);

    // The users come first: loadLoginSettings() picks the last user and the list entries from
    // m_users.
    loadUsers();
    loadLoginSettings();
    m_btnClose->hide();
    // send() is emitted on the retry thread; the queued connection moves accept(int) to the GUI
    // thread, where widgets may be touched. It also means that a result can still be waiting in
    // the event queue after the thread has ended.
    connect(&m_thread, &LoginThread::send, this, QOverload<int>::of(&LoginWidget::accept), Qt::QueuedConnection);
}

LoginWidget::~LoginWidget()
{
    // Stopped before anything else, as the thread may still call readCredentials() on this dialog
    // and the core below may be deleted.
    stopRetryThread();
    // A core made for a log-in that never succeeded goes with the dialog;
    // after a successful log-in the main window releases it at shut-down.
    if (m_createdCore && result() != QDialog::Accepted && g_sdkCore && g_sdkCore->owner() == this) {
        delete g_sdkCore;
        g_sdkCore = nullptr;
    }
}

void LoginWidget::buildForm()
{
    setObjectName(QStringLiteral("LoginWidget"));
    resize(542, 350);
    setWindowTitle(QStringLiteral("LoginWidget"));

    auto label = [this](const char *name, const QRect &geometry, Qt::Alignment alignment) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        l->setAlignment(alignment);
        return l;
    };
    auto button = [this](const char *name, const QRect &geometry, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        // Without auto-default no button claims the Return key for itself; keyPressEvent() turns
        // it into a log-in.
        b->setAutoDefault(false);
        return b;
    };
    const Qt::Alignment rightCentred = Qt::AlignRight | Qt::AlignVCenter;

    m_lblUserName = label("m_lblUserName", QRect(80, 160, 120, 20), rightCentred);
    m_lblUserName->setText(tr("UserName"));
    m_lblPassword = label("m_lblPassword", QRect(80, 200, 120, 16), rightCentred);
    m_lblPassword->setText(tr("Password"));
    m_LoginBtn = button("m_LoginBtn", QRect(160, 280, 91, 23), tr("Login"));
    m_PasswordlineEdit = new QLineEditPassword(this);
    m_PasswordlineEdit->setObjectName(QStringLiteral("m_PasswordlineEdit"));
    m_PasswordlineEdit->setGeometry(210, 200, 161, 21);
    m_PasswordlineEdit->setEchoMode(QLineEdit::Password);
    m_lblTextTitle = label("m_lblTextTitle", QRect(160, 10, 221, 60), Qt::AlignCenter);
    m_AutoLoginChk = new QCheckBox(tr("Auto Login"), this);
    m_AutoLoginChk->setObjectName(QStringLiteral("m_AutoLoginChk"));
    m_AutoLoginChk->setGeometry(320, 240, 111, 16);
    m_RememberPwdChk = new QCheckBox(tr("Remember password "), this);
    m_RememberPwdChk->setObjectName(QStringLiteral("m_RememberPwdChk"));
    m_RememberPwdChk->setGeometry(170, 240, 131, 16);
    m_CancelBtn = button("m_CancelBtn", QRect(300, 280, 91, 23), tr("Cancel"));
    m_lblTextInfo = label("m_lblTextInfo", QRect(10, 310, 511, 20), Qt::AlignCenter);
    m_btnClose = button("m_btnClose", QRect(510, 0, 21, 23), QString());
    m_UserNameCmbBox = new QComboBox(this);
    m_UserNameCmbBox->setObjectName(QStringLiteral("m_UserNameCmbBox"));
    m_UserNameCmbBox->setGeometry(210, 160, 161, 22);
    m_UserNameCmbBox->setEditable(true);
    // A typed name is not added to the list on Return, so the list holds stored accounts only.
    m_UserNameCmbBox->setInsertPolicy(QComboBox::NoInsert);
    m_btnViewHelp = button("m_btnViewHelp", QRect(380, 160, 23, 23), QString());
    m_LoginTypeLocalBtn = button("m_LoginTypeLocalBtn", QRect(130, 110, 141, 31), tr("Local user login"));
    m_LoginTypeCloudBtn = button("m_LoginTypeCloudBtn", QRect(270, 110, 141, 31), tr("Platform user login"));

    setTabOrder(m_UserNameCmbBox, m_PasswordlineEdit);
    setTabOrder(m_PasswordlineEdit, m_RememberPwdChk);
    setTabOrder(m_RememberPwdChk, m_AutoLoginChk);
    setTabOrder(m_AutoLoginChk, m_LoginBtn);
    setTabOrder(m_LoginBtn, m_CancelBtn);
    setTabOrder(m_CancelBtn, m_btnClose);
}

void LoginWidget::applyLook()
{
    setWindowTitle(QCoreApplication::applicationName());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_PasswordlineEdit->setEchoMode(QLineEdit::Password);
    m_btnViewHelp->hide();

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(7);
    setGraphicsEffect(shadow);
    FramePositionGuard::install(this);

    QPalette infoPalette = m_lblTextInfo->palette();
    infoPalette.setColor(QPalette::WindowText, Qt::red);
    m_lblTextInfo->setPalette(infoPalette);

    m_lblTextTitle->setPixmap(QPixmap(SkinPaths::loginFolder() + QStringLiteral("login_logo.png")));
    QFont titleFont = m_lblTextTitle->font();
    titleFont.setPointSize(15);
    titleFont.setBold(true);
    m_lblTextTitle->setFont(titleFont);

    setButtonSkin(m_btnViewHelp, SkinLogin, QStringLiteral("help2.png"), QStringLiteral("help2-1.png"),
                  QStringLiteral("help2-1.png"));
    setButtonSkin(m_LoginBtn, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                  QStringLiteral("btnCommonA.png"));
    setButtonSkin(m_CancelBtn, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                  QStringLiteral("btnCommonA.png"));
    m_btnViewHelp->setToolTip(tr("View Help"));
    for (QPushButton *b : {m_LoginTypeLocalBtn, m_LoginTypeCloudBtn}) {
        b->setDefault(false);
        b->setAutoDefault(false);
        b->setAutoFillBackground(true);
    }

    // Characters from U+04BB upward (Chinese among them) cannot be typed.
    const QRegularExpression allowed(QStringLiteral("^[^\\x{04BB}-\\x{FFFD}]*$"));
    // The validators act on what the user types or pastes. Names and passwords filled in from the
    // database with setText() are not checked by them.
    m_UserNameCmbBox->setValidator(new QRegularExpressionValidator(allowed, m_UserNameCmbBox));
    m_PasswordlineEdit->setValidator(new QRegularExpressionValidator(allowed, m_PasswordlineEdit));
}

// Appends to m_users, so a caller that reloads has to clear the list first.
void LoginWidget::loadUsers()
{
    QVector<LocalUserRecord> buffer(TESSARO_MAX_USERS);
    // Goes in as the capacity of the buffer and comes back as the number of rows; the loop below
    // is bounded by both.
    int32_t count = TESSARO_MAX_USERS;
    const int result = cms_db_loadUser(buffer.data(), &count);
    writeLog(0, "cms_db_loadUser return error code=%d,iCount=%d", result, count);
    if (result != 0)
        return;
    for (int i = 0; i < count && i < buffer.size(); ++i)
        m_users.append(buffer.at(i));
}

// An empty result stands both for "no last user" and for a failed read; the callers treat the two
// alike.
QByteArray LoginWidget::lastUser() const
{
    char last[32] = {};
    if (getSysConfig(CfgLastUser, last) != 0)
        return QByteArray();
    return fieldBytes(last, int(sizeof last));
}

// Fills the form from the stored settings or, when none were loaded, prepares a first run. Either
// way the saved last user decides which log-in type and which account come up.
void LoginWidget::loadLoginSettings()
{
    if (isSysConfigLoaded()) {
        getSysConfig(CfgLanguage, &m_language);
        AutoLoginRecord record{};
        getSysConfig(CfgAutoLoginRecord, &record);
        if (fieldBytes(record.lastUser, int(sizeof record.lastUser)).isEmpty())
            return;
        selectLastUserType();
        // Needed when no row matched the last user, because then nothing has filled the list yet.
        // After a match selectType() has already done it and the repeat gives the same list.
        fillUserList();
        if (record.modeFlags & StartModeStep::FactoryBits) {
            // Emitting the signal runs the same slot as a click and so forces the local type;
            // after that both buttons are locked and the type cannot be changed by hand.
            emit m_LoginTypeLocalBtn->clicked(false);
            m_LoginTypeLocalBtn->setEnabled(false);
            m_LoginTypeCloudBtn->setEnabled(false);
            if (modeFlag == 1)
                m_lblTextInfo->setText(tr("Factory mode"));
        }
        m_UserNameCmbBox->installEventFilter(this);
        m_PasswordlineEdit->installEventFilter(this);
        return;
    }

    // No stored settings: the first run.
    QSettings ini(SystemConfigStore::instance().iniPath(), QSettings::IniFormat);
    // Missing entries read as false and 0, so without the Install entry m_language keeps the 0 set
    // in the constructor.
    if (ini.value(QStringLiteral("UI_CONFIG/Install"), QStringLiteral("false")).toBool()) {
        int language = ini.value(QStringLiteral("UI_CONFIG/LanguageType"), 0).toInt();
        setSysConfigNoSave(CfgLanguage, &language);
        m_language = language;
    }

    // The default account is created only in an empty user table: when the
    // settings merely cannot be read, the users that exist keep their
    // passwords.
    if (m_users.isEmpty()) {
        const QString defaultPassword = SystemConfigStore::instance().defaultLocalPassword();
        m_UserNameCmbBox->setEditText(QStringLiteral("admin"));
        m_PasswordlineEdit->setText(defaultPassword);
        m_RememberPwdChk->setChecked(true);

        char last[32] = {};
        copyCutUtf8(last, int(sizeof last), QByteArrayLiteral("admin"));
        // The last user is stored together with the row below: lastUser() has to name an existing
        // row for fillUserList() to select it.
        setSysConfig(CfgLastUser, last);

        std::memset(&m_current, 0, sizeof m_current);
        copyCutUtf8(m_current.name, int(sizeof m_current.name), QByteArrayLiteral("admin"));
        copyCutUtf8(m_current.password, int(sizeof m_current.password), defaultPassword.toUtf8());
        m_current.loginType = m_selectedType;
        m_current.rememberPassword = 1;
        const int saved = cms_db_saveUser(&m_current, 1);
        if (saved != 0)
            writeLog(0, "the default local account could not be stored (code %d)", saved);
        // The readable password is wiped from m_current as soon as the row has been handed to the
        // database.
        std::memset(m_current.password, 0, sizeof m_current.password);
        // loadUsers() appends, so the list is emptied first; the reload brings in the new account
        // the way the database holds it.
        m_users.clear();
        loadUsers();
    } else {
        writeLog(0, "the settings could not be read; the %d stored users are kept as they are", int(m_users.size()));
    }
    selectLastUserType();
    fillUserList();
}

// Emits the matching button's clicked() so that the switch takes the same path as a user's click.
// The loop does not stop at a match: if the name exists as a local and as a platform account, the
// later row in m_users decides.
void LoginWidget::selectLastUserType()
{
    const QByteArray last = lastUser();
    if (last.isEmpty())
        return;
    bool found = false;
    for (const LocalUserRecord &user : qAsConst(m_users)) {
        if (fieldBytes(user.name, int(sizeof user.name)) != last)
            continue;
        if (user.loginType == 0)
            emit m_LoginTypeLocalBtn->clicked(false);
        else if (user.loginType == 1)
            emit m_LoginTypeCloudBtn->clicked(false);
        found = found || user.loginType == 0 || user.loginType == 1;
    }
    // A last user without a row of its own: the type in force still shows.
    if (!found)
        restyleTypeButtons();
}

void LoginWidget::onLoginTypeLocalBtnClicked()
{
    selectType(0);
}

void LoginWidget::onLoginTypeCloudBtnClicked()
{
    selectType(1);
}

// Shared by both type buttons. It also runs when the type stays the same, and then restyles the
// buttons and refills the list without stopping a retry.
void LoginWidget::selectType(int type)
{
    // An attempt of the other type is abandoned, and its message goes.
    if (type != m_selectedType) {
        // Blocks until an attempt under way has returned, so no platform log-in is still running
        // when the type changes.
        stopRetryThread();
        m_lblTextInfo->clear();
    }
    m_selectedType = type;
    // The name can be typed or chosen for platform accounts only; under the local type it stays
    // what fillUserList() put there.
    m_UserNameCmbBox->setEnabled(type == 1);
    restyleTypeButtons();
    fillUserList();
}

void LoginWidget::fitFieldsToPlaceholders()
{
    // The form's places: labels 80..199, fields 210..370, help button at 380.
    constexpr int labelX = 80, fieldX = 210, fieldWidth = 161, helpGap = 9, rightMargin = 10;
    // Measured in the fonts the style sheets give, also before the first show.
    for (QWidget *w : {static_cast<QWidget *>(m_UserNameCmbBox), static_cast<QWidget *>(m_UserNameCmbBox->lineEdit()),
                       static_cast<QWidget *>(m_PasswordlineEdit)})
        w->ensurePolished();
    // A few pixels to spare: the edit elides a text that only just fits.
    auto extra = [](const QLineEdit *edit, int editWidth) {
        // The pixels by which the placeholder exceeds the room for text, or 0 when it fits.
        return qMax(0, edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 4 - textRoom(edit, editWidth));
    };
    // The style is asked about a box of the form's width, not the present one. The box may already
    // be widened by an earlier call, and measuring that would make the result depend on the
    // previous one.
    QStyleOptionComboBox box;
    box.initFrom(m_UserNameCmbBox);
    box.editable = true;
    box.frame = m_UserNameCmbBox->hasFrame();
    box.rect = QRect(0, 0, fieldWidth, m_UserNameCmbBox->height());
    const int boxEditWidth = m_UserNameCmbBox->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, m_UserNameCmbBox)
                                 .width();
    // Both fields grow by the larger of the two needs and stay equally wide. With empty
    // placeholders both extras are 0, so a return to the local type restores x 210 and 161 pixels.
    int width = fieldWidth
                + qMax(extra(m_UserNameCmbBox->lineEdit(), boxEditWidth), extra(m_PasswordlineEdit, fieldWidth));
    // A longer placeholder widens both fields to the right, up to the help
    // button's room, then moves labels and fields to the left.
    const int rightEdge = this->width() - rightMargin - m_btnViewHelp->width() - helpGap;
    // With a dialog 542 wide and a help button of 23, rightEdge is 542 - 10 - 23 - 9 = 500. A
    // width of 311 would end at 521, so everything moves 21 to the left and keeps its width. A
    // width of 411 would need a shift of 121, gets the limit of 70 and is cut to 500 - 140 = 360.
    const int shift = qBound(0, fieldX + width - rightEdge, labelX - rightMargin);
    width = qMin(width, rightEdge - (fieldX - shift));
    for (QLabel *label : {m_lblUserName, m_lblPassword})
        label->move(labelX - shift, label->y());
    m_UserNameCmbBox->setGeometry(fieldX - shift, m_UserNameCmbBox->y(), width, m_UserNameCmbBox->height());
    m_PasswordlineEdit->setGeometry(fieldX - shift, m_PasswordlineEdit->y(), width, m_PasswordlineEdit->height());
    // right() is the last pixel inside the field, hence the 1: for a field at 210 that is 161 wide
    // it is 370, and the button lands at 380, its place in the form.
    m_btnViewHelp->move(m_UserNameCmbBox->geometry().right() + 1 + helpGap, m_btnViewHelp->y());
}

int LoginWidget::textRoom(const QLineEdit *edit, int width)
{
    // What QLineEdit draws its text in: the style's contents rectangle
    // (frame and style-sheet padding taken off), less the text margins and
    // the edit's own two pixels on each side.
    QStyleOptionFrame option;
    option.initFrom(edit);
    // A negative width measures the edit as it is now; fitFieldsToPlaceholders() passes a width
    // instead, to ask about a size the edit does not have yet.
    option.rect = QRect(0, 0, width < 0 ? edit->width() : width, edit->height());
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 4;
}

// The sheets come first, because they change the font and frame that fitTypeButtons() measures.
void LoginWidget::restyleTypeButtons()
{
    m_LoginTypeLocalBtn->setStyleSheet(typeButtonSheet(m_selectedType == 0, true, m_language));
    m_LoginTypeCloudBtn->setStyleSheet(typeButtonSheet(m_selectedType == 1, false, m_language));
    fitTypeButtons();
}

void LoginWidget::fitTypeButtons()
{
    // The form's pair: 141 pixels each, meeting at x 270. A longer text
    // widens both halves alike, the pair staying centred there.
    constexpr int formWidth = 141, meet = 270, spare = 8;
    // Starts from the form's width on each call, so the buttons shrink again when the texts or
    // fonts get smaller.
    int width = formWidth;
    for (QPushButton *b : {m_LoginTypeLocalBtn, m_LoginTypeCloudBtn}) {
        b->ensurePolished();
        QStyleOptionButton option;
        option.initFrom(b);
        const int frame = 2 * (b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b)
                               + b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b));
        width = qMax(width, b->fontMetrics().horizontalAdvance(b->text()) + frame + spare);
    }
    // The limit keeps the left button inside the dialog: at width 270 it starts at x 1. At the
    // usual 141 it starts at 130, its place in the form, and ends on pixel 270, the column where
    // the right button begins.
    width = qMin(width, meet);
    m_LoginTypeLocalBtn->setGeometry(meet + 1 - width, m_LoginTypeLocalBtn->y(), width, m_LoginTypeLocalBtn->height());
    m_LoginTypeCloudBtn->setGeometry(meet, m_LoginTypeCloudBtn->y(), width, m_LoginTypeCloudBtn->height());
}

// Rebuilds the labels, placeholders and name list for the selected type, then selects the last
// user if it is among them. The placeholders have to be set before fitFieldsToPlaceholders()
// measures them.
void LoginWidget::fillUserList()
{
    {
        // clear() and addItem() change the current index and would run
        // UserNameCmbBoxValueChanged() on a half-filled list. The signals are held back in both
        // blocks, and the slot is called once at the end instead.
        const QSignalBlocker blocker(m_UserNameCmbBox);
        m_UserNameCmbBox->clearEditText();
        m_UserNameCmbBox->clear();
    }
    if (m_selectedType == 1) {
        m_btnViewHelp->show();
        m_lblUserName->setText(tr("Cloud UserName"));
        m_lblPassword->setText(tr("Cloud Password"));
        m_UserNameCmbBox->lineEdit()->setPlaceholderText(tr(kCloudUserPlaceholder));
        m_PasswordlineEdit->setPlaceholderText(tr(kCloudPasswordPlaceholder));
    } else {
        m_btnViewHelp->hide();
        m_lblUserName->setText(tr("UserName"));
        m_lblPassword->setText(tr("Password"));
        m_UserNameCmbBox->lineEdit()->setPlaceholderText(QString());
        m_PasswordlineEdit->setPlaceholderText(QString());
    }
    fitFieldsToPlaceholders();

    const QByteArray last = lastUser();
    bool madeCurrent = false;
    {
        const QSignalBlocker blocker(m_UserNameCmbBox);
        for (const LocalUserRecord &user : qAsConst(m_users)) {
            if (user.loginType != m_selectedType)
                continue;
            const QByteArray name = fieldBytes(user.name, int(sizeof user.name));
            m_UserNameCmbBox->addItem(QString::fromUtf8(name));
            if (!last.isEmpty() && name == last) {
                // The entry just added is the last one, hence count() - 1.
                m_UserNameCmbBox->setCurrentIndex(m_UserNameCmbBox->count() - 1);
                madeCurrent = true;
            }
        }
    }
    // The last user is not of this type. The first item added to an empty box becomes current by
    // itself, so the call below can still fill in that account's remembered password.
    if (!madeCurrent) {
        m_AutoLoginChk->setChecked(false);
        m_RememberPwdChk->setChecked(false);
        m_PasswordlineEdit->clear();
        m_UserNameCmbBox->setFocus();
    }
    UserNameCmbBoxValueChanged();
}

// Ticks and password are reset before the search, so an account without a remembered row never
// shows the password of the one selected before.
void LoginWidget::UserNameCmbBoxValueChanged()
{
    m_RememberPwdChk->setChecked(false);
    m_PasswordlineEdit->clear();
    m_AutoLoginChk->setChecked(false);
    int autoLoginFlag = 0;
    // A setting that cannot be read counts as automatic log-in off.
    if (getSysConfig(CfgAutoLogin, &autoLoginFlag) != 0)
        autoLoginFlag = 0;

    const QByteArray current = m_UserNameCmbBox->currentText().toUtf8();
    for (const LocalUserRecord &user : qAsConst(m_users)) {
        if (user.loginType != m_selectedType || user.rememberPassword == 0)
            continue;
        if (fieldBytes(user.name, int(sizeof user.name)) != current)
            continue;
        m_RememberPwdChk->setChecked(true);
        // With the password held back the ticks are still set, but the field stays empty, and
        // login() returns -2 until something is typed.
        if (!m_hideRememberedPassword)
            m_PasswordlineEdit->setText(fieldText(user.password, int(sizeof user.password)));
        // Reached only for a remembered account, so automatic log-in is never ticked without a
        // remembered password. Either the stored setting or the start with the desktop session is
        // enough.
        if (autoLoginFlag != 0 || bootAutomaticFlag)
            m_AutoLoginChk->setChecked(true);
        break;
    }
}

void LoginWidget::UserNameCmbBoxTextChanged()
{
    m_RememberPwdChk->setChecked(false);
    m_PasswordlineEdit->clear();
    m_AutoLoginChk->setChecked(false);
}

// Connected to clicked(), which setChecked() does not emit: the tick of one box pulls in the other
// only when the user clicks, not while the code fills the form.
void LoginWidget::AutoLoginChkStateChanged()
{
    if (m_AutoLoginChk->isChecked())
        m_RememberPwdChk->setChecked(true);
}

void LoginWidget::onViewHelpBtnClicked()
{
    ViewHelpDlg help(this);
    help.exec();
}

// Copies the fields for the retry thread. It has to run on the GUI thread and before
// startRetrying(), or the first attempt would use the previous account.
void LoginWidget::refreshCredentials()
{
    QMutexLocker lock(&m_credentialsMutex);
    m_credentialsUser = m_UserNameCmbBox->currentText().toUtf8();
    m_credentialsPassword = m_PasswordlineEdit->text().toUtf8();
}

// Called by the retry thread for each attempt and by accept(int) on the GUI thread, hence the
// lock.
void LoginWidget::readCredentials(QByteArray *user, QByteArray *password)
{
    QMutexLocker lock(&m_credentialsMutex);
    // The same size as loggedInUser: a longer name is cut to the same 31 bytes in both places, so
    // the account sent to the platform matches the one named there.
    char cutUser[32];
    char cutPassword[32];
    copyCutUtf8(cutUser, int(sizeof cutUser), m_credentialsUser);
    copyCutUtf8(cutPassword, int(sizeof cutPassword), m_credentialsPassword);
    *user = QByteArray(cutUser);
    *password = QByteArray(cutPassword);
}

void LoginWidget::onLoginBtnClicked()
{
    login();
}

int LoginWidget::autoLogin()
{
    const int result = automaticResult();
    // Left locked (killed or crashed with the lock screen up): the dialog
    // that now runs must not open the lock with a remembered password.
    if (result != 0 && SystemConfigStore::instance().screenLocked())
        hideRememberedPassword();
    return result;
}

// Brings the two result conventions of login() together: a local success of 1 becomes 0, its
// negative codes pass through, and platform results are returned as they are. An unticked box
// gives -1 without an attempt.
int LoginWidget::automaticResult()
{
    if (!m_AutoLoginChk->isChecked())
        return -1;
    const int result = login();
    // A local log-in is confirmed by the database (login() accepts only
    // what cms_db_checkUser accepted); a platform one by the platform.
    if (m_selectedType == 0)
        return result == 1 ? 0 : (result < 0 ? result : -3);
    return result;
}

void LoginWidget::hideRememberedPassword()
{
    // The flag also covers later refills: a change of type or name runs
    // UserNameCmbBoxValueChanged(), which then leaves the password empty.
    m_hideRememberedPassword = true;
    m_PasswordlineEdit->clear();
}

// Returns -1 for an empty name, -2 for an empty password, -3 for a refused local log-in and 1 for
// a successful one. For the platform, 0 means success or, in a visible dialog, that the retry
// thread is at work; other values are the platform's codes.
int LoginWidget::login()
{
    const QString userText = m_UserNameCmbBox->currentText();
    const QString passwordText = m_PasswordlineEdit->text();
    if (userText.isEmpty()) {
        m_lblTextInfo->setText(tr("The user does not exist"));
        return -1;
    }
    if (passwordText.isEmpty()) {
        m_lblTextInfo->setText(tr("The password error"));
        return -2;
    }

    // Set before the outcome is known, because the steps that follow read them: createSdkCore()
    // takes loginType, the registry session is opened under loggedInUser, and accept(int) checks
    // loginType.
    loginType = m_selectedType;
    copyCutUtf8(loggedInUser, int(sizeof loggedInUser), userText.toUtf8());
    char password[32];
    copyCutUtf8(password, int(sizeof password), passwordText.toUtf8());

    if (loginType == 1) {
        if (m_thread.isRunning())
            return 0;
        createSdkCore();
        // In a visible dialog the attempts run on the thread, so the window stays responsive. A
        // hidden one makes the attempt right here, because its caller needs the result as the
        // return value.
        if (isVisible()) {
            refreshCredentials();
            // An earlier stopRetryThread() has left the flag set, and accept(int) ignores results
            // while it is.
            m_retryAbandoned = false;
            m_thread.startRetrying();
            return 0;
        }
        const int result = platformLogin(QByteArray(loggedInUser), QByteArray(password));
        // A failure that may pass is handed to the thread, which waits one interval before it
        // tries again. After a final result nothing more is attempted.
        if (result != 0 && !LoginThread::isFinalResult(result)) {
            refreshCredentials();
            m_retryAbandoned = false;
            m_thread.startRetrying(true);
        }
        return result;
    }

    // Waits for the retry thread to end, so that a platform attempt cannot succeed and write
    // loggedInPassword behind the local log-in.
    stopRetryThread();
    QX_Logout();
    createSdkCore();

    // The name stays empty when no local row matches; the check below takes that as an unknown
    // user.
    m_current = LocalUserRecord{};
    for (const LocalUserRecord &user : qAsConst(m_users)) {
        if (user.loginType == 0 && std::strncmp(user.name, loggedInUser, sizeof user.name) == 0) {
            m_current = user;
            break;
        }
    }
    // The stored password is a hash: the database compares. A name longer
    // than a stored name can be is refused rather than matched by its cut.
    const bool nameWhole = userText.toUtf8() == QByteArray(loggedInUser);
    const bool passwordWhole = passwordText.toUtf8() == QByteArray(password);
    // The database is asked last, and only for whole texts and a known name. An unknown name and a
    // wrong password end in the same message and the same code.
    if (!nameWhole || !passwordWhole || m_current.name[0] == '\0'
        || cms_db_checkUser(loggedInUser, password) != 0) {
        m_lblTextInfo->setText(tr("Login failed and the password was incorrect"));
        std::memset(password, 0, sizeof password);
        return -3;
    }

    if (DeviceRegistry *registry = g_sdkCore->registry()) {
        // The session comes before loadAll(), which is given no user of its own. The 0 is the
        // local log-in type; the platform paths pass 1.
        registry->setSession(QByteArray(loggedInUser), 0);
        registry->loadAll();
    }
    if (RecordEngine *recorder = g_sdkCore->recorder())
        recorder->loadSchemes(QByteArray(loggedInUser));
    // The base class has to be named here: the accept(int) of this class hides QDialog::accept().
    QDialog::accept();
    saveLoginSettings(userText.toUtf8(), passwordText.toUtf8());
    // Written after the database has accepted the password, so the lock screen compares with the
    // one that really opened the session.
    copyCutUtf8(loggedInPassword, int(sizeof loggedInPassword), passwordText.toUtf8());
    std::memset(password, 0, sizeof password);
    return 1;
}

// An existing core is reused, but init() runs on each log-in because the type may have changed
// since. m_createdCore tells the destructor that the core came from this dialog.
void LoginWidget::createSdkCore()
{
    if (!g_sdkCore) {
        g_sdkCore = new SdkCore(this);
        m_createdCore = true;
    }
    g_sdkCore->init(loginType);
}

// Blocks the GUI thread until the platform answers; login() uses it only while the dialog is
// hidden.
int LoginWidget::platformLogin(const QByteArray &user, const QByteArray &password)
{
    m_lblTextInfo->setText(tr("Logining..."));
    const int result = LoginThread::platformLogin(user, password);
    if (result == 0) {
        // The registry gets its user before the device list is requested, so the answer finds the
        // session in place.
        if (g_sdkCore && g_sdkCore->registry())
            g_sdkCore->registry()->setSession(QByteArray(loggedInUser), 1);
        QX_RequestDeviceList("");
        saveLoginSettings(user, password);
        copyCutUtf8(loggedInPassword, int(sizeof loggedInPassword), password);
        QDialog::accept();
        return 0;
    }
    showResult(result);
    return result;
}

// Receives what the retry thread sends: the announcement of an attempt, 0 for success or an error
// code. The thread has already stored loggedInPassword when the 0 arrives.
void LoginWidget::accept(int ret)
{
    // A result that arrives after the retry was stopped (local log-in,
    // Cancel, closing) belongs to an abandoned attempt.
    if (m_retryAbandoned)
        return;
    if (ret == 0) {
        // A success is handled once, and only while the platform type is still in force.
        if (result() == QDialog::Accepted || loginType != 1)
            return;
        if (g_sdkCore && g_sdkCore->registry())
            g_sdkCore->registry()->setSession(QByteArray(loggedInUser), 1);
        QByteArray user;
        QByteArray password;
        // The settings are saved from the copy the thread logged in with, not from the fields,
        // which the user may have edited while the attempts ran.
        readCredentials(&user, &password);
        saveLoginSettings(user, password);
        QX_RequestDeviceList("");
        QDialog::accept();
    } else if (ret == LoginThread::kAnnounce) {
        m_lblTextInfo->setText(tr("Logining..."));
    } else {
        showResult(ret);
    }
}

void LoginWidget::showResult(int code)
{
    const QString text = errorText(code);
    // A message with an href attribute is shown as rich text with a link that can be clicked.
    // Other messages are set as plain text, so characters such as < appear as they are.
    const bool hasLink = QRegularExpression(QStringLiteral("href=\"(.*?)\"")).match(text).hasMatch();
    m_lblTextInfo->setTextFormat(hasLink ? Qt::RichText : Qt::PlainText);
    m_lblTextInfo->setOpenExternalLinks(hasLink);
    m_lblTextInfo->setText(text);
}

QString LoginWidget::errorText(int code)
{
    return getErrorText(code, true);
}

void LoginWidget::saveLoginSettings(const QByteArray &name, const QByteArray &password)
{
    const bool autoLoginChecked = m_AutoLoginChk->isChecked();
    const bool remember = m_RememberPwdChk->isChecked();

    AutoLoginRecord record{};
    // The record is read, changed and written back, since it also holds other values such as
    // modeFlags. When the read fails nothing is written, because a zeroed record would wipe them.
    if (getSysConfig(CfgAutoLoginRecord, &record) == 0) {
        record.autoLogin = autoLoginChecked ? 1 : 0;
        copyCutUtf8(record.lastUser, int(sizeof record.lastUser), name);
        setSysConfig(CfgAutoLoginRecord, &record);
    }

    // Rows are keyed by name and log-in type: a platform account never
    // rewrites the local user of the same name. The password is handed over
    // only for a remembered account; an empty one keeps what is stored and
    // drops the readable copy.
    std::memset(&m_current, 0, sizeof m_current);
    m_current.rememberPassword = remember ? 1 : 0;
    m_current.loginType = m_selectedType;
    copyCutUtf8(m_current.name, int(sizeof m_current.name), name);
    if (remember)
        copyCutUtf8(m_current.password, int(sizeof m_current.password), password);
    for (const LocalUserRecord &user : qAsConst(m_users)) {
        if (user.loginType == m_current.loginType && std::strncmp(user.name, m_current.name, sizeof user.name) == 0) {
            // The id ties the save to the row already loaded; for an account not in m_users it
            // stays 0.
            m_current.id = user.id;
            break;
        }
    }
    // A failed save is only logged: the log-in itself has already succeeded and stands.
    const int saved = cms_db_saveUser(&m_current, 1);
    if (saved != 0)
        writeLog(0, "cms_db_saveUser return error code=%d", saved);
    std::memset(m_current.password, 0, sizeof m_current.password);
}

// The flag is set before the wait, so results that the thread queued up to its end are ignored by
// accept(int). The call holds the GUI thread until an attempt under way has returned, and comes
// back at once when no thread runs.
void LoginWidget::stopRetryThread()
{
    m_retryAbandoned = true;
    m_thread.stopAndWait();
}

void LoginWidget::onCancelBtnClicked()
{
    // Cancel also ends the watchdog; the close button below does not.
    killWatchdog();
    stopRetryThread();
    close();
    reject();
}

void LoginWidget::onbtnCloseclicked()
{
    stopRetryThread();
    close();
    reject();
}

// QDialog calls this virtual method too when a visible dialog is closed, so the retry stops on
// that way out as well. Several stops in a row do no harm, as a finished thread is not waited for.
void LoginWidget::reject()
{
    stopRetryThread();
    QDialog::reject();
}

void LoginWidget::closeEvent(QCloseEvent *event)
{
    stopRetryThread();
    QDialog::closeEvent(event);
}

void LoginWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape is swallowed so that it does not close the dialog as QDialog would. Both Enter keys
    // log in, whichever field has the focus.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        onLoginBtnClicked();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Platform fields lose their placeholder while they have the focus and get it back when they lose
// it. The local type has no placeholders, so it is left out. The event is passed on, not consumed,
// so the fields still handle their focus themselves.
bool LoginWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (m_selectedType == 1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == m_UserNameCmbBox && m_UserNameCmbBox->lineEdit())
            m_UserNameCmbBox->lineEdit()->setPlaceholderText(in ? QString() : tr(kCloudUserPlaceholder));
        else if (watched == m_PasswordlineEdit)
            m_PasswordlineEdit->setPlaceholderText(in ? QString() : tr(kCloudPasswordPlaceholder));
    }
    return QDialog::eventFilter(watched, event);
}

void LoginWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (painter.isActive()) {
        // The 5 pixels left free on both sides give room to the shadow set in applyLook(). The
        // title picture reaches down to y 85 and the second starts at 70, so the order of drawing
        // decides that the second covers the overlap.
        painter.drawPixmap(QRect(5, 5, width() - 10, 80), QPixmap(SkinPaths::loginFolder() + QStringLiteral("login_title.png")));
        painter.drawPixmap(QRect(5, 70, width() - 10, 275), QPixmap(SkinPaths::loginFolder() + QStringLiteral("login_scene.png")));
    }
    QDialog::paintEvent(event);
}
