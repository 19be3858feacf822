/*
 * A dialog that edits one device record and writes the change to the client's database. setDevice
 * fills the fields from the record and keeps its pointer; OK runs saveDevice, which validates the
 * texts, looks for a clash of addresses, stores the old and new rows and only then updates the
 * record. The dialog is accepted when saveDevice returns 0; otherwise it stays open, in most cases
 * with the reason in the hint label. A changed address is handed back beside the old one and does
 * not replace it.
 */
#include "editclientdevdlg.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "lansearchtexts.h"
#include "logger.h"
#include "sdkcore.h"

#include <tessaro.h>

#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

EditClientDevDlg::EditClientDevDlg(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("EditClientDevDlg"));
    m_frame.build(this, tr("Edit Device"), 366, 382);
    m_DevNamelineEdit = new QLineEdit(this);
    m_IPlineEdit = new QLineEdit(this);
    m_VideoPortlineEdit = new QLineEdit(this);
    m_GroupCmbBox = new QComboBox(this);
    m_UserNamelineEdit = new QLineEdit(this);
    m_PassWdlineEdit = new QLineEdit(this);
    m_frame.addRow("m_lblDevName", tr("Device name"), m_DevNamelineEdit, "m_DevNamelineEdit");
    m_frame.addRow("m_lblIP", tr("IP"), m_IPlineEdit, "m_IPlineEdit");
    m_frame.addRow("m_lblVideoPort", tr("Video Port"), m_VideoPortlineEdit, "m_VideoPortlineEdit");
    m_frame.addRow("m_lblGroup", tr("Group"), m_GroupCmbBox, "m_GroupCmbBox");
    m_frame.addRow("m_lblUserName", tr("User Name"), m_UserNamelineEdit, "m_UserNamelineEdit");
    m_frame.addRow("m_lblPassword", tr("Password"), m_PassWdlineEdit, "m_PassWdlineEdit");
    m_lblTextInfo = m_frame.hint;
    m_OKBtn = m_frame.ok;
    m_CancelBtn = m_frame.cancel;
    m_btnClose = m_frame.close;
    QWidget *order[] = {m_DevNamelineEdit, m_IPlineEdit, m_VideoPortlineEdit, m_GroupCmbBox,
                        m_UserNamelineEdit, m_PassWdlineEdit, m_OKBtn, m_CancelBtn, m_btnClose};
    // Chains neighbours in pairs, name to IP, IP to port and so on, so a widget's place in the
    // array is its place in the Tab order.
    for (size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_btnClose, &QPushButton::clicked, this, &EditClientDevDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &EditClientDevDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &EditClientDevDlg::onbtnCancleClicked);

    m_IPlineEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(ipv4Pattern()), m_IPlineEdit));
    // Accepts up to 31 characters, none of them from U+4E00 to U+9FA5. The empty text passes here
    // and is refused in saveDevice.
    const QRegularExpression noCjk(QStringLiteral("^[^\\x{4E00}-\\x{9FA5}]{0,31}$"));
    m_UserNamelineEdit->setValidator(new QRegularExpressionValidator(noCjk, m_UserNamelineEdit));
    m_PassWdlineEdit->setValidator(new QRegularExpressionValidator(noCjk, m_PassWdlineEdit));
    m_UserNamelineEdit->setMaxLength(31);
    m_PassWdlineEdit->setMaxLength(31);
    m_PassWdlineEdit->setEchoMode(QLineEdit::Password);
    m_VideoPortlineEdit->setValidator(new QIntValidator(0, 65535, m_VideoPortlineEdit));
    // The groups must be in the box before setDevice runs, because it selects the record's group
    // by searching the box.
    loadGroups();
}

void EditClientDevDlg::loadGroups()
{
    QList<DeviceGroupRecord> groups;
    // Without a core or registry the box stays empty.
    if (g_sdkCore && g_sdkCore->registry())
        g_sdkCore->registry()->getGroups(groups);
    for (const DeviceGroupRecord &g : qAsConst(groups))
        m_GroupCmbBox->addItem(QString::fromUtf8(fieldText(g.name)));
}

// Keeps the pointer, not a copy, so the record must live as long as the dialog may save. With null
// the texts are cleared and saveDevice returns -1.
void EditClientDevDlg::setDevice(DRV_DEV_INFO *record)
{
    m_record = record;
    m_DevNamelineEdit->clear();
    m_IPlineEdit->clear();
    m_UserNamelineEdit->clear();
    m_PassWdlineEdit->clear();
    if (!record)
        return;
    m_DevNamelineEdit->setText(QString::fromUtf8(fieldText(record->name)));
    m_IPlineEdit->setText(QString::fromUtf8(fieldText(record->devId)));
    m_VideoPortlineEdit->setText(QString::number(record->videoPort));
    // A group that is not in the list gives -1 and leaves the box on its current entry, which is
    // the one saveDevice reads.
    const int group = m_GroupCmbBox->findText(QString::fromUtf8(fieldText(record->groupName)));
    if (group >= 0)
        m_GroupCmbBox->setCurrentIndex(group);
    m_UserNamelineEdit->setText(QString::fromUtf8(fieldText(record->userName)));
    m_PassWdlineEdit->setText(QString::fromUtf8(fieldText(record->password)));
}

int EditClientDevDlg::saveDevice()
{
    // Without a record or a registry there is nothing to save, and -1 is returned with no text in
    // the hint label.
    DeviceRegistry *devices = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!m_record || !devices)
        return -1;
    const QString name = m_DevNamelineEdit->text();
    const QString ip = m_IPlineEdit->text();
    const QString user = m_UserNamelineEdit->text();
    const QString password = m_PassWdlineEdit->text();
    const QString group = m_GroupCmbBox->currentText();
    const QString port = m_VideoPortlineEdit->text();
    if (name.isEmpty() || ip.isEmpty() || user.isEmpty() || password.isEmpty() || group.isEmpty()
        || port.isEmpty()) {
        m_lblTextInfo->setText(tr("The Device information is incomplete, please confirm"));
        return -1;
    }
    // Texts set without typing pass by the validators: check them again.
    int pos = 0;
    // validate takes its text by non-const reference, hence the copy. Anything short of Acceptable
    // is refused, so a port such as 70000 stops here.
    QString portText = port;
    if (!isIpv4Text(ip) || m_VideoPortlineEdit->validator()->validate(portText, pos) != QValidator::Acceptable) {
        m_lblTextInfo->setText(tr("Input is not legal"));
        return -1;
    }
    const QString oldIp = QString::fromUtf8(fieldText(m_record->devId));
    // An unchanged address skips the search. A new one must not equal the address of any device in
    // the registry.
    if (ip != oldIp) {
        DeviceRegistry::DeviceMap map;
        devices->getDevices(map);
        for (const DRV_DEV_INFO *other : qAsConst(map)) {
            const QString address = QString::fromUtf8(fieldText(other->devId));
            if (address != oldIp && address == ip) {
                m_lblTextInfo->setText(tr("The device has exist, please comfirm!"));
                return -1;
            }
        }
    }

    // The database call takes two rows: the one as it was, built from the untouched record, and
    // the one as it shall be. Both carry the record's dbId, so they name the same entry.
    DeviceDbRow current{};
    DeviceRegistry::toDeviceDbRow(m_record, &current);
    current.id = m_record->dbId;
    // The new texts must fit the database row: one too long is refused
    // here instead of being cut.
    DeviceDbRow changed = current;
    // The limits count UTF-8 bytes, not characters: ten characters of three bytes each need 30
    // bytes plus the terminating zero. The first text that does not fit ends the chain, and the
    // record has not been touched yet.
    const bool fits = setFieldText(changed.name, name.toUtf8()) && setFieldText(changed.devId, ip.toUtf8())
        && setFieldText(changed.userName, user.toUtf8()) && setFieldText(changed.password, password.toUtf8())
        && setFieldText(changed.groupName, group.toUtf8());
    if (!fits) {
        m_lblTextInfo->setText(tr("A text is too long (the name holds at most %1 bytes)").arg(sizeof changed.name - 1));
        return -1;
    }
    changed.videoPort = port.toInt();
    changed.id = m_record->dbId;
    const int result = cms_db_modifyDevice(devices->user().constData(), &current, &changed, 0);
    if (result != 0) {
        // The record keeps its old values: say so instead of closing as if
        // the change had been made.
        writeLog(0, "EditClientDevDlg: %s not changed (%d)", m_record->devId, result);
        m_lblTextInfo->setText(tr("The device could not be saved"));
        return -1;
    }
    // From here on the database holds the new values, so the record may follow. Moving these lines
    // above the call would leave the record changed after a failed save.
    setFieldText(m_record->name, name.toUtf8());
    setFieldText(m_record->password, password.toUtf8());
    setFieldText(m_record->userName, user.toUtf8());
    setFieldText(m_record->groupName, group.toUtf8());
    m_record->videoPort = changed.videoPort;
    // devId still holds the old address after a successful save. The caller must look at
    // addressChanged and take the new address from newAddress.
    if (ip != oldIp) {
        m_record->addressChanged = 1;
        setFieldText(m_record->newAddress, ip.toUtf8());
    }
    return 0;
}

void EditClientDevDlg::onbtnOkClicked()
{
    // Any other result leaves the dialog open, so the user can correct the fields and press OK
    // again.
    if (saveDevice() == 0)
        accept();
}

void EditClientDevDlg::onbtnCancleClicked()
{
    // Removes the last message, so it does not show again if the same dialog object is reopened.
    m_lblTextInfo->clear();
    reject();
}

void EditClientDevDlg::onbtnCloseclicked()
{
    m_lblTextInfo->clear();
    close();
    reject();
}

void EditClientDevDlg::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so that the frame is drawn over its result.
    DropShadowWidget::paintEvent(event);
    DeviceDialogFrame::paint(this);
}
