/*
 * Reads, shows and saves the picture overlay settings of an NVR's channels. setDeviceChannel binds
 * the NVR and fills the channel box; each selection there sends request 2550, whose answer runs
 * through onAnswer into parseOverlay. The answer is stored in previewOsdMap, one record per
 * channel, and reaches the form when it belongs to the selected channel. Apply takes the selected
 * channel's values from the form and hands them with the records to buildPreviewSaveText.
 * copyInProgress is shared by these steps: while it is set, answers and refusals leave the form
 * alone.
 */
#include "qsyscnfpreviewsetting.h"

#include "cnvrconfig.h"
#include "nvrform.h"
#include "nvrpagesupport.h"
#include "qsyscnfchannelsel.h"

#include "devinfo.h"
#include "logger.h"
#include "remoteconfighelper.h"
#include "systemutils.h"
#include "textroom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>

namespace {

constexpr int kPreviewOverlayRequest = 2550;
constexpr int kPreviewOverlaySet = 2555;
// Serves twice: as the character limit of the title field and, doubled, as the limit on the
// title's hex digits at save, 508.
constexpr int kPreviewTitleBytes = 254;
// Indexes into positionItems(), where 0 and 2 are the two top corners and 1 and 3 the two bottom
// ones. Reordering that list means changing these as well.
constexpr int kPreviewTopRow[] = {0, 2};
constexpr int kPreviewBottomRow[] = {1, 3};

// True when both indexes lie in the top row or both in the bottom row: 0 and 2 clash, 1 and 2 do
// not. Index 4 ("None") is in neither row, so it clashes with nothing, not even with a second
// "None".
bool sameRow(int a, int b)
{
    const auto in = [](int v, const int(&row)[2]) { return v == row[0] || v == row[1]; };
    return (in(a, kPreviewTopRow) && in(b, kPreviewTopRow)) || (in(a, kPreviewBottomRow) && in(b, kPreviewBottomRow));
}

// The order is part of the contract: the item index goes to osdPosition() at save, comes back from
// osdPositionIndex(), and is what sameRow() compares.
QStringList positionItems()
{
    return {QSysCnfPreviewSetting::tr("Left-Top"), QSysCnfPreviewSetting::tr("Left-Bott"),
            QSysCnfPreviewSetting::tr("Right-Top"), QSysCnfPreviewSetting::tr("Right-Bott"),
            QSysCnfPreviewSetting::tr("None")};
}

// A pair of coordinates that matches no list entry gives a negative index and leaves the box on
// its former choice.
void selectPosition(QComboBox *box, int x, int y)
{
    const int index = osdPositionIndex(x, y);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Turns the title's hex digits into bytes and reads these as GBK, or as UTF-8 where Qt has no GBK
// codec. Hex that does not convert gives an empty title. The buffer starts zeroed because both
// conversions stop at the first zero byte.
QString decodeTitle(const char *hex)
{
    char bytes[512] = {};
    if (hexToBytes(hex, bytes, int(sizeof(bytes))) != 0)
        return QString();
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes) : QString::fromUtf8(bytes);
}

} // namespace

QSysCnfPreviewSetting::QSysCnfPreviewSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    setObjectName(QStringLiteral("QSysCnfPreviewSetting"));
    resize(455, 426);
    const auto label = [this](const char *name, const QString &text) { return NvrForm::rowLabel(this, name, text); };
    const auto combo = [this](const char *name, const QStringList &items) { return NvrForm::combo(this, name, items); };
    const auto button = [this](const char *name, const QString &text) { return NvrForm::button(this, name, text); };
    m_labelIPChannel = label("m_labelIPChannel", tr("IP Channel"));
    // Starts empty; setDeviceChannel adds one item per channel of the bound NVR.
    m_cbxIPChannel = combo("m_cbxIPChannel", {});
    m_labelOsdDisplay = label("m_labelOsdDisplay", tr("OSD Display"));
    m_cbxOsdDisplay = combo("m_cbxOsdDisplay", {tr("Disable"), tr("Enable")});
    m_labelOverlyingInfo = label("m_labelOverlyingInfo", tr("Overlying Info"));
    m_cbxOverlyingInfo = combo("m_cbxOverlyingInfo", {tr("No overlying"), tr("Overlying Resolution"),
                                                      tr("Overlying Bitrate"), tr("Overlying Resolution and Bitrate")});
    m_labelTitlePosition = label("m_labelTitlePosition", tr("Title Position"));
    m_cbxTitlePosition = combo("m_cbxTitlePosition", positionItems());
    m_labelChannelName = label("m_labelChannelName", tr("Channel Name"));
    m_lineEditChannelName = new QLineEdit(this);
    m_lineEditChannelName->setObjectName(QStringLiteral("m_lineEditChannelName"));
    // Counts characters, not bytes. 200 Chinese characters fit here but make 400 GBK bytes, so
    // onbtnSaveClicked measures the encoded title again.
    m_lineEditChannelName->setMaxLength(kPreviewTitleBytes);
    m_btnChannelNameCopy = button("m_btnChannelNameCopy", tr("Copy"));
    m_labelTimePosition = label("m_labelTimePosition", tr("Time Position"));
    m_cbxTimePosition = combo("m_cbxTimePosition", positionItems());
    m_labelTimeFormat = label("m_labelTimeFormat", tr("Time Format"));
    // The item shown is also the text sent, so these stay untranslated.
    m_cbxTimeFormat = combo("m_cbxTimeFormat",
                            {QStringLiteral("yyyy-mm-dd hh:mm:ss"), QStringLiteral("yyyy/mm/dd hh:mm:ss"),
                             QStringLiteral("yy-mm-dd hh:mm:ss"), QStringLiteral("yy/mm/dd hh:mm:ss"),
                             QStringLiteral("hh:mm:ss dd/mm/yyyy"), QStringLiteral("hh:mm:ss dd-mm-yyyy"),
                             QStringLiteral("hh:mm:ss mm/dd/yyyy"), QStringLiteral("hh:mm:ss mm-dd-yyyy")});
    // Ticked, the NVR shows the week day (WeekDisplayEn 1).
    m_ShowWeekChkBox = new QCheckBox(tr("Show Week"), this);
    m_ShowWeekChkBox->setObjectName(QStringLiteral("m_ShowWeekChkBox"));
    m_btnChannelAllCopy = button("m_btnChannelAllCopy", tr("Copy"));
    m_btnDefault = button("m_btnDefault", tr("Default"));
    m_lblTextInfo = NvrForm::label(this, "m_lblTextInfo", QString());
    m_SplitLine = NvrForm::label(this, "m_SplitLine", QString());
    styleSeparator(m_SplitLine);
    m_btnSave = button("m_btnSave", tr("Apply"));

    // Each call puts its second widget right after its first, so the calls have to run in the
    // order of the chain.
    QWidget::setTabOrder(m_cbxIPChannel, m_cbxOsdDisplay);
    QWidget::setTabOrder(m_cbxOsdDisplay, m_cbxOverlyingInfo);
    QWidget::setTabOrder(m_cbxOverlyingInfo, m_cbxTitlePosition);
    QWidget::setTabOrder(m_cbxTitlePosition, m_lineEditChannelName);
    QWidget::setTabOrder(m_lineEditChannelName, m_btnChannelNameCopy);
    QWidget::setTabOrder(m_btnChannelNameCopy, m_cbxTimePosition);
    QWidget::setTabOrder(m_cbxTimePosition, m_cbxTimeFormat);
    QWidget::setTabOrder(m_cbxTimeFormat, m_ShowWeekChkBox);
    QWidget::setTabOrder(m_ShowWeekChkBox, m_btnSave);
    QWidget::setTabOrder(m_btnSave, m_btnDefault);
    QWidget::setTabOrder(m_btnDefault, m_btnChannelAllCopy);

    channelSelDlg = new QSysCnfChannelSel(this);
    channelSelDlg->hide();

    connect(m_btnChannelNameCopy, &QPushButton::clicked, this, &QSysCnfPreviewSetting::onbtnChannelNameCopyClicked);
    connect(m_btnChannelAllCopy, &QPushButton::clicked, this, &QSysCnfPreviewSetting::onbtnChannelAllCopyClicked);
    connect(m_btnDefault, &QPushButton::clicked, this, &QSysCnfPreviewSetting::onbtnDefaultClicked);
    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfPreviewSetting::onbtnSaveClicked);
    // currentIndexChanged is overloaded in Qt 5, so the int form is picked explicitly. The
    // connections come after the boxes are filled: the first item added to an empty box already
    // emits the signal, and CmbBoxOsdDisplayChanged touches widgets that are created after
    // m_cbxOsdDisplay.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_cbxIPChannel, changed, this, &QSysCnfPreviewSetting::CmbBoxIPChannelChanged);
    connect(m_cbxOsdDisplay, changed, this, &QSysCnfPreviewSetting::CmbBoxOsdDisplayChanged);
    layoutUi();
}

QSysCnfPreviewSetting::~QSysCnfPreviewSetting()
{
    delete channelSelDlg;
    // The map owns its records. Copies handed out by getChannelMap hold the same pointers and must
    // not be used after this.
    qDeleteAll(previewOsdMap);
}

// Captions end at x 246, 15 pixels before the fields at 261, and the rows follow each other at 32
// pixels. The Apply button takes its x from the time format box, so that row has to be placed
// first: 261 + 220 - 1 = 480.
void QSysCnfPreviewSetting::layoutUi()
{
    const auto row = [](QLabel *caption, QWidget *field, int y) {
        caption->setGeometry(150, y, 96, 22);
        field->setGeometry(261, y, 220, 22);
    };
    row(m_labelIPChannel, m_cbxIPChannel, 50);
    row(m_labelOsdDisplay, m_cbxOsdDisplay, 82);
    row(m_labelOverlyingInfo, m_cbxOverlyingInfo, 114);
    row(m_labelTitlePosition, m_cbxTitlePosition, 146);
    row(m_labelChannelName, m_lineEditChannelName, 178);
    m_btnChannelNameCopy->setGeometry(496, 178, 75, 23);
    row(m_labelTimePosition, m_cbxTimePosition, 210);
    row(m_labelTimeFormat, m_cbxTimeFormat, 242);
    placeText(m_ShowWeekChkBox, QRect(496, 242, 100, 22));
    m_btnChannelAllCopy->setGeometry(261, 274, 75, 23);
    m_btnDefault->setGeometry(351, 274, 75, 23);
    m_lblTextInfo->setGeometry(150, 306, 496, 22);
    m_SplitLine->setGeometry(50, 348, 600, 1);
    m_btnSave->setGeometry(m_cbxTimeFormat->geometry().right(), 358, 75, 23);
}

void QSysCnfPreviewSetting::pageShown(DRV_DEV_INFO *device, int channel)
{
    setDeviceChannel(device, channel);
}

QVector<int> QSysCnfPreviewSetting::answerCommands() const
{
    return {kPreviewOverlayRequest};
}

// The command number is not looked at because answerCommands names a single command.
void QSysCnfPreviewSetting::onAnswer(int, const char *text)
{
    parseOverlay(text);
}

// Binds the page to an NVR and selects a 1-based channel. A null device leaves the former binding
// untouched. Records are created once per channel number and reused for the next NVR, hence the
// reset at the end.
void QSysCnfPreviewSetting::setDeviceChannel(DRV_DEV_INFO *device, int channel)
{
    if (!device)
        return;
    // Opened for the NVR itself (its network button binds channel 0): the
    // first channel, never the NVR bound before.
    if (channel < 1 || channel > device->channelCount)
        channel = 1;
    // Must be set before the box is filled: the first item added becomes current, and the slot
    // this triggers sends a request to devInfo.
    devInfo = device;
    // Cleared before the box is refilled, so that a refused channel can show its message in the
    // form.
    copyInProgress = false;
    m_cbxIPChannel->clear();
    chnCount = device->channelCount;
    for (int i = 0; i < chnCount; ++i) {
        m_cbxIPChannel->addItem(QString::number(i + 1));
        if (!previewOsdMap.value(i)) {
            auto *record = new PreviewOsdInfo;
            record->channelId = i;
            previewOsdMap.insert(i, record);
        }
    }
    // Emits a signal only when the index changes. For channel 1 the first item is already current
    // and no second request goes out; for channel 3 the index moves from 0 to 2 and that channel
    // is asked for too.
    m_cbxIPChannel->setCurrentIndex(channel - 1);
    resetOsdRecords();
}

void QSysCnfPreviewSetting::resetOsdRecords()
{
    if (!devInfo)
        return;
    for (int i = 0; i < devInfo->channelCount; ++i) {
        if (PreviewOsdInfo *record = previewOsdMap.value(i))
            record->reset(i);
    }
}

// Copies the map but not the records: a mark the caller sets in a record is seen by
// onbtnSaveClicked.
int QSysCnfPreviewSetting::getChannelMap(QMap<int, PreviewOsdInfo *> &out)
{
    out = previewOsdMap;
    return 0;
}

// The index is -1 when setDeviceChannel clears the box, and nothing is asked for then.
void QSysCnfPreviewSetting::CmbBoxIPChannelChanged()
{
    if (m_cbxIPChannel->currentIndex() >= 0)
        GetOneChannlOsdInfo(m_cbxIPChannel->currentIndex());
    // Ends the copy state, so that answers for the newly selected channel reach the form again.
    copyInProgress = false;
}

void QSysCnfPreviewSetting::CmbBoxOsdDisplayChanged()
{
    setOsdControlsEnabled(m_cbxOsdDisplay->currentIndex() != 0);
}

// Sends the read request for one channel and returns the send's result, or -1 without an NVR or
// for a refused channel. The values themselves arrive later through parseOverlay. 255 stands for
// all channels, so the check of a single channel is skipped for it.
int QSysCnfPreviewSetting::GetOneChannlOsdInfo(int channel)
{
    if (!devInfo)
        return -1;
    if (channel != 255) {
        if (const char *refusal = nvrpage::channelRefusal(devInfo, channel)) {
            // During a copy the form holds the values to be copied, so a refusal must not clear
            // it.
            if (!copyInProgress) {
                clearForm();
                m_lblTextInfo->setText(nvrpage::channelRefusalText(refusal));
                setControlsEnabled(false);
            }
            return -1;
        }
    }
    // Undoes what an earlier refusal left behind; without this the page would stay greyed out
    // after a refused channel.
    m_lblTextInfo->clear();
    setControlsEnabled(true);
    const QByteArray request = nvrpage::channelRequest(channel);
    const int result = int(RemoteConfigHelper::instance().setQXLocDVRConfig(devInfo->loginHandle, kPreviewOverlayRequest,
                                                                             request.constData(), -1));
    writeLog(0, "GetOneChannlOsdInfo is xmlbody=%s", request.constData());
    return result;
}

void QSysCnfPreviewSetting::parseOverlay(const char *xml)
{
    if (!xml)
        return;
    // XML allows one root element only, while the answer may carry several Overlay elements side
    // by side, so they are wrapped in a root of their own.
    QDomDocument doc;
    if (!doc.setContent(QStringLiteral("<MESSAGE_BODY>") + QString::fromUtf8(xml) + QStringLiteral("</MESSAGE_BODY>")))
        return;
    const auto number = [](const QDomElement &e, const char *name) {
        return nvrpage::leadingInt(e.attribute(QLatin1String(name)));
    };
    for (QDomElement overlay = doc.documentElement().firstChildElement(QStringLiteral("Overlay")); !overlay.isNull();
         overlay = overlay.nextSiblingElement(QStringLiteral("Overlay"))) {
        // An Overlay whose channel has no record ends the whole parse; blocks before it are
        // already stored, blocks after it are not read.
        PreviewOsdInfo *record = previewOsdMap.value(number(overlay, "ChannelId"));
        if (!record)
            return;
        record->enable = number(overlay, "Enable");
        record->transparency = number(overlay, "Transparency");
        // onbtnSaveClicked tests this mark before it copies part of the settings to the channel.
        record->filled = 1;
        markAnswered();
        // Only the selected channel's answer reaches the form; another
        // channel's (a copy target, a late answer) fills its record only.
        const bool shown = !copyInProgress && record->channelId == m_cbxIPChannel->currentIndex();
        if (shown) {
            // Enable and Transparency are used directly as item indexes: Transparency 2, for
            // example, selects "Overlying Bitrate".
            m_cbxOsdDisplay->setCurrentIndex(record->enable);
            m_cbxOverlyingInfo->setCurrentIndex(record->transparency);
            // Called here as well as from the box's slot: if the index did not change no signal
            // came, and GetOneChannlOsdInfo has enabled all controls before.
            setOsdControlsEnabled(record->enable != 0);
        }
        for (QDomElement e = overlay.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String("TimeOverlay")) {
                record->timePosX = number(e, "PosX");
                record->timePosY = number(e, "PosY");
                record->weekDisplayEn = number(e, "WeekDisplayEn");
                nvrpage::copyField(record->timeFormat, sizeof(record->timeFormat),
                                   e.attribute(QStringLiteral("Format")).toUtf8());
                if (shown) {
                    // A format that is not in the list leaves the box on its former choice.
                    const int format = m_cbxTimeFormat->findText(QString::fromUtf8(record->timeFormat));
                    if (format >= 0)
                        m_cbxTimeFormat->setCurrentIndex(format);
                    m_ShowWeekChkBox->setChecked(record->weekDisplayEn == 1);
                    selectPosition(m_cbxTimePosition, record->timePosX, record->timePosY);
                }
            } else if (e.tagName() == QLatin1String("TitleOverlay")) {
                record->titlePosX = number(e, "PosX");
                record->titlePosY = number(e, "PosY");
                // OsdTitle is a string of hex digits, so Latin-1 is enough; DefaultOsdTitle is
                // plain text and is kept as UTF-8.
                nvrpage::copyField(record->osdTitle, sizeof(record->osdTitle),
                                   e.attribute(QStringLiteral("OsdTitle")).toLatin1());
                nvrpage::copyField(record->defaultOsdTitle, sizeof(record->defaultOsdTitle),
                                   e.attribute(QStringLiteral("DefaultOsdTitle")).toUtf8());
                if (shown) {
                    defaultTitle = QString::fromUtf8(record->defaultOsdTitle);
                    m_lineEditChannelName->setText(decodeTitle(record->osdTitle));
                    selectPosition(m_cbxTitlePosition, record->titlePosX, record->titlePosY);
                }
            }
        }
    }
}

// Changes the form only; nothing is sent before Apply. Time goes to index 0 (left top) and title
// to 3 (right bottom), which lie in different rows and so pass the check at save. The week day box
// is left as it is.
void QSysCnfPreviewSetting::onbtnDefaultClicked()
{
    m_cbxOsdDisplay->setCurrentIndex(1);
    m_cbxOverlyingInfo->setCurrentIndex(0);
    m_cbxTimePosition->setCurrentIndex(0);
    m_cbxTitlePosition->setCurrentIndex(3);
    m_cbxTimeFormat->setCurrentIndex(0);
    m_lineEditChannelName->setText(defaultTitle);
}

// show() returns at once, so copyInProgress is set while the dialog is still open. It stays set
// until another channel is selected or an NVR is bound.
void QSysCnfPreviewSetting::openCopyDialog(int type)
{
    if (!channelSelDlg || !deviceToSave(devInfo))
        return;
    channelSelDlg->setChannelCount(devInfo->channelCount, m_cbxIPChannel->currentIndex());
    channelSelDlg->setCopyType(type);
    channelSelDlg->setTitle(type == CopyPreviewName ? tr("Channel Name-Channel options")
                                                    : tr("Preview-Channel options"));
    channelSelDlg->show();
    copyInProgress = true;
}

void QSysCnfPreviewSetting::onbtnChannelNameCopyClicked()
{
    openCopyDialog(CopyPreviewName);
}

void QSysCnfPreviewSetting::onbtnChannelAllCopyClicked()
{
    openCopyDialog(CopyPreview);
}

// Checks the form first, then the records of the copy targets, and sends one text for the selected
// channel and its targets. A failed check returns before anything is written to the NVR.
void QSysCnfPreviewSetting::onbtnSaveClicked()
{
    if (!deviceToSave(devInfo))
        return;
    const int time = m_cbxTimePosition->currentIndex();
    const int title = m_cbxTitlePosition->currentIndex();
    if (sameRow(time, title)) {
        m_lblTextInfo->setText(tr("The time and title must be in a different horizontal position!"));
        return;
    }
    PreviewBlockValues page;
    page.enable = m_cbxOsdDisplay->currentIndex();
    // The "Overlying Info" choice travels in the field named transparency, as it does in the
    // answer.
    page.transparency = m_cbxOverlyingInfo->currentIndex();
    osdPosition(time, &page.timePosX, &page.timePosY);
    osdPosition(title, &page.titlePosX, &page.titlePosY);
    page.timeFormat = m_cbxTimeFormat->currentText();
    page.weekDisplayEn = m_ShowWeekChkBox->isChecked() ? 1 : 0;
    page.osdTitleHex = toGbkHex(m_lineEditChannelName->text()).toLatin1();
    // Two hex digits stand for one byte, so 508 digits are 254 GBK bytes, or 127 Chinese
    // characters.
    if (page.osdTitleHex.size() > 2 * kPreviewTitleBytes) {
        m_lblTextInfo->setText(tr("Maximum support input Two hundred and fifty-five bytes,\none chinese character is two bytes."));
        return;
    }
    const int chosen = m_cbxIPChannel->currentIndex();
    const auto refused = [this](int channel) { return nvrpage::channelRefusal(devInfo, channel) != nullptr; };
    // A copy keeps part of the target's own settings: they must have been read.
    for (auto it = previewOsdMap.constBegin(); it != previewOsdMap.constEnd(); ++it) {
        const PreviewOsdInfo *r = it.value();
        // With equal marks a target takes over everything or nothing; with differing marks part of
        // its block comes from its own record. Refused channels are passed over, since their read
        // would fail each time and block the save for good.
        if (r && it.key() != chosen && !r->filled && r->copyName != r->copyPreview && !refused(it.key())) {
            // One channel is read per click: with two unread targets, the first Apply asks for one
            // and the next for the other. The message is set after the call because
            // GetOneChannlOsdInfo clears the label.
            GetOneChannlOsdInfo(it.key());
            m_lblTextInfo->setText(tr("The settings of channel %1 are still being read, please apply again")
                                       .arg(it.key() + 1));
            return;
        }
    }
    const QByteArray text = buildPreviewSaveText(chosen, page, previewOsdMap, refused);
    writeLog(0, "QSysCnfPreviewSetting::onbtnSaveClicked xml=%s", text.constData());
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(devInfo->loginHandle, kPreviewOverlaySet,
                                                                            text.constData(), -1);
    showResult(result);
    // After a negative result the records are not reset here, so Apply can be pressed again.
    if (result >= 0) {
        resetOsdRecords();
        m_lblTextInfo->clear();
    }
}

// The boxes have fixed items, so they go back to the first one instead of being emptied.
void QSysCnfPreviewSetting::clearForm()
{
    for (QComboBox *box : {m_cbxOsdDisplay, m_cbxOverlyingInfo, m_cbxTitlePosition, m_cbxTimePosition, m_cbxTimeFormat})
        box->setCurrentIndex(0);
    m_lineEditChannelName->clear();
    m_ShowWeekChkBox->setChecked(false);
}

// Leaves out m_cbxOsdDisplay, which must stay usable to switch the display on again.
void QSysCnfPreviewSetting::setOsdControlsEnabled(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_cbxOverlyingInfo, m_cbxTitlePosition, m_lineEditChannelName,
                                                        m_cbxTimePosition, m_cbxTimeFormat, m_ShowWeekChkBox})
        w->setEnabled(on);
}

// The channel box is not in either list, so the user can still leave a refused channel.
void QSysCnfPreviewSetting::setControlsEnabled(bool on)
{
    setOsdControlsEnabled(on);
    for (QWidget *w : std::initializer_list<QWidget *>{m_cbxOsdDisplay, m_btnChannelNameCopy, m_btnChannelAllCopy,
                                                        m_btnDefault, m_btnSave})
        w->setEnabled(on);
}
