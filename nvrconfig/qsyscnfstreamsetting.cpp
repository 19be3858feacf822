/*
 * Reads, shows and saves the encoding of the main and sub stream of an NVR's channels. Two reads
 * follow each other: selecting a channel sends 2561, whose answer fills the format, resolution and
 * frame rate lists, and parseVideoCapList then sends 2560, whose answer selects the current values
 * in those lists. The order matters, as a value can be selected only once its item exists. Values
 * read are kept in streamEncodeMap, one record per channel, and m_caps holds the capabilities and
 * bit rate limits that the choices and Apply are checked against.
 */
#include "qsyscnfstreamsetting.h"

#include "cnvrconfig.h"
#include "nvrform.h"
#include "nvrpagesupport.h"
#include "pagewidgets.h"
#include "qsyscnfchannelsel.h"

#include "devinfo.h"
#include "logger.h"
#include "remoteconfighelper.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

namespace {

constexpr int kStreamCapabilityRequest = 2561;
constexpr int kStreamEncodeRequest = 2560;
constexpr int kStreamEncodeSet = 2565;

constexpr int kStreamCaptionX = 40;     // captions end at 175, before the main column
constexpr int kStreamCaptionWidth = 136;
// The main column ends at 300, which leaves 100 pixels before the sub column for the main stream's
// hints.
constexpr int kStreamMainX = 191;
constexpr int kStreamSubX = 401;
constexpr int kStreamColumnWidth = 110;
constexpr int kStreamRowHeight = 22;

} // namespace

QSysCnfStreamSetting::QSysCnfStreamSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    setObjectName(QStringLiteral("QSysCnfStreamSetting"));
    setWindowTitle(QStringLiteral("QSysCnfStreamSetting"));
    resize(498, 426);

    const auto label = [this](const char *name, const QString &text) { return NvrForm::label(this, name, text); };
    // Takes a QString because the names are composed below. The Latin-1 copy lives until the end
    // of the call, so the pointer is good for that long and no longer.
    const auto combo = [this](const QString &name) { return NvrForm::combo(this, name.toLatin1().constData(), {}); };
    const auto button = [this](const char *name, const QString &text) { return NvrForm::button(this, name, text); };
    m_labelIPChannel = label("m_labelIPChannel", tr("IP Channel"));
    m_cbxIPChannel = combo(QStringLiteral("m_cbxIPChannel"));
    m_labelMainStream = label("m_labelMainStream", tr("Main Stream"));
    m_labelSubStream = label("m_labelSubStream", tr("Sub Stream"));
    m_labelCompression = label("m_labelCompression", tr("Compression"));
    m_labelResolution = label("m_labelResolution", tr("Resolution"));
    m_labelBitrateControl = label("m_labelBitrateControl", tr("Bitrate Control"));
    m_labelInitquant = label("m_labelInitquant", tr("I frame Interval"));
    m_labelBitRate = label("m_labelBitRate", tr("Bit Rate(kbps)"));
    m_labelFrameRate = label("m_labelFrameRate", tr("Frame Rate"));
    for (QLabel *caption : {m_labelIPChannel, m_labelCompression, m_labelResolution, m_labelBitrateControl,
                            m_labelInitquant, m_labelBitRate, m_labelFrameRate})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Stream 0 is main and 1 is sub throughout the page and in the capability entries; the encode
    // answer numbers them "1" and "2" instead.
    for (int stream = 0; stream < 2; ++stream) {
        StreamWidgets &w = widgets(stream);
        const QString side = stream == 0 ? QStringLiteral("Main") : QStringLiteral("Sub");
        w.format = combo(QStringLiteral("m_cbx%1EncodeFormat").arg(side));
        w.resolution = combo(QStringLiteral("m_cbx%1Resolution").arg(side));
        w.bitRateControl = combo(QStringLiteral("m_cbx%1BitrateControl").arg(side));
        w.frameRate = combo(QStringLiteral("m_cbx%1FrameRate").arg(side));
        w.initquant = new QLineEdit(this);
        w.initquant->setObjectName(QStringLiteral("m_lineEdit%1Initquant").arg(side));
        // Limits typing to three digits, which still lets 0 or 999 through; onbtnSaveClicked
        // checks the range 1 to 200.
        w.initquant->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{1,3}")), w.initquant));
        w.bitRate = new QLineEdit(this);
        w.bitRate->setObjectName(QStringLiteral("m_lineEdit%1BitRate").arg(side));
        // Limits the number of digits only. The range allowed depends on the format and resolution
        // and is checked at save.
        w.bitRate->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{3,4}")), w.bitRate));
        w.iFrameInfo = new QLabel(tr("[1~200]"), this);
        w.iFrameInfo->setObjectName(QStringLiteral("m_label%1IFrameInfo").arg(side));
        // A starting text; the hint is rewritten as soon as a capability entry applies to the
        // stream.
        w.rangeInfo = new QLabel(tr("[200~8000]"), this);
        w.rangeInfo->setObjectName(QStringLiteral("m_label%1BitRateInfo").arg(side));
        // The translated word is shown and the plain keyword is kept as item data. showStream
        // searches by the data and formValues reads it, so the NVR never gets a translated word.
        for (const char *control : {"CBR", "VBR", "CVBR"})
            w.bitRateControl->addItem(QCoreApplication::translate("QWidget", control), QLatin1String(control));
    }

    m_btnChannelAllCopy = button("m_btnChannelAllCopy", tr("Copy"));
    m_btnDefault = button("m_btnDefault", tr("Default"));
    m_labelLockedConfig = label("m_labelLockedConfig", tr("Locked Config"));
    m_labelLockedConfig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cbxLockedConfig = combo(QStringLiteral("m_cbxLockedConfig"));
    // The order is fixed by the protocol value: LockPara from the answer is used as the index, 0
    // being "Enable", and the index goes back at save.
    m_cbxLockedConfig->addItems({tr("Enable"), tr("Disable")});
    m_cbxLockedConfig->setCurrentIndex(0);
    m_btnLockChannelAllCopy = button("m_btnLockChannelAllCopy", tr("Copy"));
    m_btnLockDefault = button("m_btnLockDefault", tr("Default"));
    m_lblTextInfo = label("m_lblTextInfo", QString());
    m_SplitLine = label("m_SplitLine", QString());
    styleSeparator(m_SplitLine);
    m_btnSave = button("m_btnSave", tr("Apply"));

    // The int overload is chosen explicitly. Format and resolution of a stream are both connected,
    // because the two together decide which capability entry applies.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_cbxIPChannel, changed, this, &QSysCnfStreamSetting::CmbBoxIPChannelChanged);
    connect(m_main.format, changed, this, &QSysCnfStreamSetting::CmbBoxMainEncodeFormatChanged);
    connect(m_sub.format, changed, this, &QSysCnfStreamSetting::CmbBoxSubEncodeFormatChanged);
    connect(m_main.resolution, changed, this, &QSysCnfStreamSetting::CmbBoxMainResolutionChanged);
    connect(m_sub.resolution, changed, this, &QSysCnfStreamSetting::CmbBoxSubResolutionChanged);

    channelSelDlg = new QSysCnfChannelSel(this);
    channelSelDlg->hide();

    connect(m_btnChannelAllCopy, &QPushButton::clicked, this, &QSysCnfStreamSetting::onbtnChannelAllCopyClicked);
    connect(m_btnLockChannelAllCopy, &QPushButton::clicked, this, &QSysCnfStreamSetting::onbtnLockChannelCopyClicked);
    connect(m_btnDefault, &QPushButton::clicked, this, &QSysCnfStreamSetting::onbtnDefaultClicked);
    connect(m_btnLockDefault, &QPushButton::clicked, this, &QSysCnfStreamSetting::onbtnLockDefaultClicked);
    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfStreamSetting::onbtnSaveClicked);
    layoutUi();
}

QSysCnfStreamSetting::~QSysCnfStreamSetting()
{
    // The map owns the records; pointers obtained through getChannelMap end here too.
    qDeleteAll(streamEncodeMap);
}

// Places caption, main and sub widget of each setting on one line, 30 pixels per row. The Apply
// button is placed last because it takes its x from the lock copy button: 401 + 75 - 1 = 475.
void QSysCnfStreamSetting::layoutUi()
{
    m_labelIPChannel->setGeometry(kStreamCaptionX, 50, kStreamCaptionWidth, kStreamRowHeight);
    m_cbxIPChannel->setGeometry(kStreamMainX, 50, 220, kStreamRowHeight);
    m_labelMainStream->setGeometry(kStreamMainX, 80, 96, kStreamRowHeight);
    m_labelSubStream->setGeometry(kStreamSubX, 80, 96, kStreamRowHeight);
    const auto row = [](QLabel *caption, QWidget *main, QWidget *sub, int y) {
        caption->setGeometry(kStreamCaptionX, y, kStreamCaptionWidth, kStreamRowHeight);
        main->setGeometry(kStreamMainX, y, kStreamColumnWidth, kStreamRowHeight);
        sub->setGeometry(kStreamSubX, y, kStreamColumnWidth, kStreamRowHeight);
    };
    row(m_labelCompression, m_main.format, m_sub.format, 110);
    row(m_labelResolution, m_main.resolution, m_sub.resolution, 140);
    row(m_labelBitrateControl, m_main.bitRateControl, m_sub.bitRateControl, 170);
    row(m_labelInitquant, m_main.initquant, m_sub.initquant, 200);
    row(m_labelBitRate, m_main.bitRate, m_sub.bitRate, 230);
    row(m_labelFrameRate, m_main.frameRate, m_sub.frameRate, 260);
    // The hints beside the main column must not run under the sub column.
    m_main.iFrameInfo->setGeometry(kStreamMainX + kStreamColumnWidth + 2, 200, kStreamSubX - kStreamMainX - kStreamColumnWidth - 4, kStreamRowHeight);
    m_sub.iFrameInfo->setGeometry(kStreamSubX + kStreamColumnWidth + 2, 200, 110, kStreamRowHeight);
    // Starts at 303 and is 96 wide, so it ends at 398, just before the sub column at 401.
    m_main.rangeInfo->setGeometry(kStreamMainX + kStreamColumnWidth + 2, 230, kStreamSubX - kStreamMainX - kStreamColumnWidth - 4, kStreamRowHeight);
    m_sub.rangeInfo->setGeometry(kStreamSubX + kStreamColumnWidth + 2, 230, 110, kStreamRowHeight);
    m_btnChannelAllCopy->setGeometry(401, 290, 75, 23);
    m_btnDefault->setGeometry(491, 290, 75, 23);
    m_labelLockedConfig->setGeometry(kStreamCaptionX, 320, kStreamCaptionWidth, kStreamRowHeight);
    m_cbxLockedConfig->setGeometry(kStreamMainX, 320, kStreamColumnWidth, kStreamRowHeight);
    m_btnLockChannelAllCopy->setGeometry(401, 350, 75, 23);
    m_btnLockDefault->setGeometry(491, 350, 75, 23);
    m_lblTextInfo->setGeometry(80, 380, 496, kStreamRowHeight);
    m_SplitLine->setGeometry(50, 418, 600, 1);
    m_btnSave->setGeometry(m_btnLockChannelAllCopy->geometry().right(), 428, 75, 23);
}

// ---------------------------------------------------------------- binding

void QSysCnfStreamSetting::pageShown(DRV_DEV_INFO *device, int channel)
{
    setDeviceChannel(device, channel);
}

QVector<int> QSysCnfStreamSetting::answerCommands() const
{
    return {kStreamEncodeRequest, kStreamCapabilityRequest};
}

// The else branch relies on answerCommands naming two commands. A third one added there needs a
// branch of its own, or its text would be parsed as a capability list.
void QSysCnfStreamSetting::onAnswer(int command, const char *text)
{
    if (command == kStreamEncodeRequest)
        parseEncodeConfig(text);
    else
        parseEncodeCapability(text);
}

// Binds the page to an NVR and selects a 1-based channel, which starts the reads. A null device
// keeps the former binding.
void QSysCnfStreamSetting::setDeviceChannel(DRV_DEV_INFO *device, int channel)
{
    if (!device)
        return;
    // Opened for the NVR itself (its network button binds channel 0): the
    // first channel, never the NVR bound before.
    if (channel < 1 || channel > device->channelCount)
        channel = 1;
    // Set before the box is filled, since the first item added already triggers a request that
    // uses it.
    devInfo = device;
    copyInProgress = false;
    m_cbxIPChannel->clear();
    chnCount = device->channelCount;
    for (int i = 0; i < chnCount; ++i) {
        // The record is in place before its item is added, because adding the first item selects
        // channel 0 and asks for it at once. Records left from an earlier NVR are reused and reset
        // below.
        if (!streamEncodeMap.value(i)) {
            auto *record = new StreamEncodeInfo;
            record->channel = i;
            streamEncodeMap.insert(i, record);
        }
        m_cbxIPChannel->addItem(QString::number(i + 1));
    }
    // Sends a second request when the index changes: opening on channel 3 asks for channel 1,
    // through the first item, and then for channel 3. Answers for channel 1 then fill its record
    // but not the form's values.
    m_cbxIPChannel->setCurrentIndex(channel - 1);
    resetEncodeRecords();
}

void QSysCnfStreamSetting::resetEncodeRecords()
{
    if (!devInfo)
        return;
    for (int i = 0; i < devInfo->channelCount; ++i) {
        if (StreamEncodeInfo *record = streamEncodeMap.value(i))
            record->reset(i);
    }
}

// The returned map shares its records with the page, so marks set through it take effect at the
// next save.
int QSysCnfStreamSetting::getChannelMap(QMap<int, StreamEncodeInfo *> &out)
{
    out = streamEncodeMap;
    return 0;
}

// Starts with the capability read; the encode read follows from its answer. The index is -1 while
// the box is being cleared.
void QSysCnfStreamSetting::CmbBoxIPChannelChanged()
{
    if (m_cbxIPChannel->currentIndex() >= 0)
        GetMediaCodeCapability(m_cbxIPChannel->currentIndex());
    // From here on encode answers for the selected channel are shown in the form again.
    copyInProgress = false;
}

// Sends the first of the two reads. Returns -1 without an NVR or for a refused channel, else the
// result of the send, which says nothing yet about the answer.
int QSysCnfStreamSetting::GetMediaCodeCapability(int channel)
{
    if (!devInfo)
        return -1;
    if (const char *refusal = nvrpage::channelRefusal(devInfo, channel)) {
        // While a copy is under way the form holds the values to be copied and must survive a
        // refusal.
        if (!copyInProgress) {
            clearForm();
            m_lblTextInfo->setText(nvrpage::channelRefusalText(refusal));
            setControlsEnabled(false);
        }
        return -1;
    }
    // Removes the message and the greyed-out state that an earlier refused channel may have left.
    m_lblTextInfo->clear();
    setControlsEnabled(true);
    const QByteArray request = nvrpage::channelRequest(channel);
    const int result = int(RemoteConfigHelper::instance().setQXLocDVRConfig(devInfo->loginHandle, kStreamCapabilityRequest,
                                                                             request.constData(), -1));
    writeLog(0, "GetMediaCodeCapability is xmlbody=%s\n", request.constData());
    return result;
}

// Sends the second read. It does not test for a refused channel and leaves the form alone:
// parseVideoCapList calls it after a capability answer, and onbtnSaveClicked passes over refused
// channels itself.
int QSysCnfStreamSetting::GetMediaCodeEncode(int channel)
{
    if (!devInfo)
        return -1;
    const QByteArray request = nvrpage::channelRequest(channel);
    const int result = int(RemoteConfigHelper::instance().setQXLocDVRConfig(devInfo->loginHandle, kStreamEncodeRequest,
                                                                             request.constData(), -1));
    writeLog(0, "GetMediaCodeEncode is xmlbody=%s", request.constData());
    return result;
}

// ---------------------------------------------------------------- answers

void QSysCnfStreamSetting::parseEncodeConfig(const char *xml)
{
    if (!xml)
        return;
    // The answer may hold several Encode elements without a common root, which XML does not allow,
    // so one is put around them.
    QDomDocument doc;
    if (!doc.setContent(QStringLiteral("<MESSAGE_BODY>") + QString::fromUtf8(xml) + QStringLiteral("</MESSAGE_BODY>")))
        return;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("Encode"))
            continue;
        // A channel without a record ends the parse here; Encode elements after it are not read,
        // those before it stay stored.
        StreamEncodeInfo *record = streamEncodeMap.value(nvrpage::leadingInt(e.attribute(QStringLiteral("ChannelId"))));
        if (!record)
            return;
        record->lockPara = nvrpage::leadingInt(e.attribute(QStringLiteral("LockPara")));
        // Tells onbtnSaveClicked that the record holds values read from the channel and may be
        // written back in part.
        record->filled = 1;
        markAnswered();
        // Only the selected channel's answer reaches the form; another
        // channel's (a copy target, a late answer) fills its record only.
        const bool shown = !copyInProgress && record->channel == m_cbxIPChannel->currentIndex();
        if (shown)
            m_cbxLockedConfig->setCurrentIndex(record->lockPara);
        for (QDomElement s = e.firstChildElement(QStringLiteral("EncodeConfig")); !s.isNull();
             s = s.nextSiblingElement(QStringLiteral("EncodeConfig"))) {
            const QString streamText = s.attribute(QStringLiteral("Stream"));
            // Entries for other stream numbers are skipped, since the page and its records have
            // room for two.
            if (streamText != QLatin1String("1") && streamText != QLatin1String("2"))
                continue;
            const bool main = streamText == QLatin1String("1");
            const auto text = [&s](const char *name) { return s.attribute(QLatin1String(name)).toUtf8(); };
            const auto number = [&s](const char *name) { return nvrpage::leadingInt(s.attribute(QLatin1String(name))); };
            // The limit of 16 bytes is written out for all three text fields and must not exceed
            // the size of the record's arrays.
            nvrpage::copyField(main ? record->mainResolution : record->subResolution, 16, text("Resolution"));
            nvrpage::copyField(main ? record->mainEncodeFormat : record->subEncodeFormat, 16, text("EncodeFormat"));
            nvrpage::copyField(main ? record->mainBitRateControl : record->subBitRateControl, 16, text("BitRateControl"));
            (main ? record->mainInitquant : record->subInitquant) = number("Initquant");
            (main ? record->mainBitRate : record->subBitRate) = number("BitRate");
            (main ? record->mainFrameRate : record->subFrameRate) = number("FrameRate");
            if (!shown)
                continue;
            if (main)
                showStream(0, record->mainResolution, record->mainEncodeFormat, record->mainBitRateControl,
                           record->mainInitquant, record->mainBitRate, record->mainFrameRate);
            else
                showStream(1, record->subResolution, record->subEncodeFormat, record->subBitRateControl,
                           record->subInitquant, record->subBitRate, record->subFrameRate);
        }
    }
}

// Puts one stream's values into the form. The frame rate has to come after format and resolution:
// a change of either runs streamChanged, which refills the rate list and selects the default rate,
// so a rate set earlier would be lost.
void QSysCnfStreamSetting::showStream(int stream, const char *resolution, const char *format, const char *control,
                                      int initquant, int bitRate, int frameRate)
{
    StreamWidgets &w = widgets(stream);
    selectText(w.format, QString::fromUtf8(format));
    selectText(w.resolution, QString::fromUtf8(resolution));
    // Searched by the item data, which is the untranslated keyword. An unknown keyword leaves the
    // box on its former choice.
    const int controlIndex = w.bitRateControl->findData(QString::fromUtf8(control));
    if (controlIndex >= 0)
        w.bitRateControl->setCurrentIndex(controlIndex);
    w.initquant->setText(QString::number(initquant));
    w.bitRate->setText(QString::number(bitRate));
    selectText(w.frameRate, QString::number(frameRate));
    // Needed even though the boxes have slots: if format and resolution were already selected no
    // signal came, and the hint and limits could still be those of another entry.
    lookupEntry(stream, QString::fromUtf8(format), QString::fromUtf8(resolution));
}

// Walks the answer's nodes in order. Returns -1 if the text is null, does not parse or has another
// root than ChannelInfo, -2 if the root is empty, and 0 otherwise. This answer brings its own
// root, so no wrapper is added.
int QSysCnfStreamSetting::parseEncodeCapability(const char *xml)
{
    QDomDocument doc;
    if (!xml || !doc.setContent(QString::fromLatin1(xml)) || doc.documentElement().tagName() != QLatin1String("ChannelInfo"))
        return -1;
    const QDomElement root = doc.documentElement();
    if (root.firstChild().isNull())
        return -2;
    // Without a channel text before the list, the channel shown is asked for.
    int channel = m_cbxIPChannel->currentIndex();
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Elements have an empty node value, so this branch takes the text nodes. A channel named
        // there counts only for a VideoCap after it, because the list is handled as soon as it is
        // met.
        if (!n.nodeValue().isEmpty()) {
            const int named = EncodeCapabilityModel::channelOfText(n.nodeValue());
            if (named >= 0)
                channel = named;
            continue;
        }
        const QDomElement e = n.toElement();
        if (e.tagName() == QLatin1String("VideoCap")) {
            qDebug("VideoCap");
            parseVideoCapList(e.attribute(QStringLiteral("CapList")), channel);
        } else if (e.tagName() == QLatin1String("AudioCap")) {
            qDebug("AudioCap");
        } else if (e.tagName() == QLatin1String("VideoBestParameter")) {
            // Kept as text and taken apart when the Default button is pressed.
            m_caps.bestParameterList = e.attribute(QStringLiteral("CapList"));
        }
    }
    return 0;
}

// Fills both columns from the capability list and then asks for the current settings. A list that
// m_caps does not accept leaves the boxes as they are and sends no second read. The channel is
// used for that read alone.
void QSysCnfStreamSetting::parseVideoCapList(const QString &capList, int channel)
{
    if (!m_caps.setCapList(capList))
        return;
    // Emptied first, so that choices of the channel shown before do not mix with the new ones. The
    // slots may run meanwhile; streamChanged does nothing while no entry matches.
    for (int stream = 0; stream < 2; ++stream) {
        widgets(stream).format->clear();
        widgets(stream).resolution->clear();
    }
    for (int n = 0; n < EncodeCapabilityModel::kSlots; ++n) {
        const EncodeCapability *e = m_caps.slot(n);
        // A slot may be empty, and the page has no column for streams other than 0 and 1.
        if (!e || (e->stream != 0 && e->stream != 1))
            continue;
        StreamWidgets &w = widgets(e->stream);
        const QString format = QString::fromLatin1(e->encodeFormat);
        const QString resolution = QString::fromLatin1(e->resolution);
        // Several entries can share a format and differ in resolution, or the reverse, so each
        // text is added once.
        if (w.format->findText(format, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            w.format->addItem(format);
        if (w.resolution->findText(resolution, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            w.resolution->addItem(resolution);
        // Every entry replaces the rates, hint and limits of the one before, so those of the
        // stream's last entry remain for now. The encode answer requested below selects the actual
        // format and resolution and looks up their own entry.
        w.frameRate->clear();
        w.frameRate->addItems(EncodeCapabilityModel::frameRates(*e));
        w.rangeInfo->setText(e->stream == 0 ? QStringLiteral("(%1-%2)").arg(e->minBitRate).arg(e->maxBitRate)
                                            : QStringLiteral("[%1~%2]").arg(e->minBitRate).arg(e->maxBitRate));
        m_caps.setLimits(e->stream, *e);
    }
    // Sent last, when the lists have the items that its answer is going to select.
    GetMediaCodeEncode(channel);
}

// ---------------------------------------------------------------- capability choices

void QSysCnfStreamSetting::lookupEntry(int stream, const QString &format, const QString &resolution)
{
    // Hint and limits are set from the same entry to stay in step; without a match both keep their
    // old values. The rate list is deliberately not touched, since showStream calls this after it
    // has selected the frame rate.
    if (const EncodeCapability *e = m_caps.lookup(stream, format, resolution)) {
        widgets(stream).rangeInfo->setText(QStringLiteral("[%1~%2]").arg(e->minBitRate).arg(e->maxBitRate));
        m_caps.setLimits(stream, *e);
    }
}

// Replaces the rate list and selects the entry's default rate, which discards whatever rate was
// chosen before.
void QSysCnfStreamSetting::fillFrameRates(int stream, const EncodeCapability &entry)
{
    QComboBox *box = widgets(stream).frameRate;
    box->clear();
    box->addItems(EncodeCapabilityModel::frameRates(entry));
    selectText(box, QString::number(entry.defFrameRate));
}

// Runs after each change of a stream's format or resolution. If the pair has no entry, as can
// happen while the lists are being refilled or between two selections, the rate list, hint and
// limits all stay.
void QSysCnfStreamSetting::streamChanged(int stream)
{
    StreamWidgets &w = widgets(stream);
    const EncodeCapability *e = m_caps.lookup(stream, w.format->currentText(), w.resolution->currentText());
    if (!e)
        return;
    lookupEntry(stream, w.format->currentText(), w.resolution->currentText());
    fillFrameRates(stream, *e);
}

// This slot and the three after it differ only in the stream number they pass on.
void QSysCnfStreamSetting::CmbBoxMainEncodeFormatChanged()
{
    streamChanged(0);
}

void QSysCnfStreamSetting::CmbBoxMainResolutionChanged()
{
    streamChanged(0);
}

void QSysCnfStreamSetting::CmbBoxSubEncodeFormatChanged()
{
    streamChanged(1);
}

void QSysCnfStreamSetting::CmbBoxSubResolutionChanged()
{
    streamChanged(1);
}

void QSysCnfStreamSetting::onbtnDefaultClicked()
{
    if (!m_caps.bestParameterList.isEmpty()) {
        for (const BestParameter &p : EncodeCapabilityModel::bestParameters(m_caps.bestParameterList)) {
            StreamWidgets &w = widgets(p.stream);
            selectText(w.format, p.encodeFormat);
            selectText(w.resolution, p.resolution);
            const int control = w.bitRateControl->findData(p.bitRateControl);
            if (control >= 0)
                w.bitRateControl->setCurrentIndex(control);
            w.initquant->setText(p.initquant);
            w.bitRate->setText(p.bitRate);
            // Set after format and resolution, whose slots would replace it with the entry's
            // default rate.
            selectText(w.frameRate, p.frameRate);
        }
        return;
    }
    for (int stream = 0; stream < 2; ++stream) {
        const EncodeCapability *e = m_caps.defaultEntry(stream);
        if (!e)
            continue;
        StreamWidgets &w = widgets(stream);
        selectText(w.format, QString::fromLatin1(e->encodeFormat));
        selectText(w.resolution, QString::fromLatin1(e->resolution));
        // Called directly because the two selections above emit no signal if they change nothing,
        // and the rate would then stay as the user left it.
        fillFrameRates(stream, *e);
        w.bitRate->setText(QString::number(e->defBitRate));
        w.rangeInfo->setText(QStringLiteral("(%1-%2)kbps").arg(e->minBitRate).arg(e->maxBitRate));
    }
}

void QSysCnfStreamSetting::onbtnLockDefaultClicked()
{
    m_cbxLockedConfig->setCurrentIndex(0);
}

// ---------------------------------------------------------------- copy and save

void QSysCnfStreamSetting::openCopyDialog(int type)
{
    // The dialog gets the number of channels and the 0-based channel shown. show() does not wait
    // for it to close, so the flag below is set while it is open and holds until another channel
    // is selected or an NVR is bound.
    if (!channelSelDlg || !deviceToSave(devInfo))
        return;
    channelSelDlg->setChannelCount(devInfo->channelCount, m_cbxIPChannel->currentIndex());
    channelSelDlg->setCopyType(type);
    channelSelDlg->setTitle(tr("Stream Setting-Channel options"));
    channelSelDlg->show();
    copyInProgress = true;
}

void QSysCnfStreamSetting::onbtnChannelAllCopyClicked()
{
    openCopyDialog(CopyStreamAll);
}

void QSysCnfStreamSetting::onbtnLockChannelCopyClicked()
{
    openCopyDialog(CopyStreamLock);
}

// Collects one stream's form values as text. The order must follow the members of
// StreamFormValues: all six are strings, so two swapped values would still compile and go to the
// NVR under the wrong names.
StreamFormValues QSysCnfStreamSetting::formValues(int stream) const
{
    const StreamWidgets &w = stream == 0 ? m_main : m_sub;
    return {w.resolution->currentText(), w.format->currentText(), w.bitRateControl->currentData().toString(),
            w.initquant->text(), w.bitRate->text(), w.frameRate->currentText()};
}

// Checks both streams, then the records of the copy targets, and sends a single text for the
// selected channel and its targets. A failed check leaves a message and writes nothing to the NVR.
void QSysCnfStreamSetting::onbtnSaveClicked()
{
    if (!deviceToSave(devInfo))
        return;
    const StreamFormValues main = formValues(0);
    const StreamFormValues sub = formValues(1);
    for (int stream = 0; stream < 2; ++stream) {
        const StreamFormValues &v = stream == 0 ? main : sub;
        // The validators limit digits, not values: 201 can be typed and is refused here. The bit
        // rate is judged by m_caps for the stream in question.
        const int initquant = nvrpage::leadingInt(v.initquant);
        if (initquant < 1 || initquant > 200 || !m_caps.bitRateAllowed(stream, nvrpage::leadingInt(v.bitRate))) {
            m_lblTextInfo->setText(tr("Input data is not legal!"));
            return;
        }
    }
    // A marked channel whose own values go into its block must have been
    // read: a record no answer filled would write zeros to the channel.
    const int shown = m_cbxIPChannel->currentIndex();
    const auto refused = [this](int channel) { return nvrpage::channelRefusal(devInfo, channel) != nullptr; };
    for (auto it = streamEncodeMap.constBegin(); it != streamEncodeMap.constEnd(); ++it) {
        const StreamEncodeInfo *r = it.value();
        // Differing marks mean that just one part is copied and the rest comes from the target's
        // record: channel 4 marked for the lock alone keeps its own encoding. With equal marks no
        // own values are needed. Refused channels are skipped, as waiting for their answer would
        // block the save.
        if (r && it.key() != shown && !r->filled && (r->copyEncode != r->copyLock) && !refused(it.key())) {
            // Asks for the first unread channel and stops; with a second one unread, the next
            // Apply asks for that. The capability read is not needed, since only the record has to
            // be filled.
            GetMediaCodeEncode(it.key());
            m_lblTextInfo->setText(tr("The settings of channel %1 are still being read, please apply again")
                                       .arg(it.key() + 1));
            return;
        }
    }
    const QByteArray text = buildStreamSaveText(shown, m_cbxLockedConfig->currentIndex(), main, sub,
                                                streamEncodeMap, refused);
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(devInfo->loginHandle, kStreamEncodeSet,
                                                                            text.constData(), -1);
    showResult(result);
    // A negative result does not reset the records here, so the save can be tried again.
    if (result >= 0) {
        resetEncodeRecords();
        m_lblTextInfo->clear();
    }
}

void QSysCnfStreamSetting::clearForm()
{
    for (int stream = 0; stream < 2; ++stream) {
        StreamWidgets &w = widgets(stream);
        w.format->clear();
        w.resolution->clear();
        w.frameRate->clear();
        w.initquant->clear();
        w.bitRate->clear();
        w.rangeInfo->clear();
    }
    m_cbxLockedConfig->setCurrentIndex(0);
}

// The channel box is left out on purpose of navigation: on a refused channel it is the way to
// another one.
void QSysCnfStreamSetting::setControlsEnabled(bool on)
{
    for (int stream = 0; stream < 2; ++stream) {
        StreamWidgets &w = widgets(stream);
        for (QWidget *control : std::initializer_list<QWidget *>{w.format, w.resolution, w.bitRateControl,
                                                                  w.frameRate, w.initquant, w.bitRate})
            control->setEnabled(on);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{m_cbxLockedConfig, m_btnChannelAllCopy, m_btnDefault,
                                                              m_btnLockChannelAllCopy, m_btnLockDefault, m_btnSave})
        control->setEnabled(on);
}
