/*
 * Collects the address and login of one device and hands them to the manager as a new channel.
 * setChannel() chooses the target channel and whether RTSP is offered; OK then checks the form,
 * builds a record, asks the manager about duplicates and sends it. The fields return to their
 * defaults after a completed OK and after a cancel, so the dialog can be shown again.
 */
#include "addchanneldevdlg.h"

#include "channeladdress.h"
#include "mainchannelmanagewidget.h"
#include "nvrchannelrecords.h"
#include "titlestrip.h"

#include "systemconfigstore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AddChannelDevDlg::AddChannelDevDlg(MainChannelManageWidget *manager) : DropShadowWidget(manager), m_manager(manager)
{
    m_form.build(this, QT_TRANSLATE_NOOP("AddChannelDevDlg", "AddChannelDevDlg"),
                 QT_TRANSLATE_NOOP("AddChannelDevDlg", "Designated DeviceLogin Settings"), 400, 309, true);
    connect(m_form.close, &QPushButton::clicked, this, &AddChannelDevDlg::onbtnCloseclicked);
    connect(m_form.ok, &QPushButton::clicked, this, &AddChannelDevDlg::onbtnOkClicked);
    connect(m_form.cancel, &QPushButton::clicked, this, &AddChannelDevDlg::onbtnCancleClicked);
    // Connected before the items are added: the first item becomes current and fires the signal,
    // so applyProtocol() already installs the address validator and placeholder here.
    connect(m_form.protocolBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddChannelDevDlg::ProtocolCmbBoxValueChanged);
    m_form.protocolBox->addItem(QStringLiteral("HRX"), int(NvrProtocolHrx));
    m_form.protocolBox->addItem(QStringLiteral("ONVIF"), int(NvrProtocolOnvif));
    resetFields();
}

void AddChannelDevDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void AddChannelDevDlg::resetFields()
{
    m_form.protocolBox->setCurrentIndex(0);
    m_form.ipEdit->clear();
    m_form.userEdit->setText(QStringLiteral("admin"));
    m_form.passwordEdit->setText(SystemConfigStore::instance().defaultDevicePassword());
    // Needed even after the index is set: if HRX was already current no signal fires, and a typed
    // port would stay.
    m_form.portEdit->setText(ChannelLoginForm::defaultPort(NvrProtocolHrx));
}

void AddChannelDevDlg::setChannel(int channel, bool rtspAllowed)
{
    m_channel = channel;
    m_form.setRtspAllowed(rtspAllowed);
}

void AddChannelDevDlg::ProtocolCmbBoxValueChanged()
{
    const int p = m_form.protocol();
    // An address typed for the former protocol may not fit the new one, such as an RTSP domain
    // name under HRX. setValidator() does not remove text already in the field.
    if (p >= NvrProtocolHrx && p <= NvrProtocolRtsp)
        m_form.ipEdit->clear();
    m_form.applyProtocol();
}

void AddChannelDevDlg::onbtnOkClicked()
{
    const QString error = m_form.inputError();
    if (!error.isEmpty()) {
        m_form.hint->setText(error);
        return;
    }
    NvrChannelRecord record = zeroRecord<NvrChannelRecord>();
    record.channelId = m_channel;
    m_form.fillRecord(&record);
    const QString address = m_form.ipEdit->text();
    // One of the two address fields is filled. A text that is not IPv4 gets here just under RTSP,
    // since inputError() refuses it for the other protocols.
    if (ChannelAddress::isIpv4(address))
        putText(record.ipAddress, address.toLatin1());
    else
        putText(record.rtspDomain, address.toUtf8());
    // On a duplicate the dialog stays open with its input, so the operator can correct it.
    if (m_manager->isChannelAdded(&record)) {
        m_form.hint->setText(tr("The device has already existed"));
        return;
    }
    m_manager->addChannels(&record, 1);
    close();
    m_form.hint->clear();
    resetFields();
}

void AddChannelDevDlg::onbtnCancleClicked()
{
    resetFields();
    m_form.hint->clear();
    reject();
}

void AddChannelDevDlg::onbtnCloseclicked()
{
    onbtnCancleClicked();
    close();
}
