/*
 * Runs the encoding page for a camera's main and sub stream, from the capability list to the save
 * request, with live previews below the form. Data arrives in two steps: onRefreshUI_1 builds the
 * page, fills the lists from the capabilities and asks for the stored configuration, which
 * onRefreshUI_2 then shows through showStream. Stream 0 is main and 1 is sub, and the main frame
 * rate list limits that of the sub stream. saveText checks the form and combines it with stored
 * values and those kept in m_sent. The previews use the kept device info and are stopped before it
 * is replaced.
 */
#include "md_videocode_widget.h"

#include "answerdocument.h"
#include "asciitime.h"
#include "configtextbuilder.h"
#include "mediapagekit.h"
#include "mediapreview.h"
#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QTimeEdit>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

constexpr int kControlWidth = 120;
constexpr int kCapabilities = 1031;
constexpr int kVideoConfig = 501;
constexpr int kSaveEncode = 523;
const char *const kTimeFormat = "hh:mm:ss";
const char *const kH265Plus = "H265+";
const char *const kH265 = "H265";

QComboBox *comboBox(QWidget *parent, const QStringList &items = {})
{
    QComboBox *combo = makeCombo(parent, items, kControlWidth);
    // And the few pixels beyond the widest item that its size hint keeps.
    combo->setFixedWidth(qMax(combo->width(), combo->sizeHint().width()));
    return combo;
}

QLineEdit *lineEdit(QWidget *parent, int maxLength, const QString &initial)
{
    auto *edit = new QLineEdit(initial, parent);
    edit->setFixedWidth(kControlWidth);
    edit->setMaxLength(maxLength);
    return edit;
}

// The current time is just a starting value; onRefreshUI_2 replaces it when the stored time is
// valid.
QTimeEdit *timeEdit(QWidget *parent)
{
    auto *edit = new QTimeEdit(QTime::currentTime(), parent);
    edit->setDisplayFormat(QString::fromLatin1(kTimeFormat));
    edit->setFixedWidth(kControlWidth);
    return edit;
}

// Several capability entries can name the same format or resolution; the box gets each text once,
// in order of first appearance.
void addUnique(QComboBox *box, const QString &item)
{
    if (box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        box->addItem(item);
}

// Enable/Disable boxes of the optional encoder features: "0" Disable,
// any other non-empty text Enable.
void selectFeature(QComboBox *box, const std::string &stored, bool capable)
{
    // The box is disabled when the device lacks the feature or no value is stored for it. The
    // items run Enable, Disable, hence index 1 for "0".
    if (stored.empty() || !capable) {
        box->setEnabled(false);
        return;
    }
    box->setCurrentIndex(stored == "0" ? 1 : 0);
}

constexpr auto attribute = &ConfigTextBuilder::attribute;

} // namespace

// The capability argument is ignored; the page works with what setDeviceInfo keeps. The repaint
// timer starts here, before any view exists, which is why timerEvent tests uiBuilt.
MD_VideoCode_Widget::MD_VideoCode_Widget(QWidget *parent, DeviceCapability *)
    : RemoteCfg_Widget(parent)
{
    // Keeps the widgets above this page from becoming native windows when the page itself is
    // native.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    startTimer(mediapage::kPreviewRepaintMs);
}

MD_VideoCode_Widget::~MD_VideoCode_Widget()
{
    // The views' decode callbacks carry the page's record: stop them first.
    stopPreview();
}

// Asks for the capability list alone. The stored configuration is requested later, by
// onRefreshUI_1, since its values are selected out of lists that the capabilities fill.
void MD_VideoCode_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestSystemControl(kCapabilities, "");
}

int MD_VideoCode_Widget::setDeviceInfo(DeviceCapability *capability)
{
    // Null is refused before anything changes, so running previews go on with the info kept
    // earlier.
    if (!capability)
        return -1;
    // Stopped while the copy still holds the running streams.
    stopPreview();
    return keepDeviceInfo(capability);
}

// ---- controls

void MD_VideoCode_Widget::initUI()
{
    auto *encodeGroup = new QGroupBox(tr("Video Encode"), this);
    buildEncodeGroup(encodeGroup);
    auto *advancedGroup = new QGroupBox(tr("Video Encode Advanced Parameter Setup"), this);
    buildAdvancedGroup(advancedGroup);

    auto *strip = new QGroupBox(this);
    strip->setStyleSheet(QStringLiteral("QGroupBox {border:none;}"));
    auto *stripLayout = new QHBoxLayout(strip);
    m_mainCheck = new QCheckBox(tr("Main Stream"), strip);
    m_defaultBtn = mediapage::skinButton(tr("Default"), strip);
    m_saveBtn = mediapage::skinButton(tr("Save"), strip);
    stripLayout->addWidget(m_mainCheck);
    stripLayout->addStretch(1);
    stripLayout->addWidget(m_defaultBtn);
    stripLayout->addWidget(m_saveBtn);

    m_previewGroup = new QGroupBox(this);
    auto *previewLayout = new QHBoxLayout(m_previewGroup);
    // The third argument runs opposite to the stream number that start and stop take: the sub view
    // has 0 here and stream 1 there, the main view 1 here and stream 0 there.
    m_subView = std::make_unique<MediaPreview>(this, m_channel, 0);
    m_subView->widget()->setFixedSize(400, 300);
    m_mainView = std::make_unique<MediaPreview>(this, m_channel, 1);
    previewLayout->addWidget(m_mainView->widget());
    previewLayout->addWidget(m_subView->widget());

    // The forms keep the height of their rows; the previews take the rest.
    for (QGroupBox *form : {encodeGroup, advancedGroup, strip})
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(encodeGroup, 50);
    layout->addWidget(advancedGroup, 50);
    layout->addWidget(strip, 10);
    layout->addWidget(m_previewGroup, 200);

    // Connected after both groups are built, so that the first items put into the boxes trigger no
    // slot.
    connect(m_main.resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCode_Widget::onClickedComboBoxMainPixel);
    connect(m_sub.resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCode_Widget::onClickedComboBoxSubPixel);
    if (m_wdr)
        connect(m_wdr, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MD_VideoCode_Widget::onClickedComboBoxWdrMode);
    connect(m_defaultBtn, &QPushButton::clicked, this, &MD_VideoCode_Widget::onDefualtParBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_VideoCode_Widget::onSaveBtnClicked);
    connect(m_mainCheck, &QCheckBox::toggled, this, &MD_VideoCode_Widget::onCheckBoxClicked);
}

// Column 0 holds the labels, 2 and 5 the main and sub editors, 3 and 6 their range hints; 1 and 4
// are gaps, and 7 takes the spare width.
void MD_VideoCode_Widget::buildEncodeGroup(QGroupBox *group)
{
    auto *grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    grid->setColumnMinimumWidth(1, 10);
    grid->setColumnMinimumWidth(4, 30);
    grid->setColumnStretch(7, 1);
    grid->addWidget(new QLabel(tr("Main Stream"), group), 0, 2);
    grid->addWidget(new QLabel(tr("Sub Stream"), group), 0, 5);
    const char *const labels[] = {QT_TR_NOOP("Encode Format"), QT_TR_NOOP("Resolution"),
                                  QT_TR_NOOP("Bitrate Control"), QT_TR_NOOP("I Frame Interval"),
                                  QT_TR_NOOP("Bitrate"), QT_TR_NOOP("Frame Rate")};
    for (int row = 1; row <= 6; ++row)
        grid->addWidget(new QLabel(tr(labels[row - 1]), group), row, 0);

    const QStringList rateControls = {QStringLiteral("CBR"), QStringLiteral("VBR"), QStringLiteral("CVBR")};
    for (int stream = 0; stream < 2; ++stream) {
        StreamControls &c = controls(stream);
        const int column = stream == 0 ? 2 : 5;
        // The items given here are placeholders. fillCapabilityLists clears the format and
        // resolution boxes, and replaces the frame rates and the hint of a stream that has an
        // entry.
        c.format = comboBox(group, {QStringLiteral("H264")});
        c.resolution = comboBox(group, stream == 0 ? QStringList{QStringLiteral("D1")}
                                                   : QStringList{QStringLiteral("CIF"), QStringLiteral("QCIF")});
        c.bitrateControl = comboBox(group, rateControls);
        c.iFrameInterval = lineEdit(group, 3, QStringLiteral("100"));
        c.bitrate = lineEdit(group, 4, stream == 0 ? QStringLiteral("2500") : QStringLiteral("400"));
        // More than decoration: saveText reads the bitrate limits back out of this label, so its
        // text must stay in a form that videocaps::parseBitrateRange can read.
        c.rangeHint = new QLabel(stream == 0 ? QStringLiteral("(500-8000)kbps") : QStringLiteral("(50-2000)kbps"), group);
        c.frameRate = comboBox(group, {QStringLiteral("25")});
        grid->addWidget(c.format, 1, column);
        grid->addWidget(c.resolution, 2, column);
        grid->addWidget(c.bitrateControl, 3, column);
        grid->addWidget(c.iFrameInterval, 4, column);
        grid->addWidget(new QLabel(tr("(1-200)"), group), 4, column + 1);
        grid->addWidget(c.bitrate, 5, column);
        grid->addWidget(c.rangeHint, 5, column + 1);
        grid->addWidget(c.frameRate, 6, column);
        for (QWidget *w : {static_cast<QWidget *>(c.format), static_cast<QWidget *>(c.resolution),
                           static_cast<QWidget *>(c.bitrateControl), static_cast<QWidget *>(c.iFrameInterval),
                           static_cast<QWidget *>(c.bitrate), static_cast<QWidget *>(c.frameRate)})
            watchControl(w);
    }
}

// Reads the device info once, while the page is being built. The KRUN and KRIM boxes exist in any
// case and are merely hidden when unsupported, so other methods use them without a check; the WDR
// controls are created on demand and must be tested for null.
void MD_VideoCode_Widget::buildAdvancedGroup(QGroupBox *group)
{
    const DeviceCapability *cap = deviceInfo();
    const bool krun = cap && cap->Ivp_Low_Bitrate;
    const bool krim = cap && cap->Ivp_Advance_Isp;
    const bool wdr = cap && cap->wdr_setting;
    // Testing wdr first also guards the use of cap, which is not null when wdr is true.
    const bool wdrTimes = wdr && !cap->wdr_notime_setting;
    const QStringList enableDisable = {tr("Enable"), tr("Disable")};

    auto *grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    grid->setColumnMinimumWidth(1, 10);
    grid->setColumnMinimumWidth(3, 40);
    grid->setColumnMinimumWidth(5, 10);
    grid->setColumnStretch(7, 1);
    // Rows are counted as they are used, so a missing feature leaves no gap: with everything
    // present KRUN takes row 0, WDR 1, the times 2 and 3, and private data 4; with nothing
    // optional, private data is row 0.
    int row = 0;
    m_krun = comboBox(group, enableDisable);
    if (krun) {
        grid->addWidget(new QLabel(QStringLiteral("KRUN"), group), row, 4);
        grid->addWidget(m_krun, row++, 6);
    } else {
        m_krun->hide();
    }
    if (wdr) {
        // Unlike the other boxes this one starts with Disable, because saveText sends its index as
        // the mode: 0 off, 1 on, 2 by time.
        QStringList modes = {tr("Disable"), tr("Enable")};
        if (wdrTimes)
            modes << tr("Enabled by time");
        m_wdr = comboBox(group, modes);
        grid->addWidget(new QLabel(tr("WDR Setting"), group), row, 0);
        grid->addWidget(m_wdr, row++, 2);
        watchControl(m_wdr);
    }
    if (wdrTimes) {
        m_wdrStart = timeEdit(group);
        m_wdrEnd = timeEdit(group);
        grid->addWidget(new QLabel(tr("Start Time"), group), row, 0);
        grid->addWidget(m_wdrStart, row++, 2);
        grid->addWidget(new QLabel(tr("End Time"), group), row, 0);
        grid->addWidget(m_wdrEnd, row++, 2);
    }
    m_privateData = comboBox(group, enableDisable);
    grid->addWidget(new QLabel(tr("Private data"), group), row, 0);
    grid->addWidget(m_privateData, row, 2);
    m_krim = comboBox(group, enableDisable);
    if (krim) {
        grid->addWidget(new QLabel(QStringLiteral("KRIM"), group), row, 4);
        grid->addWidget(m_krim, row, 6);
    } else {
        m_krim->hide();
    }
    for (QWidget *w : {m_krun, m_privateData, m_krim})
        watchControl(w);
}

// ---- capability list (1031)

void MD_VideoCode_Widget::onRefreshUI_1()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &store = RemoteConfigStore::instance();
        m_capList = store.m_CapList_rp_vcap;
        if (store.m_HasCapListV2_rp_vcap)
            m_capListV2 = store.m_CapListV2_rp_vcap;
        // One flag both picks the list and tells parse which form to expect, so the two cannot
        // disagree.
        const bool second = videocaps::useSecondForm(store.m_HasCapListV2_rp_vcap, m_capListV2);
        videocaps::parse(second ? m_capListV2 : m_capList, second, &m_caps);
        fillCapabilityLists();
    });
    requestGet(kVideoConfig);
    // If the box was checked, clearing it also stops the main preview through onCheckBoxClicked.
    m_mainCheck->setChecked(false);
}

// Collects the formats and resolutions of each stream's entries. Frame rates and range hint are
// rewritten for each entry, so those of the last one stand until applyResolution finds the entry
// that matches the selection.
void MD_VideoCode_Widget::fillCapabilityLists()
{
    for (StreamControls *c : {&m_main, &m_sub}) {
        // Without the blockers, clearing and refilling would run applyResolution against
        // half-filled lists.
        const QSignalBlocker formatBlock(c->format);
        const QSignalBlocker resolutionBlock(c->resolution);
        c->format->clear();
        c->resolution->clear();
    }
    for (const auto &e : m_caps) {
        // The page has controls for streams 0 and 1, so an entry for another stream has nowhere to
        // go.
        if (!e || (e->stream != 0 && e->stream != 1))
            continue;
        StreamControls &c = controls(e->stream);
        {
            const QSignalBlocker formatBlock(c.format);
            const QSignalBlocker resolutionBlock(c.resolution);
            addUnique(c.format, e->encodeFormat);
            addUnique(c.resolution, e->resolution);
        }
        c.frameRate->clear();
        c.frameRate->addItems(e->frameRates(e->stream == 0 ? -1 : mainFrameRateCap()));
        c.rangeHint->setText(e->rangeHint());
    }
}

// Takes the last item of the main list, not the selected one, so it is the highest rate as long as
// the list rises: 5, 10, 25 gives 25. An empty list gives 0.
int MD_VideoCode_Widget::mainFrameRateCap() const
{
    const int count = m_main.frameRate->count();
    return count > 0 ? m_main.frameRate->itemText(count - 1).toInt() : 0;
}

// Rebuilds the frame rates and overwrites rate, bitrate and hint with the entry's values, so a
// caller that wants other ones must set them afterwards. For the sub stream the main list must
// already be up to date, as it supplies the limit.
void MD_VideoCode_Widget::applyEntry(int stream, const VideoCapEntry &entry)
{
    StreamControls &c = controls(stream);
    c.frameRate->clear();
    c.frameRate->addItems(entry.frameRates(stream == 0 ? -1 : mainFrameRateCap()));
    selectText(c.frameRate, QString::number(entry.defaultFrameRate));
    c.bitrate->setText(QString::number(entry.defaultBitrate));
    c.rangeHint->setText(entry.rangeHint());
}

// Looks up the entry for the shown format and resolution. Without a match the frame rates, bitrate
// and hint stay as they are.
void MD_VideoCode_Widget::applyResolution(int stream)
{
    StreamControls &c = controls(stream);
    if (const VideoCapEntry *e =
            videocaps::find(m_caps, c.format->currentText(), c.resolution->currentText(), stream))
        applyEntry(stream, *e);
}

// Narrows the resolutions to those offered with the selected format and moves to the first. The
// blocker covers that move too, so applyResolution is called by hand, once. If no entry has the
// format, the resolution list ends up empty and the other controls are untouched.
void MD_VideoCode_Widget::applyFormat(int stream)
{
    StreamControls &c = controls(stream);
    const QString format = c.format->currentText();
    const QSignalBlocker block(c.resolution);
    c.resolution->clear();
    for (const auto &e : m_caps) {
        if (e && e->stream == stream && e->encodeFormat == format)
            addUnique(c.resolution, e->resolution);
    }
    if (c.resolution->count() > 0) {
        c.resolution->setCurrentIndex(0);
        applyResolution(stream);
    }
}

// Runs on changes made by code as well as by the user, which is why code that fills or selects
// resolutions blocks the box's signals first.
void MD_VideoCode_Widget::onClickedComboBoxMainPixel(int)
{
    applyResolution(0);
}

void MD_VideoCode_Widget::onClickedComboBoxSubPixel(int)
{
    applyResolution(1);
}

void MD_VideoCode_Widget::onClickedComboBoxMainCodeFormat(int)
{
    applyFormat(0);
}

void MD_VideoCode_Widget::onClickedComboBoxSubCodeFormat(int)
{
    applyFormat(1);
}

void MD_VideoCode_Widget::onClickedComboBoxMainFrameRate(int)
{
}

void MD_VideoCode_Widget::onClickedComboBoxSubFrameRate(int)
{
}

void MD_VideoCode_Widget::onClickedComboBoxWdrMode(int)
{
    // The time editors are created as a pair, so testing the start one covers both.
    if (!m_wdrStart || !m_wdr)
        return;
    const bool byTime = m_wdr->currentIndex() == 2;
    m_wdrStart->setEnabled(byTime);
    m_wdrEnd->setEnabled(byTime);
}

// Takes the defaults from the capability list: the loop applies entries marked as default and ends
// once both streams have one. A stream without such an entry keeps its values.
void MD_VideoCode_Widget::onDefualtParBtnClicked()
{
    if (!uiBuilt)
        return;
    m_sent.clear();  // the lists show the defaults from here on
    m_privateData->setCurrentIndex(m_defaultPrivateDataIndex);
    // Index 1 is Disable in both the KRUN and the KRIM box.
    m_krun->setCurrentIndex(1);
    m_krim->setCurrentIndex(1);
    bool applied[2] = {false, false};
    for (const auto &e : m_caps) {
        if (!e || !e->isDefault || (e->stream != 0 && e->stream != 1))
            continue;
        StreamControls &c = controls(e->stream);
        {
            // Held back so that applyEntry below runs with this very entry, with no lookup in
            // between for whatever format and resolution happen to be shown.
            const QSignalBlocker block(c.resolution);
            selectText(c.format, e->encodeFormat);
            selectText(c.resolution, e->resolution);
        }
        applyEntry(e->stream, *e);
        if (e->isV2) {
            c.iFrameInterval->setText(QString::number(e->defaultIFrameInterval));
            selectText(c.bitrateControl, e->defaultBitrateControl);
        }
        applied[e->stream] = true;
        if (applied[0] && applied[1])
            break;
    }
}

// ---- stored values (501)

void MD_VideoCode_Widget::showStream(int stream, std::string format, int plus, const std::string &resolution,
                                     const std::string &control, const std::string &iFrame,
                                     const std::string &bitrate, const std::string &frameRate)
{
    StreamControls &c = controls(stream);
    // The plus flag matters for H265 alone: H265 with 1 is shown as H265+, H264 with 1 stays H264.
    if (format == kH265 && plus != 0)
        format = kH265Plus;
    {
        // Blocked so that the lookup waits until format and resolution are both in place.
        const QSignalBlocker block(c.resolution);
        // A format the capability list does not offer is still the one the
        // camera encodes with: it is shown as sent, not another one.
        const QString sent = storeText(format);
        if (!sent.isEmpty() && !selectText(c.format, sent)) {
            c.format->addItem(sent);
            selectText(c.format, sent);
        }
        selectText(c.resolution, storeText(resolution));
    }
    // Has to come before the stored values, since it fills in the entry's defaults: with a default
    // of 2500 and a stored bitrate of 4000 the field is set to 2500 and then to 4000. In the other
    // order the default would win.
    applyResolution(stream);
    selectText(c.bitrateControl, storeText(control));
    c.iFrameInterval->setText(storeText(iFrame));
    c.bitrate->setText(storeText(bitrate));
    selectText(c.frameRate, storeText(frameRate));
    // A value the lists do not offer goes back as it came while left alone.
    m_sent.keep(c.resolution, storeText(resolution));
    // The interval and the bitrate are text fields, not bound to a list, and so are not kept here.
    m_sent.keep(c.bitrateControl, storeText(control));
    m_sent.keep(c.frameRate, storeText(frameRate));
}

void MD_VideoCode_Widget::onRefreshUI_2()
{
    // The code below dereferences the device info, so without it nothing is built or shown.
    if (!deviceInfo())
        return;
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        const DeviceCapability &cap = *deviceInfo();
        // Main goes first, because the second call limits the sub stream's frame rates by the list
        // this one builds.
        showStream(0, s.m_EncodeFormat_ve_ec1, answerdocument::leadingNumber(storeText(s.m_H265plus_ve_aec)),
                   s.m_Resolution_ve_ec1, s.m_BitRateControl_ve_ec1, s.m_Initquant_ve_ec1, s.m_BitRate_ve_ec1,
                   s.m_FrameRate_ve_ec1);
        showStream(1, s.m_EncodeFormat_ve_ec2, answerdocument::leadingNumber(storeText(s.m_H265subplus_ve_aec)),
                   s.m_Resolution_ve_ec2, s.m_BitRateControl_ve_ec2, s.m_Initquant_ve_ec2, s.m_BitRate_ve_ec2,
                   s.m_FrameRate_ve_ec2);
        if (cap.wdr_setting && m_wdr) {
            const int mode = answerdocument::decimal(storeText(s.m_WDRMode_ve_aec));
            m_wdr->setCurrentIndex(mode == 0 ? 0 : mode == 1 ? 1 : 2);
            if (!cap.wdr_notime_setting && m_wdrStart) {
                // Done here as well as in the slot, since an unchanged index emits no signal.
                m_wdrStart->setEnabled(mode != 0 && mode != 1);
                m_wdrEnd->setEnabled(mode != 0 && mode != 1);
                const QTime start = QTime::fromString(storeText(s.m_WDRStartTime_ve_aec), QString::fromLatin1(kTimeFormat));
                const QTime end = QTime::fromString(storeText(s.m_WDREndTime_ve_aec), QString::fromLatin1(kTimeFormat));
                // An empty or malformed time is not valid and leaves the editor as it was.
                if (start.isValid())
                    m_wdrStart->setTime(start);
                if (end.isValid())
                    m_wdrEnd->setTime(end);
            }
        }
        // The stored flag means disable while the box reads enable: "0" selects Enable at index 0;
        // anything else, an empty value included, selects Disable.
        m_privateData->setCurrentIndex(s.m_DisablePrivateData_ve_aec == "0" ? 0 : 1);
        // Usable as an index without conversion, because the items run in the flag's order: 0 is
        // Enable, 1 is Disable.
        m_defaultPrivateDataIndex = answerdocument::decimal(storeText(s.m_DefaultDPrivateData_ve_aec));
        selectFeature(m_krun, s.m_IvpLowBitrate_ve_aec, cap.Ivp_Low_Bitrate);
        selectFeature(m_krim, s.m_IvpAdvanceIsp_ve_aec, cap.Ivp_Advance_Isp);
    });
}

// ---- save (523)

QByteArray MD_VideoCode_Widget::saveText(QString *error) const
{
    // Works in two passes: both streams are read and checked before any text is written, so a
    // refused value sets the error and returns an empty text, never part of a request.
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    struct Values
    {
        QString format, resolution, control, iFrame, bitrate, frameRate;
        int plus = 0;
    } v[2];
    // The limits for main and sub, equal to the hints the page starts with; parseBitrateRange can
    // replace them with those of the current hint.
    const int defaults[2][2] = {{500, 8000}, {50, 2000}};
    const char *const bitrateErrors[2] = {QT_TR_NOOP("Main stream bitrate between [%1-%2]"),
                                          QT_TR_NOOP("Sub stream bitrate between [%1-%2]")};
    for (int stream = 0; stream < 2; ++stream) {
        const StreamControls &c = stream == 0 ? m_main : m_sub;
        Values &x = v[stream];
        x.format = c.format->currentText();
        // H265+ is not sent as a format: the stream carries H265, and the plus travels as a flag
        // in AdvanceEncodeConfig. This undoes what showStream did.
        if (x.format == QLatin1String(kH265Plus)) {
            x.format = QString::fromLatin1(kH265);
            x.plus = 1;
        }
        x.resolution = m_sent.text(c.resolution, c.resolution->currentText());
        x.control = m_sent.text(c.bitrateControl, c.bitrateControl->currentText());
        x.iFrame = c.iFrameInterval->text();
        const int iFrame = answerdocument::leadingNumber(x.iFrame);
        if (iFrame < 1 || iFrame > 200) {
            *error = tr("I frame interval between 1-200");
            return {};
        }
        x.bitrate = c.bitrate->text();
        int minimum = defaults[stream][0];
        int maximum = defaults[stream][1];
        videocaps::parseBitrateRange(c.rangeHint->text(), &minimum, &maximum);
        const int bitrate = answerdocument::leadingNumber(x.bitrate);
        // Checked against the range the user sees, both ends included: with (500-8000)kbps, 8000
        // passes and 499 is refused.
        if (bitrate < minimum || bitrate > maximum) {
            *error = tr(bitrateErrors[stream]).arg(minimum).arg(maximum);
            return {};
        }
        x.frameRate = m_sent.text(c.frameRate, c.frameRate->currentText());
    }
    // Compared as numbers, since as text 5 would rank above 25. Equal rates pass; main 20 with sub
    // 25 is refused.
    if (answerdocument::leadingNumber(v[0].frameRate) < answerdocument::leadingNumber(v[1].frameRate)) {
        *error = tr("Sub stream framerate can not greater than main stream framerate");
        return {};
    }

    const DeviceCapability *cap = deviceInfo();
    // Starting from the stored values means that a device without WDR controls gets them back
    // unchanged. The times are replaced only when mode 2 is selected and the editors exist.
    QString wdrMode = storeText(s.m_WDRMode_ve_aec);
    QString wdrStart = storeText(s.m_WDRStartTime_ve_aec);
    QString wdrEnd = storeText(s.m_WDREndTime_ve_aec);
    if (cap && cap->wdr_setting && m_wdr) {
        wdrMode = QString::number(m_wdr->currentIndex());
        if (m_wdr->currentIndex() == 2 && !cap->wdr_notime_setting && m_wdrStart) {
            wdrStart = asciitime::text(m_wdrStart->time(), QString::fromLatin1(kTimeFormat));
            wdrEnd = asciitime::text(m_wdrEnd->time(), QString::fromLatin1(kTimeFormat));
        }
    }

    QList<QByteArray> lines = {"<Encode>"};
    for (int stream = 0; stream < 2; ++stream) {
        const Values &x = v[stream];
        // The request counts streams from 1: main, index 0 here, is sent as 1 and sub as 2.
        lines << "<EncodeConfig" << attribute("Stream", QString::number(stream + 1))
              << attribute("Resolution", x.resolution) << attribute("EncodeFormat", x.format)
              << attribute("BitRateControl", x.control) << attribute("Initquant", x.iFrame)
              << attribute("BitRate", x.bitrate) << attribute("FrameRate", x.frameRate)
              << attribute("ImageQuality", QStringLiteral("0")) << attribute("MotionLevel", QStringLiteral("0"))
              << attribute("NoiseLevel", QStringLiteral("0")) << attribute("Mode", QStringLiteral("0")) + " />";
    }
    // EncodeProfile has no control on the page and goes back as stored. DisablePrivateData runs
    // against its box, so Enable sends 0.
    lines << "<AdvanceEncodeConfig" << attribute("EncodeProfile", storeText(s.m_EncodeProfile_ve_aec)) << attribute("WDRMode", wdrMode)
          << attribute("WDRStartTime", wdrStart) << attribute("WDREndTime", wdrEnd)
          << attribute("DisablePrivateData", QString::number(m_privateData->currentText() == tr("Enable") ? 0 : 1))
          << attribute("H265plus", QString::number(v[0].plus)) << attribute("H265subplus", QString::number(v[1].plus));
    // Sent only for a device with the feature. Here Enable sends 1, the reverse of
    // DisablePrivateData above.
    if (cap && cap->Ivp_Low_Bitrate)
        lines << attribute("IvpLowBitrate", QString::number(m_krun->currentText() == tr("Enable") ? 1 : 0));
    if (cap && cap->Ivp_Advance_Isp)
        lines << attribute("IvpAdvanceIsp", QString::number(m_krim->currentText() == tr("Enable") ? 1 : 0));
    // Added to whichever line came last, since either optional attribute may be absent.
    lines.last() += " />";
    lines << "</Encode>";
    return lines.join('\n');
}

void MD_VideoCode_Widget::onSaveBtnClicked()
{
    if (!uiBuilt)
        return;
    QString error;
    const QByteArray request = saveText(&error);
    // An empty text means a refused value; an accepted request starts with the Encode tag.
    if (request.isEmpty()) {
        showNotice(this, tr("Error"), error);
        return;
    }
    saveConfig(kSaveEncode, request);
}

// ---- previews

void MD_VideoCode_Widget::startPreview()
{
    if (!uiBuilt)
        return;
    // The room inside the group's frame and margins, where the views stand.
    const QRect room = m_previewGroup->contentsRect().marginsRemoved(m_previewGroup->layout()->contentsMargins());
    int h = room.height();
    const int groupWidth = room.width();
    // Fits two 16:9 views side by side. In a room of 900 by 300 the height allows a width of 533,
    // but each half leaves just 442, so the views become 442 by 248.
    int w = 16 * h / 9;
    if (w > groupWidth / 2 - 8) {
        w = groupWidth / 2 - 8;
        h = 9 * w / 16;
    }
    // A sub view that is already playing is neither resized nor restarted, so a further call just
    // adjusts the main view. The main view is sized here but started by its check box.
    if (m_deviceCap && !m_subView->isPlaying()) {
        // In a group narrower than 16 pixels the computed width turns negative, so both sides are
        // held at 1 or more.
        m_subView->widget()->setFixedSize(qMax(w, 1), qMax(h, 1));
        m_subView->start(m_deviceCap.get(), 1);
    }
    m_mainView->widget()->setFixedSize(qMax(w, 1), qMax(h, 1));
}

void MD_VideoCode_Widget::stopPreview()
{
    // Reached from the destructor and setDeviceInfo, possibly before the page is built; the views
    // do not exist until initUI has run.
    if (!m_deviceCap || !uiBuilt)
        return;
    m_mainView->stop(m_deviceCap.get(), 0);
    m_subView->stop(m_deviceCap.get(), 1);
}

void MD_VideoCode_Widget::onCheckBoxClicked(bool bClicked)
{
    if (!m_deviceCap)
        return;
    if (bClicked)
        m_mainView->start(m_deviceCap.get(), 0);
    else
        m_mainView->stop(m_deviceCap.get(), 0);
}

void MD_VideoCode_Widget::timerEvent(QTimerEvent *)
{
    if (!uiBuilt)
        return;
    // Both views are repainted at each tick, whether or not they are playing.
    m_mainView->repaint();
    m_subView->repaint();
}
