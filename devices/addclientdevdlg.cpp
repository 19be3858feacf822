/*
 * Shows a form for adding one device by hand and turns its fields into a device record. The
 * constructor builds the widgets, connects them and fills them, in that order. Pressing OK runs
 * the save, which checks the texts, refuses an address already known, stores the record through
 * the registry, then adds a row to the owning page and posts the record in an event. A failed save
 * leaves a red message under the form and the dialog open. The device type decides whether the
 * channel type row is shown and whether its choice counts.
 */
#include "addclientdevdlg.h"

#include "addressentryvalidator.h"

#include "asciitime.h"
#include "devicemanagewidget.h"
#include "deviceregistry.h"
#include "deviceseams.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "pavolenevent.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "skinpaths.h"

#include <tessaro.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace {

// The limit counts UTF-8 bytes, not characters, and leaves one byte of the stored field for the
// closing zero. A Chinese character usually takes three bytes, so eleven of them already need 33.
constexpr int kNameBytes = int(sizeof DeviceDbRow::name) - 1;

// Tells whether the field's validator takes the text as finished. An intermediate text, such as an
// empty port, counts as refused; a field without a validator passes.
bool acceptable(const QLineEdit *edit)
{
    const QValidator *validator = edit->validator();
    // validate() takes both arguments by reference and may change them, so it works on a copy and
    // the field keeps its text.
    QString text = edit->text();
    int pos = 0;
    return !validator || validator->validate(text, pos) == QValidator::Acceptable;
}

} // namespace

AddClientDevDlg::AddClientDevDlg(DeviceManageWidget *parent)
    : DropShadowWidget(parent)
    , m_page(parent)
{
    // Must come first: the lines below use the buttons and boxes created here.
    setupForm();
    // Keeps the 5-pixel rim outside the painted panel see-through, so that the shadow can show
    // there.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(5);
    setGraphicsEffect(shadow);
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &AddClientDevDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &AddClientDevDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &AddClientDevDlg::onbtnCancleClicked);
    connect(m_DevTypeCmbBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddClientDevDlg::onCbxChannelTypeCurrentIndexChanged);
    // Runs after the connections, so the slot for the device type already follows the index
    // changes made while the list is filled.
    initFields();
}

void AddClientDevDlg::setupForm()
{
    setObjectName(QStringLiteral("AddClientDevDlg"));
    setWindowTitle(tr("AddClientDevDlg"));
    resize(361, 469);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(5, 5, 5, 5);
    auto *title = new QHBoxLayout;
    title->setSpacing(6);
    auto *titleText = new QLabel(tr("Add Device"), this);
    titleText->setObjectName(QStringLiteral("m_lblTextTitle"));
    titleText->setMinimumHeight(27);
    titleText->setAlignment(Qt::AlignCenter);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(21, 21);
    title->addWidget(titleText, 1);
    title->addWidget(m_btnClose);
    outer->addLayout(title);

    auto *inner = new QVBoxLayout;
    inner->setSpacing(6);
    inner->setContentsMargins(5, 5, 5, 5);
    auto *form = new QFormLayout;
    form->setHorizontalSpacing(30);
    form->setVerticalSpacing(20);
    form->setContentsMargins(30, 30, 40, 10);
    // Adds one labelled row and returns the label. The channel type row keeps that label in a
    // member because it is hidden together with its box.
    auto row = [this, form](const char *labelName, const QString &text, QWidget *field, const char *fieldName) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        field->setObjectName(QLatin1String(fieldName));
        form->addRow(label, field);
        return label;
    };
    m_DevNamelineEdit = new QLineEdit(this);
    m_IPlineEdit = new QLineEdit(this);
    m_VideoPortlineEdit = new QLineEdit(this);
    m_DevTypeCmbBox = new QComboBox(this);
    m_ChannelTypeCmbBox = new QComboBox(this);
    m_GroupCmbBox = new QComboBox(this);
    m_UserNamelineEdit = new QLineEdit(this);
    m_PassWdlineEdit = new QLineEdit(this);
    row("m_lblDevName", tr("Device name"), m_DevNamelineEdit, "m_DevNamelineEdit");
    row("m_lblIP", tr("IP"), m_IPlineEdit, "m_IPlineEdit");
    row("m_lblVideoPort", tr("Video Port"), m_VideoPortlineEdit, "m_VideoPortlineEdit");
    row("m_lblDevType", tr("Device Type"), m_DevTypeCmbBox, "m_DevTypeCmbBox");
    m_lblChannelType = row("m_lblChannelType", tr("Channel Type"), m_ChannelTypeCmbBox, "m_ChannelTypeCmbBox");
    row("m_lblGroup", tr("Group"), m_GroupCmbBox, "m_GroupCmbBox");
    row("m_lblUserName", tr("User Name"), m_UserNamelineEdit, "m_UserNamelineEdit");
    row("m_lblPassword", tr("Password"), m_PassWdlineEdit, "m_PassWdlineEdit");
    inner->addLayout(form);
    outer->addLayout(inner);

    m_lblTextInfo = new QLabel(this);
    m_lblTextInfo->setObjectName(QStringLiteral("m_lblTextInfo"));
    m_lblTextInfo->setWordWrap(true);
    // Under the form, from its labels' left edge to its fields' right edge.
    const QMargins formMargins = inner->contentsMargins() + form->contentsMargins();
    // The two layouts' margins add up: 5 + 30 = 35 pixels on the left and 5 + 40 = 45 on the
    // right.
    m_lblTextInfo->setContentsMargins(formMargins.left(), 0, formMargins.right(), 0);
    // Room for two lines from the start: a message that appears later does
    // not resize the dialog, which some window managers answer by moving it.
    m_lblTextInfo->setMinimumHeight(2 * m_lblTextInfo->fontMetrics().lineSpacing());
    outer->addWidget(m_lblTextInfo);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 5, 20, 20);
    buttons->addStretch(1);
    m_OKBtn = new QPushButton(tr("OK"), this);
    m_OKBtn->setObjectName(QStringLiteral("m_OKBtn"));
    m_OKBtn->setDefault(true);
    m_OKBtn->setAutoDefault(true);
    m_CancelBtn = new QPushButton(tr("Cancel"), this);
    m_CancelBtn->setObjectName(QStringLiteral("m_CancelBtn"));
    // An auto-default button takes over the Enter key while it has the focus; switched off, Enter
    // stays with OK.
    m_CancelBtn->setAutoDefault(false);
    buttons->addWidget(m_OKBtn);
    buttons->addWidget(m_CancelBtn);
    outer->addLayout(buttons);

    // The close button is created before the fields, so without this list Tab would reach it
    // first; here it comes last.
    QWidget *order[] = {m_DevNamelineEdit, m_IPlineEdit, m_VideoPortlineEdit, m_DevTypeCmbBox, m_ChannelTypeCmbBox,
                        m_GroupCmbBox, m_UserNamelineEdit, m_PassWdlineEdit, m_OKBtn, m_CancelBtn, m_btnClose};
    // Starts at 1 because each step links a widget to the one before it: eleven widgets give ten
    // links.
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        setTabOrder(order[i - 1], order[i]);
}

void AddClientDevDlg::initFields()
{
    m_DevNamelineEdit->clear();
    m_IPlineEdit->clear();
    m_UserNamelineEdit->clear();
    m_PassWdlineEdit->clear();
    QPalette pal = m_lblTextInfo->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    m_lblTextInfo->setPalette(pal);
    m_PassWdlineEdit->setEchoMode(QLineEdit::Password);
    // The type texts are not translated because saveDevice() passes the shown text to
    // kindFromText(), which compares it literally.
    m_DevTypeCmbBox->addItem(QStringLiteral("IPC"), 0);
    m_DevTypeCmbBox->addItem(QStringLiteral("NVR"), 1);
    m_DevTypeCmbBox->setCurrentIndex(0);
    // These texts are translated, so saveDevice() goes by the index; "Dual channel" has to stay at
    // index 1.
    m_ChannelTypeCmbBox->addItems({tr("Single Channel"), tr("Dual channel")});
    m_ChannelTypeCmbBox->setCurrentIndex(0);
    loadGroups();
    m_IPlineEdit->setValidator(new AddressEntryValidator(m_IPlineEdit));   // the save checks the numbers
    // Allows up to 31 characters, none of them from U+4E00 to U+9FA5. An empty text matches too,
    // so saveDevice() tests for empty fields separately.
    const QRegularExpression noCjk(QStringLiteral("^[^\\x{4E00}-\\x{9FA5}]{0,31}$"));
    m_UserNamelineEdit->setValidator(new QRegularExpressionValidator(noCjk, m_UserNamelineEdit));
    m_PassWdlineEdit->setValidator(new QRegularExpressionValidator(noCjk, m_PassWdlineEdit));
    m_UserNamelineEdit->setMaxLength(31);
    m_PassWdlineEdit->setMaxLength(31);
    m_VideoPortlineEdit->setValidator(new QIntValidator(0, 65535, m_VideoPortlineEdit));
    m_VideoPortlineEdit->setText(QStringLiteral("554"));
    m_UserNamelineEdit->setText(QStringLiteral("admin"));
}

// Clears the box first, so a repeated call adds no duplicates. Without a registry the box stays
// empty, and the save then reports incomplete information.
void AddClientDevDlg::loadGroups()
{
    m_GroupCmbBox->clear();
    QList<DeviceGroupRecord> groups;
    if (g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->getGroups(groups);
    for (const DeviceGroupRecord &g : qAsConst(groups))
        m_GroupCmbBox->addItem(QString::fromUtf8(fieldText(g.name)));
    m_GroupCmbBox->setCurrentIndex(0);
}

// Compares the whole text, with case. Null is treated as empty, and a text that matches nothing,
// "IPC" included, gives the IPC kind.
DeviceKind AddClientDevDlg::kindFromText(const char *text)
{
    const QByteArray t(text ? text : "");
    if (t == "NVR")
        return DeviceKindNvr;
    if (t == "DVS")
        return DeviceKindVideoServer;
    if (t == "Decoder")
        return DeviceKindDecoder;
    if (t == "Mdecode")
        return DeviceKindMultiDecoder;
    return DeviceKindIpc;
}

// Returns 0 once the device is stored and -1 after setting a message. The checks come before the
// record is built, so bad input never reaches the registry.
int AddClientDevDlg::saveDevice()
{
    const QString name = m_DevNamelineEdit->text();
    const QString ip = m_IPlineEdit->text();
    const QString port = m_VideoPortlineEdit->text();
    const QString user = m_UserNamelineEdit->text();
    const QString password = m_PassWdlineEdit->text();
    const QString group = m_GroupCmbBox->currentText();
    const QString type = m_DevTypeCmbBox->currentText();
    if (name.isEmpty() || ip.isEmpty() || password.isEmpty() || user.isEmpty() || type.isEmpty() || group.isEmpty()
        || port.isEmpty()) {
        m_lblTextInfo->setText(tr("The Device information is incomplete, please confirm"));
        return -1;
    }
    // Texts set without typing pass by the field validators: check again.
    if (!isIpv4Text(ip) || !acceptable(m_VideoPortlineEdit) || !acceptable(m_UserNamelineEdit)
        || !acceptable(m_PassWdlineEdit)) {
        m_lblTextInfo->setText(tr("Input is not legal"));
        return -1;
    }
    // The name field has no validator or length limit of its own, so its size is checked here,
    // before the text is copied into the record.
    if (name.toUtf8().size() > kNameBytes) {
        m_lblTextInfo->setText(tr("The device name is too long (at most %1 bytes)").arg(kNameBytes));
        return -1;
    }
    DeviceRegistry *devices = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!devices) {
        m_lblTextInfo->setText(tr("Add device failure"));
        return -1;
    }
    // On the heap because the record outlives this call when the event takes it over; on an early
    // return the unique_ptr frees it.
    std::unique_ptr<DRV_DEV_INFO[]> record(new DRV_DEV_INFO[1]);
    DRV_DEV_INFO &r = record[0];
    // Sets the record's starting values, so it has to run before the fields below are filled.
    DeviceRegistry::initDeviceInfo(&r);
    r.dbId = 0;
    setFieldText(r.name, name.toUtf8());
    // The address doubles as the device id, and the lookup below uses the same text, so a second
    // device with this address is refused.
    setFieldText(r.devId, ip.toUtf8());
    // Starts as null because the lookup's return value is not read; a pointer set by the call is
    // the sign of a duplicate.
    DRV_DEV_INFO *known = nullptr;
    devices->findDevice(ip, &known);
    if (known) {
        m_lblTextInfo->setText(tr("The device has been added!"));
        return -1;
    }
    r.videoPort = port.toInt();
    setFieldText(r.userName, user.toUtf8());
    setFieldText(r.password, password.toUtf8());
    r.kind = kindFromText(type.toUtf8().constData());
    // The channel type box keeps its index while hidden. Choosing "Dual channel" and then NVR
    // leaves index 1, so the kind is tested as well.
    if (r.kind == DeviceKindIpc && m_ChannelTypeCmbBox->currentIndex() == 1) {
        r.feature = 1;
        r.channelCount = 2;
    }
    // The serial id is the prefix plus the local time down to the millisecond: 17 digits, 20
    // characters in all.
    const QByteArray id = "DV_" + asciitime::text(QDateTime::currentDateTime(), QStringLiteral("yyyyMMddhhmmsszzz")).toLatin1();
    setFieldText(r.serialId, id);
    setFieldText(r.groupName, group.toUtf8());
    r.devicePort = (r.kind == DeviceKindNvr || r.kind == DeviceKindPlatformNvr) ? 555 : 8091;
    r.recentPlayCode = 0;

    // Through the registry: nothing is stored over a device list that could
    // not be read.
    DRV_DEV_INFO *list[] = {&r};
    QString why;
    const int result = devices->saveDevices(list, 1, &why);
    // On a failure the page and the event target are left untouched. The reason goes to the log,
    // while the user sees a general message.
    if (result != 0) {
        writeLog(0, "AddClientDevDlg: %s not stored (%d) %s", ip.toLatin1().constData(), result,
                 why.toUtf8().constData());
        m_lblTextInfo->setText(tr("Add device failure"));
        return -1;
    }
    // Uses r while this function still owns the record; after the event is posted, r must not be
    // touched.
    if (m_page) {
        m_page->addDeviceRow(&r);
        m_page->removeSearchRows(&r, 1);
    }
    // release() gives the one-element array to the event. Without a target nothing is released,
    // and the record is freed on return.
    if (QObject *target = DeviceSeams::eventTarget(m_page ? static_cast<QWidget *>(m_page) : this))
        QCoreApplication::postEvent(target, new PavolenEvent(PE_DevicesAdded, record.release(), 1));
    return 0; // onbtnOkClicked accepts, which closes the dialog
}

void AddClientDevDlg::onbtnOkClicked()
{
    // On -1 the dialog stays open with its message, so the user can correct the fields and try
    // again.
    if (saveDevice() != -1)
        accept();
}

void AddClientDevDlg::onbtnCancleClicked()
{
    reject();
}

void AddClientDevDlg::onbtnCloseclicked()
{
    close();
    reject();
}

// The index comes from the device type box, not the channel type box. Index 1 is NVR, which hides
// the channel type row; its selection is kept for a change back to IPC.
void AddClientDevDlg::onCbxChannelTypeCurrentIndexChanged(int index)
{
    m_lblChannelType->setVisible(index != 1);
    m_ChannelTypeCmbBox->setVisible(index != 1);
}

void AddClientDevDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    QPainter painter(this);
    if (!painter.isActive())
        return;
    // The inset equals the outer layout's margin. At the initial 361 by 469 the panel covers 351
    // by 459 and leaves the rim to the shadow.
    painter.fillRect(rect().adjusted(5, 5, -5, -5), QColor(235, 235, 235));
    const QPixmap strip(SkinPaths::mainWindowFolder() + QStringLiteral("drop_title.png"));
    // The strip is stretched over the panel's width at the title's minimum height of 27. If the
    // picture cannot be loaded, the plain grey stays.
    if (!strip.isNull())
        painter.drawPixmap(QRect(5, 5, width() - 10, 27), strip);
}
