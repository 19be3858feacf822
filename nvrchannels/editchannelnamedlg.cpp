/*
 * Edits the name shown over a channel's video and can write the same name to further channels in
 * one command. setNvr fills the channel box, and each selection there requests that channel's
 * overlay; the answer comes in through parseOverlay, which stores it in the channel's record. OK
 * builds its command from those records, so a channel's overlay has to be read before its name is
 * written. m_quiet separates requests made for the operator, which update the edit and the hint,
 * from background requests made for copying.
 */
#include "editchannelnamedlg.h"

#include "nvrchannelcommands.h"
#include "nvrchannelseams.h"
#include "titlestrip.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "dialogform.h"
#include "logger.h"
#include "remoteconfighelper.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
// The edit counts characters while the limit on OK counts encoded bytes, so a name that fits the
// edit can still be refused.
constexpr int kMaxNameChars = 254;
// A hexadecimal title of this length or more holds a name of more than 254
// bytes.
constexpr int kMaxTitleHex = 509;
constexpr int kCopyChannelName = 5;
} // namespace

EditChannelNameDlg::EditChannelNameDlg(QWidget *parent) : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("EditChannelNameDlg"));
    setWindowTitle(tr("EditChannelNameDlg"));
    setFixedSize(439, 203);
    m_btnClose = formButton(this, "m_btnClose", QString(), QRect(418, 0, 21, 23));
    skinCloseButton(m_btnClose, QStringLiteral("mw_closeA.png"));
    m_lblTextTitle = formLabel(this, "m_lblTextTitle", tr("Modify the channel name"), QRect(60, 5, 311, 22));
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    m_labelIPChannel = formLabel(this, "m_labelIPChannel", tr("IP Channel"), QRect(10, 42, 101, 20));
    m_labelIPChannel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cbxIPChannel = new QComboBox(this);
    m_cbxIPChannel->setObjectName(QStringLiteral("m_cbxIPChannel"));
    m_cbxIPChannel->setGeometry(120, 40, 221, 22);
    m_labelChannelName = formLabel(this, "m_labelChannelName", tr("Channel Name"), QRect(10, 80, 101, 20));
    m_labelChannelName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lineEditChannelName = new QLineEdit(this);
    m_lineEditChannelName->setObjectName(QStringLiteral("m_lineEditChannelName"));
    m_lineEditChannelName->setGeometry(120, 80, 221, 21);
    m_lineEditChannelName->setMaxLength(kMaxNameChars);
    m_btnChannelNameCopy = formButton(this, "m_btnChannelNameCopy", tr("Copy"), QRect(350, 80, 75, 23));
    m_lblTextInfo = formLabel(this, "m_lblTextInfo", QString(), QRect(20, 115, 411, 31));
    m_lblTextInfo->setWordWrap(true);
    m_OKBtn = formButton(this, "m_OKBtn", tr("OK"), QRect(210, 160, 75, 23));
    m_CancelBtn = formButton(this, "m_CancelBtn", tr("Cancel"), QRect(310, 160, 75, 23));

    // The selector may be null, in which case the Copy button does nothing.
    m_channelSel = NvrChannelSeams::makeSelector(this);
    connect(m_cbxIPChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditChannelNameDlg::CmbBoxIPChannelChanged);
    connect(m_btnChannelNameCopy, &QPushButton::clicked, this, &EditChannelNameDlg::onbtnChannelNameCopyClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &EditChannelNameDlg::onbtnCloseclicked);
    connect(m_OKBtn, &QPushButton::clicked, this, &EditChannelNameDlg::onbtnOkClicked);
    connect(m_CancelBtn, &QPushButton::clicked, this, &EditChannelNameDlg::onbtnCancleClicked);
}

EditChannelNameDlg::~EditChannelNameDlg()
{
    // A selector that is no child widget is the dialog's to delete.
    if (!dynamic_cast<QObject *>(m_channelSel))
        delete m_channelSel;
    // The map owns its records. Pointers obtained through getChannelMap end with the dialog.
    qDeleteAll(m_osdMap);
}

void EditChannelNameDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

// Clearing the box first makes the index change even if the same row is opened again, so the
// overlay is requested afresh. Qt makes the first item added to an empty box current, which
// already sends a request for channel 0; opening with row 2 therefore asks for channels 0 and 2,
// with row 0 for channel 0 once.
void EditChannelNameDlg::setNvr(DRV_DEV_INFO *nvr, int row)
{
    if (!nvr)
        return;
    m_nvr = nvr;
    m_cbxIPChannel->clear();
    m_channelCount = nvr->channelCount;
    for (int i = 0; i < m_channelCount; ++i) {
        // A record is created once and reused by later calls, so pointers handed out by
        // getChannelMap stay valid. It has to exist before addItem, which can trigger the request
        // whose answer needs it.
        if (!m_osdMap.value(i)) {
            auto *record = new ChannelOsdInfo(zeroRecord<ChannelOsdInfo>());
            record->channelId = i;
            m_osdMap.insert(i, record);
        }
        m_cbxIPChannel->addItem(QString::number(i + 1));
    }
    m_cbxIPChannel->setCurrentIndex(row);
}

int EditChannelNameDlg::getChannelMap(QMap<int, ChannelOsdInfo *> &map)
{
    map = m_osdMap;
    return 0;
}

// Zeroes the records in place rather than replacing them, as others may hold their pointers. This
// clears the copy marks too, and channelId must be set again because it has to match the map key.
void EditChannelNameDlg::resetOsdRecords()
{
    for (int i = 0; m_nvr && i < m_nvr->channelCount; ++i) {
        if (ChannelOsdInfo *r = m_osdMap.value(i)) {
            *r = zeroRecord<ChannelOsdInfo>();
            r->channelId = i;
        }
    }
}

void EditChannelNameDlg::setEditEnabled(bool enabled)
{
    m_lineEditChannelName->setEnabled(enabled);
    m_btnChannelNameCopy->setEnabled(enabled);
    m_OKBtn->setEnabled(enabled);
}

// Takes a 0-based channel, while the registry key counts from 1. A channel without a registry
// record is not refused. The return value is -1 for a refusal, otherwise the result of the send;
// the overlay itself is not returned here.
int EditChannelNameDlg::requestChannelOsd(int channel)
{
    if (!m_nvr)
        return -1;
    DRV_DEV_INFO *record = nullptr;
    if (DeviceRegistry *registry = NvrChannelSeams::registry())
        registry->findDevice(channelKey(m_nvr, channel + 1), &record);
    QString refusal;
    if (record && record->online != 1)
        refusal = tr("The device is not online");
    else if (record && record->protocol == NvrProtocolOnvif)
        refusal = tr("Onvif protocol access devices do not support channel setting functions");
    else if (record && record->protocol == NvrProtocolRtsp)
        refusal = tr("Rtsp protocol access devices do not support channel setting functions");
    if (!refusal.isEmpty()) {
        // In a quiet pass a refused channel is skipped silently, since the hint and the edit
        // belong to the selected channel.
        if (!m_quiet) {
            m_lineEditChannelName->clear();
            m_lblTextInfo->setText(refusal);
            setEditEnabled(false);
        }
        return -1;
    }
    m_lblTextInfo->clear();
    setEditEnabled(true);
    const QByteArray text = NvrChannelText::overlayRequest(channel);
    const int rc = int(RemoteConfigHelper::instance().setQXLocDVRConfig(m_nvr->loginHandle, NvrCommand::GetOverlay,
                                                                        text.constData(), -1));
    writeLog(0, "GetOneChannlOsdInfo is xmlbody=%s", text.constData());
    return rc;
}

void EditChannelNameDlg::CmbBoxIPChannelChanged()
{
    const int index = m_cbxIPChannel->currentIndex();
    // Clearing the box reports index -1, which names no channel.
    if (index < 0)
        return;
    requestChannelOsd(index);
    // The Copy button leaves m_quiet set; choosing a channel lets answers fill the name edit
    // again.
    m_quiet = false;
}

void EditChannelNameDlg::parseOverlay(const char *text)
{
    if (!text)
        return;
    for (const NvrOverlayAnswer &o : NvrChannelText::parseOverlays(QByteArray(text))) {
        // The answer's own channel id picks the record, so answers need not follow the order of
        // the requests.
        ChannelOsdInfo *r = m_osdMap.value(o.channelId);
        if (!r)
            return;
        r->enable = o.enable;
        r->transparency = o.transparency;
        // A part the answer does not carry keeps the values stored earlier.
        if (o.hasTime) {
            r->timePosX = o.timePosX;
            r->timePosY = o.timePosY;
            putText(r->timeFormat, o.timeFormat);
        }
        if (o.hasTitle) {
            r->titlePosX = o.titlePosX;
            r->titlePosY = o.titlePosY;
            putText(r->osdTitle, o.osdTitle);
            putText(r->defaultOsdTitle, o.defaultOsdTitle);
            // The edit is written for whichever channel answered, so a pass over all channels has
            // to be quiet or the last answer would replace the selected channel's name.
            if (!m_quiet)
                m_lineEditChannelName->setText(NvrChannelText::fromHexName(o.osdTitle));
        }
    }
}

void EditChannelNameDlg::onbtnChannelNameCopyClicked()
{
    if (!m_channelSel)
        return;
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    // Reads each channel's overlay, because OK sends a copy target's positions and formats back
    // along with the new name.
    for (int i = 0; i < m_channelCount; ++i)
        requestChannelOsd(i);
    m_quiet = wasQuiet;
    m_channelSel->setChannelCount(m_nvr ? m_nvr->channelCount : 0, m_cbxIPChannel->currentIndex());
    m_channelSel->setCopyType(kCopyChannelName);
    m_channelSel->setTitle(tr("Channel Name-Channel options"));
    m_channelSel->show();
    // Overrides the value restored above: an answer parsed while the selector is open must not
    // replace the name the operator has typed.
    m_quiet = true;
}

// Applies the same conditions as requestChannelOsd without touching the hint, so the two have to
// be changed together. A channel without a registry record counts as allowed.
bool EditChannelNameDlg::channelAllowed(int channel) const
{
    DRV_DEV_INFO *record = nullptr;
    if (DeviceRegistry *registry = NvrChannelSeams::registry())
        registry->findDevice(channelKey(m_nvr, channel + 1), &record);
    return !record || (record->online == 1 && record->protocol != NvrProtocolOnvif
                       && record->protocol != NvrProtocolRtsp);
}

void EditChannelNameDlg::onbtnOkClicked()
{
    const QByteArray hex = NvrChannelText::toHexName(m_lineEditChannelName->text());
    // Two hexadecimal digits stand for one byte: 127 two-byte characters give 508 digits and pass,
    // 128 give 512 and are refused.
    if (hex.size() >= kMaxTitleHex) {
        m_lblTextInfo->setText(
            tr("Maximum support input Two hundred and fifty-five bytes,\none chinese character is two bytes."));
        return;
    }
    const int current = m_cbxIPChannel->currentIndex();
    // With no channel selected the index is -1, which has no record, so nothing is sent.
    const ChannelOsdInfo *own = m_osdMap.value(current);
    if (!own || !m_nvr)
        return;
    // Takes over the settings but not the title, since one new title is passed to osdTitleBody for
    // all blocks.
    const auto block = [](const ChannelOsdInfo &r) {
        NvrOsdBlock b;
        b.channelId = r.channelId;
        b.enable = r.enable;
        b.transparency = r.transparency;
        b.timePosX = r.timePosX;
        b.timePosY = r.timePosY;
        b.timeFormat = textOf(r.timeFormat);
        b.titlePosX = r.titlePosX;
        b.titlePosY = r.titlePosY;
        return b;
    };
    // The selected channel goes first and needs no copy mark. The loop leaves it out so that it is
    // not written twice: with channel 0 selected, 0, 2 and 3 marked and 3 offline, the blocks are
    // 0 and 2.
    QVector<NvrOsdBlock> blocks{block(*own)};
    for (auto it = m_osdMap.cbegin(); it != m_osdMap.cend(); ++it) {
        if (it.key() != current && it.value() && it.value()->copyTarget == 1 && channelAllowed(it.key()))
            blocks.append(block(*it.value()));
    }
    const QByteArray body = NvrChannelText::osdTitleBody(blocks, hex);
    writeLog(0, "EditChannelNameDlg::onbtnSaveClicked xml=%s", body.constData());
    // A failed send keeps the dialog, the text and the copy marks, so OK can be pressed again.
    if (RemoteConfigHelper::instance().setQXLocDVRConfig(m_nvr->loginHandle, NvrCommand::SetOsdTitle,
                                                         body.constData(), -1)
        != 0)
        return;
    resetOsdRecords();
    m_lblTextInfo->clear();
    close();
}

void EditChannelNameDlg::reject()
{
    m_lblTextInfo->clear();
    resetOsdRecords();
    DropShadowWidget::reject();
}

void EditChannelNameDlg::onbtnCancleClicked()
{
    reject();
}

void EditChannelNameDlg::onbtnCloseclicked()
{
    reject();
    close();
}
