/*
 * Edits the camera's media stream access: authentication, three ports, the protocol and, where the
 * camera supports it, the RTP packet size. onRefreshUI fills the controls from RemoteConfigStore,
 * and a save reads them back into the member strings and sends those. The Default button writes
 * fixed values into the controls and goes through the same save. The authentication box also
 * decides whether the port and protocol rows can be edited. The packet size field exists only if
 * the capability was set when the page was built, so m_packetSizeRow guards each use of it.
 */
#include "nw_meida_widget.h"

#include "answerdocument.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
constexpr int kStreamGet = 600;
constexpr int kStreamSet = 620;
// Both limits are allowed; the save moves a size outside them to the nearer one.
constexpr int kMinPacketSize = 576;
constexpr int kMaxPacketSize = 65536;
} // namespace

NW_Meida_Widget::NW_Meida_Widget(QWidget *parent, DeviceCapability *)
    : NetworkPage(parent)
{
}

NW_Meida_Widget::~NW_Meida_Widget() = default;

void NW_Meida_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kStreamGet);
}

void NW_Meida_Widget::buildPage()
{
    // Without a capability the row is simply left out.
    m_packetSizeRow = m_deviceCap && m_deviceCap->RTP_PACKET_SIZE_ADD;
    QGroupBox *group = pagekit::makeRoomyGroup(tr("MediaStream Setup"), this, 550, 300);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 60, 0);
    int row = 0;
    auto addRow = [&](const QString &label, QWidget *control) {
        grid->addWidget(new QLabel(label, group), row, 0);
        grid->addWidget(control, row++, 1);
        watchControl(control);
    };
    auto portEdit = [group](const char *name) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(31);
        edit->setFixedWidth(200);
        // At least two digits and no leading zero, so 80 can be entered but 080 cannot.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]+$")), edit));
        return edit;
    };
    m_comboAuth = makeCombo(group, {tr("Disable"), tr("Enable")}, 200);
    m_comboAuth->setObjectName(QStringLiteral("m_comboAuth"));
    addRow(tr("Authentication"), m_comboAuth);
    m_editVideoPort = portEdit("m_editVideoPort");
    addRow(tr("Media Access Port(554,1000-65535)"), m_editVideoPort);
    m_comboProtocol = makeCombo(group, {tr("TCP")}, 200);
    m_comboProtocol->setObjectName(QStringLiteral("m_comboProtocol"));
    addRow(tr("Media Access Protocol"), m_comboProtocol);
    m_editPtzPort = portEdit("m_editPtzPort");
    addRow(tr("PTZ Control Port(801,1000-65535)"), m_editPtzPort);
    m_editWebPort = portEdit("m_editWebPort");
    addRow(tr("Web Access Port(80,1000-65535)"), m_editWebPort);
    if (m_packetSizeRow) {
        m_editPacketSize = portEdit("m_editPacketSize");
        addRow(tr("RTP pack size"), m_editPacketSize);
    }
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(grid);
    groupLayout->addStretch();
    // Connected after the rows are made, because the slot enables and disables them and needs
    // their pointers.
    connect(m_comboAuth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NW_Meida_Widget::onClickedComboBoxChangeAuth);

    PushButton *defaults = makeSkinButton(tr("Default"), this, "m_btnDefault");
    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(defaults, &QPushButton::clicked, this, &NW_Meida_Widget::onDefaultParameterBtnClicked);
    connect(save, &QPushButton::clicked, this, &NW_Meida_Widget::onSaveBtnClicked);
    makePageColumn(this, {group, makeButtonStrip(this, {nullptr, defaults, nullptr, save})});
}

void NW_Meida_Widget::setAccessRowsEnabled(bool enabled)
{
    // The packet size field is not in the list, so it stays editable with authentication off.
    for (QWidget *w : {static_cast<QWidget *>(m_editVideoPort), static_cast<QWidget *>(m_comboProtocol),
                       static_cast<QWidget *>(m_editPtzPort), static_cast<QWidget *>(m_editWebPort)})
        w->setEnabled(enabled);
}

void NW_Meida_Widget::onRefreshUI()
{
    refreshPage([this] {
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        auto text = [](const std::string &v) { return QString::fromStdString(v); };
        // Any text other than "0", an empty one included, shows as enabled.
        m_comboAuth->setCurrentIndex(s.m_Auth_msc_sa == "0" ? 0 : 1);
        // Called directly because an unchanged index emits no signal, and the rows would keep the
        // enabled state from before.
        onClickedComboBoxChangeAuth(m_comboAuth->currentIndex());
        m_editVideoPort->setText(text(s.m_VideoPort_msc_sa));
        // Anything but "1" leaves the single-entry list with no entry.
        m_comboProtocol->setCurrentIndex(s.m_RTPOverRTSP_msc_sa == "1" ? 0 : -1);
        m_editPtzPort->setText(text(s.m_PTZPort_msc_sa));
        m_editWebPort->setText(text(s.m_WEBPort_msc_sa));
        if (m_packetSizeRow)
            m_editPacketSize->setText(text(s.m_RTPPacketSize_msc_sa));
    });
}

void NW_Meida_Widget::onClickedComboBoxChangeAuth(int index)
{
    // Any index but 0 counts as enabled, including -1 for no selection.
    const int value = index != 0 ? 1 : 0;
    {
        // Correcting the index, say from -1 to 1, would otherwise emit the signal and call this
        // slot again from within itself.
        const QSignalBlocker block(m_comboAuth);
        m_comboAuth->setCurrentIndex(value);
    }
    setAccessRowsEnabled(value == 1);
    m_auth = QString::number(value);
}

// Does not wait for the Save button: the defaults are sent to the camera at once, in place of
// whatever was typed.
void NW_Meida_Widget::onDefaultParameterBtnClicked()
{
    if (!isBuilt())
        return;
    // The signal is left active here, so a change from 0 to 1 also enables the rows through the
    // slot.
    m_comboAuth->setCurrentIndex(1);
    m_editVideoPort->setText(QStringLiteral("554"));
    m_comboProtocol->setCurrentIndex(0);
    m_editPtzPort->setText(QStringLiteral("8091"));
    m_editWebPort->setText(QStringLiteral("80"));
    if (m_packetSizeRow)
        m_editPacketSize->setText(QStringLiteral("8192"));
    onSaveBtnClicked();
}

void NW_Meida_Widget::onSaveBtnClicked()
{
    if (!isBuilt())
        return;
    m_auth = m_comboAuth->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    m_videoPort = m_editVideoPort->text();
    // A box without a selection gives "0". A stored value such as "2" is shown as no entry and
    // therefore goes back as "0".
    m_rtpOverRtsp = m_comboProtocol->currentIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0");
    m_ptzPort = m_editPtzPort->text();
    m_webPort = m_editWebPort->text();
    // The name given to the builder also carries the outer opening tag, so that one builder covers
    // two nested elements. The outer closing tag is added by hand at the send and has to match.
    ConfigTextBuilder text("MediaStreamConfig>\n<StreamAccess");
    text.add("Auth", m_auth).add("VideoPort", m_videoPort).add("RTPOverRTSP", m_rtpOverRtsp);
    text.add("PTZPort", m_ptzPort).add("WEBPort", m_webPort);
    if (m_packetSizeRow) {
        m_rtpPacketSize = m_editPacketSize->text();
        const int size = answerdocument::leadingNumber(m_rtpPacketSize);
        // A size of 400 becomes 576 and 70000 becomes 65536, without a message. The field is
        // rewritten too, so that it shows what is sent.
        if (size > kMaxPacketSize || size < kMinPacketSize) {
            m_rtpPacketSize = QString::number(size > kMaxPacketSize ? kMaxPacketSize : kMinPacketSize);
            m_editPacketSize->setText(m_rtpPacketSize);
        }
        // A size within the limits goes out as the text that was typed, not as the number read
        // from it.
        text.add("RTPPacketSize", m_rtpPacketSize);
    }
    saveConfig(kStreamSet, text.text() + "</MediaStreamConfig>");
}
