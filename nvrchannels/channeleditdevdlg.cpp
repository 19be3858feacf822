/*
 * Lets the operator change the login the NVR uses for a camera already on a channel. setChannel()
 * keeps a copy of the camera and loads the form from it; OK compares the form with that copy,
 * sends the channel again through the manager and, if that succeeds, passes on a change record as
 * well. The address is not editable here, so both records take it from the copy.
 */
#include "channeleditdevdlg.h"

#include "mainchannelmanagewidget.h"
#include "titlestrip.h"

#include "devinfo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ChannelEditDevDlg::ChannelEditDevDlg(MainChannelManageWidget *manager) : DropShadowWidget(manager), m_manager(manager)
{
    m_form.build(this, QT_TRANSLATE_NOOP("ChannelEditDevDlg", "ChannelEditDevDlg"),
                 QT_TRANSLATE_NOOP("ChannelEditDevDlg", "Login Setting"), 400, 283, false);
    connect(m_form.close, &QPushButton::clicked, this, &ChannelEditDevDlg::onbtnCloseclicked);
    connect(m_form.ok, &QPushButton::clicked, this, &ChannelEditDevDlg::onbtnOkClicked);
    connect(m_form.cancel, &QPushButton::clicked, this, &ChannelEditDevDlg::onbtnCancleClicked);
    // The items are added before the signal is connected, so applyProtocol() does not run during
    // construction. The form as built already suits HRX, with the RTSP rows hidden.
    m_form.protocolBox->addItem(QStringLiteral("HRX"), int(NvrProtocolHrx));
    m_form.protocolBox->addItem(QStringLiteral("ONVIF"), int(NvrProtocolOnvif));
    m_form.protocolBox->setCurrentIndex(0);
    connect(m_form.protocolBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ChannelEditDevDlg::ProtocolCmbBoxValueChanged);
}

void ChannelEditDevDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void ChannelEditDevDlg::ProtocolCmbBoxValueChanged()
{
    m_form.applyProtocol();
}

// Loads the dialog for one channel. With a null camera or NVR it returns at once and the former
// channel's values stay.
void ChannelEditDevDlg::setChannel(const NvrCameraInfo *camera, DRV_DEV_INFO *nvr, int channel)
{
    if (!camera || !nvr)
        return;
    const bool rtspAllowed = nvr->supportRtspAdd;
    // Must come before the protocol is selected below: findData() finds RTSP just when its item is
    // in the box.
    m_form.setRtspAllowed(rtspAllowed);
    m_channel = channel;
    m_nvr = nvr;
    // A copy, because onbtnOkClicked() later compares the fields with these values. The NVR is
    // kept as a pointer.
    m_camera = *camera;
    const QByteArray address = textOf(m_camera.ipAddress);
    m_form.title->setText(QString::fromUtf8(address.isEmpty() ? textOf(m_camera.rtspDomain) : address)
                          + tr("-Login Set"));
    m_form.userEdit->setText(QString::fromUtf8(textOf(m_camera.userName)));
    m_form.passwordEdit->setText(QString::fromUtf8(textOf(m_camera.password)));
    const auto orDefault = [](int value, const char *fallback) {
        return value ? QString::number(value) : QLatin1String(fallback);
    };
    const auto textOrDefault = [](const QByteArray &value, const char *fallback) {
        return value.isEmpty() ? QLatin1String(fallback) : QString::fromUtf8(value);
    };
    // The port waits in a local until after the switch, because selecting another protocol runs
    // applyProtocol(), which writes the default port. An ONVIF camera on 8080 would otherwise show
    // 80; a stored 0 does give 80.
    QString port;
    switch (m_camera.protocol) {
    case NvrProtocolHrx:
        m_form.protocolBox->setCurrentIndex(m_form.protocolBox->findData(int(NvrProtocolHrx)));
        port = orDefault(m_camera.hrxPort, "8091");
        break;
    case NvrProtocolOnvif:
        m_form.protocolBox->setCurrentIndex(m_form.protocolBox->findData(int(NvrProtocolOnvif)));
        port = orDefault(m_camera.onvifPort, "80");
        break;
    case NvrProtocolRtsp:
        m_form.protocolBox->setCurrentIndex(m_form.protocolBox->findData(int(NvrProtocolRtsp)));
        port = orDefault(m_camera.rtspMainPort, "554");
        // Written after the selection for the same reason: applyProtocol() fills these three
        // fields with defaults.
        m_form.mainPathEdit->setText(textOrDefault(textOf(m_camera.rtspMainPath), "mpeg4"));
        m_form.subPortEdit->setText(orDefault(m_camera.rtspSubPort, "554"));
        m_form.subPathEdit->setText(textOrDefault(textOf(m_camera.rtspSubPath), "mpeg4cif"));
        // Without an RTSP item findData() returned -1 and the box has no selection; going to the
        // first item makes protocol() valid again.
        if (!rtspAllowed)
            m_form.protocolBox->setCurrentIndex(0);
        break;
    // For another protocol value the port stays empty, and inputError() refuses OK until one is
    // typed.
    default:
        break;
    }
    m_form.portEdit->setText(port);
}

void ChannelEditDevDlg::onbtnOkClicked()
{
    const QString error = m_form.inputError();
    if (!error.isEmpty()) {
        m_form.hint->setText(error);
        return;
    }
    const int protocol = m_form.protocol();
    const int port = m_form.portEdit->text().toInt();
    const QByteArray user = m_form.userEdit->text().toUtf8();
    const QByteArray password = m_form.passwordEdit->text().toUtf8();
    // An unchanged login is not sent again (the port is compared with the
    // HRX port, so an ONVIF or RTSP channel is sent again).
    if (user == textOf(m_camera.userName) && password == textOf(m_camera.password) && port == m_camera.hrxPort
        && protocol == m_camera.protocol)
        return;

    NvrChannelRecord record = zeroRecord<NvrChannelRecord>();
    record.channelId = m_channel;
    m_form.fillRecord(&record);
    // fillRecord() writes no channel number, address or name, so these come from the dialog's own
    // state.
    copyField(record.ipAddress, m_camera.ipAddress);
    copyField(record.rtspDomain, m_camera.rtspDomain);
    copyField(record.name, m_camera.osdName);
    // A return of 0 counts as success; after any other value no change record is passed on.
    if (m_manager->addChannels(&record, 1) == 0) {
        NvrIpModifyRecord change = zeroRecord<NvrIpModifyRecord>();
        copyCameraFields(&change, m_camera);
        // The new address equals the present one, so the change record alters just the login,
        // protocol and port data.
        putText(change.newIpAddress, textOf(m_camera.ipAddress));
        copyField(change.userName, record.userName);
        copyField(change.password, record.password);
        change.protocol = protocol;
        // The port goes into the field of the chosen protocol. After a change to ONVIF on port 80,
        // onvifPort becomes 80 and hrxPort is not touched here.
        if (protocol == NvrProtocolRtsp) {
            change.rtspMainPort = port;
            change.rtspSubPort = record.rtspSubPort;
            copyField(change.rtspMainPath, record.rtspMainPath);
            copyField(change.rtspSubPath, record.rtspSubPath);
        } else if (protocol == NvrProtocolOnvif) {
            change.onvifPort = port;
        } else {
            change.hrxPort = port;
        }
        m_manager->applyIpChange(change);
    }
    close();
    m_form.hint->clear();
}

void ChannelEditDevDlg::onbtnCancleClicked()
{
    // The fields need no reset, because the next setChannel() loads user, password and port anew.
    m_form.hint->clear();
    reject();
}

void ChannelEditDevDlg::onbtnCloseclicked()
{
    onbtnCancleClicked();
    close();
}
