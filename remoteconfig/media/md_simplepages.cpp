/*
 * Holds four device pages: picture capture, audio volumes, audio encoding and a read-only table of
 * stream settings. Each asks the device for its configuration, and its refresh then copies the
 * shared store into the controls, which are built on the first refresh. On the three editable
 * pages the save button turns the controls into a request text and passes it to the common save
 * call, after range checks where numbers are typed. The controls do not exist before the first
 * refresh, so the save methods return early until then.
 */
#include "md_simplepages.h"

#include "answerdocument.h"
#include "configtextbuilder.h"
#include "mediapagekit.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kSimpleMediaConfig = 500;
constexpr int kAudioCapabilities = 1031;
constexpr int kSaveAudioEncode = 522;
constexpr int kSaveJpeg = 526;
constexpr int kSaveVolumes = 527;
constexpr int kSimpleWidth = 200;
constexpr int kAudioComboWidth = 120;

constexpr auto pair = &ConfigTextBuilder::attribute;

// Replaces a list's items by one: the current value.
void onlyItem(QComboBox *box, const QString &value)
{
    box->clear();
    box->addItem(value);
    box->setCurrentIndex(0);
}

} // namespace

// ---- picture capture

MD_PicCapture_Widget::MD_PicCapture_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void MD_PicCapture_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kSimpleMediaConfig);
}

void MD_PicCapture_Widget::initUI()
{
    m_capture = makeCombo(this, {tr("Disable"), tr("Enable")}, kSimpleWidth);
    m_source = makeCombo(this, {tr("Main Stream"), tr("Sub Stream")}, kSimpleWidth);
    m_quality = mediapage::numberEdit(this, 3, kSimpleWidth);
    m_speed = mediapage::numberEdit(this, 2, kSimpleWidth);
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    QWidget *strip = mediapage::buttonStrip(this, QSize(200, 50), {m_saveBtn});
    QGridLayout *grid = mediapage::formPage(this, tr("Picture Capture"), QSize(550, 160), strip);
    mediapage::formRow(grid, 0, tr("Snap Capture"), m_capture);
    mediapage::formRow(grid, 1, tr("Picture Source"), m_source);
    mediapage::formRow(grid, 2, tr("Picture Quality(20-100)"), m_quality);
    mediapage::formRow(grid, 3, tr("Capture Speed(1-2)"), m_speed, new QLabel(tr("P/S"), this));
    // The casts are needed because a braced list in a loop must have one element type, and these
    // are lists and text fields mixed.
    for (QWidget *w : {static_cast<QWidget *>(m_capture), static_cast<QWidget *>(m_source),
                       static_cast<QWidget *>(m_quality), static_cast<QWidget *>(m_speed)})
        watchControl(w);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_PicCapture_Widget::onSaveBtnClicked);
    connect(m_capture, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_PicCapture_Widget::onClickedComboBoxEnableImgCapture);
    connect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_PicCapture_Widget::onClickedComboBoxChangeImgSource);
}

void MD_PicCapture_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        // Any value other than 0 shows as Enable.
        m_capture->setCurrentIndex(s.m_Enable_jpegc != 0 ? 1 : 0);
        // Called directly because the list signals only a change of index: if it already stands at
        // the stored choice, setting it again would leave the other fields in their old state.
        onClickedComboBoxEnableImgCapture(m_capture->currentIndex());
        // The device numbers the streams from 1 and the list from 0: 1 selects Main Stream at
        // index 0, and every other number shows as Sub Stream.
        m_source->setCurrentIndex(s.m_Stream_jpegc == 1 ? 0 : 1);
        // The lists show less than the answer holds: a stream value of 0 appears as Sub Stream,
        // and the list alone would send it back as 2. The raw numbers are therefore kept beside
        // their controls for the save to use.
        m_sent.keep(m_capture, s.m_Enable_jpegc);
        m_sent.keep(m_source, s.m_Stream_jpegc);
        m_quality->setText(QString::number(s.m_Quality_jpegc));
        m_speed->setText(QString::number(s.m_Framerate_jpegc));
    });
}

void MD_PicCapture_Widget::onClickedComboBoxEnableImgCapture(int index)
{
    // With capture off, at index 0, the three dependent fields are locked but keep their contents,
    // which a save still sends.
    for (QWidget *w : {static_cast<QWidget *>(m_source), static_cast<QWidget *>(m_quality),
                       static_cast<QWidget *>(m_speed)})
        w->setEnabled(index != 0);
}

void MD_PicCapture_Widget::onClickedComboBoxChangeImgSource(int)
{
}

void MD_PicCapture_Widget::onSaveBtnClicked()
{
    if (!uiBuilt)
        return;
    qDebug("qvd Pic Capture onSaveBtnClicked 0000");
    // Checked even when capture is off, because quality and speed are part of the request either
    // way. The first value out of range ends the save with a notice and nothing is sent.
    if (!mediapage::inRange(m_quality->text(), 20, 100)) {
        showNotice(this, tr("Error"),
                   tr("The value of the image quality must be between the integers of the [20-100]"));
        return;
    }
    if (!mediapage::inRange(m_speed->text(), 1, 2)) {
        showNotice(this, tr("Error"), tr("The value of the snap speed must be between the integers of [1-2]"));
        return;
    }
    qDebug("qvd Pic Capture onSaveBtnClicked 1111");
    // The numbers computed from the lists reverse the mapping of the refresh, index 0 giving
    // stream 1 and index 1 giving stream 2. They are handed over together with the control, so
    // that the kept answer can take their place.
    const QByteArray request = QList<QByteArray>{"<JpegConfig",
                                                 pair("Enable", m_sent.text(m_capture, m_capture->currentIndex() == 1 ? 1 : 0)),
                                                 pair("Stream", m_sent.text(m_source, m_source->currentIndex() == 0 ? 1 : 2)),
                                                 pair("Quality", m_quality->text()),
                                                 pair("Framerate", m_speed->text()), "/>"}
                                   .join('\n');
    qDebug() << "qvd Pic Capture loginId =" << m_loginHandle << " req = " << request;
    saveConfig(kSaveJpeg, request);
}

// ---- audio capture

MD_AudioCollect_Widget::MD_AudioCollect_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void MD_AudioCollect_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kSimpleMediaConfig);
}

void MD_AudioCollect_Widget::initUI()
{
    m_capture = mediapage::numberEdit(this, 3, kSimpleWidth);
    m_play = mediapage::numberEdit(this, 3, kSimpleWidth);
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    QWidget *strip = mediapage::buttonStrip(this, QSize(200, 50), {m_saveBtn});
    QGridLayout *grid = mediapage::formPage(this, tr("Audio Capture"), QSize(550, 75), strip);
    mediapage::formRow(grid, 0, tr("Capture Volume(1-100)"), m_capture);
    mediapage::formRow(grid, 1, tr("Play Volume(1-100)"), m_play);
    // The row helper creates the label itself, so it is fetched back from row 1, column 0 of the
    // grid. This has to follow the call that fills that row, or there would be no item to read.
    m_playLabel = qobject_cast<QLabel *>(grid->itemAtPosition(1, 0)->widget());
    // Decided once, while the page is being built, so the device information must be set before
    // the first refresh for the play row to appear.
    const bool play = deviceInfo() && deviceInfo()->AudioCfg_V1;
    m_playLabel->setVisible(play);
    m_play->setVisible(play);
    watchControl(m_capture);
    watchControl(m_play);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_AudioCollect_Widget::onSaveAudioCollectBtnClicked);
}

void MD_AudioCollect_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        qDebug("MD_AudioCollect_Widget::onRefreshUI()");
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        m_capture->setText(storeText(s.m_Volume_acap));
        m_play->setText(storeText(s.m_Volume_aplay));
    });
}

void MD_AudioCollect_Widget::onSaveAudioCollectBtnClicked()
{
    if (!uiBuilt)
        return;
    qDebug("qvd Audio Volume onSaveBtnClicked 0000");
    const QString volumeError = tr("The volume value must be between 1-100 integers");
    if (!mediapage::inRange(m_capture->text(), 1, 100)) {
        showNotice(this, tr("Error"), volumeError);
        return;
    }
    qDebug("qvd Audio Volume onSaveBtnClicked 1111");
    // The request is a plain sequence of elements without an enclosing one; the play element is
    // appended only for devices that have that setting.
    QByteArray request = "\n<Capture\n" + pair("Volume", m_capture->text()) + "/>";
    if (deviceInfo() && deviceInfo()->AudioCfg_V1) {
        // The play volume is tested after the capture part has been put together but before
        // anything is sent, so a bad value here stops the whole save and not just its own half.
        if (!mediapage::inRange(m_play->text(), 1, 100)) {
            showNotice(this, tr("Error"), volumeError);
            return;
        }
        request += "\n<Play\n" + pair("Volume", m_play->text()) + "/>";
    }
    qDebug() << "qvd Audio Volume loginId =" << m_loginHandle << " req = " << request;
    saveConfig(kSaveVolumes, request);
}

// ---- audio encode

MD_AudioCode_Widget::MD_AudioCode_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void MD_AudioCode_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    // The refresh needs two things, the list of supported encodings and the current settings, so
    // this page makes two requests where the others make one.
    requestSystemControl(kAudioCapabilities, "");
    requestGet(kSimpleMediaConfig);
}

// Turns the device's text into entries: semicolons separate the entries and commas their fields.
// "G711,1,16,8,64;" gives one entry named G711 with 1, 16, sample rate 8 and bit rate 64; the
// empty piece after the last semicolon is skipped. Fields beyond the fifth are ignored.
QList<AudioCapEntry> MD_AudioCode_Widget::parseCapList(const QString &list)
{
    QList<AudioCapEntry> entries;
    for (const QString &item : list.split(QLatin1Char(';'))) {
        if (item.size() <= 1)
            continue;
        const QStringList f = item.split(QLatin1Char(','));
        // An entry with too few fields or no name is passed over, and reading goes on with the
        // next one. It takes up no slot, since the limit below counts accepted entries only.
        if (f.size() < 5 || f[0].isEmpty())
            continue;
        if (entries.size() >= kCapSlots)
            break;
        AudioCapEntry e;
        e.name = f[0].left(31);
        e.field2 = answerdocument::leadingNumber(f[1]);
        e.field3 = answerdocument::leadingNumber(f[2]);
        e.sampleRate = answerdocument::leadingNumber(f[3]);
        e.bitRate = answerdocument::leadingNumber(f[4]);
        entries << e;
    }
    return entries;
}

void MD_AudioCode_Widget::initUI()
{
    m_enable = makeCombo(this, {tr("Disable"), tr("Enable")}, kAudioComboWidth);
    m_type = makeCombo(this, {tr("G.711")}, kAudioComboWidth);
    m_sampleRate = makeCombo(this, {tr("0")}, kAudioComboWidth);
    m_bitRate = makeCombo(this, {tr("0")}, kAudioComboWidth);
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    QWidget *strip = mediapage::buttonStrip(this, QSize(120, 50), {m_saveBtn});
    QGridLayout *grid = mediapage::formPage(this, tr("Audio Encode"), QSize(550, 160), strip);
    mediapage::formRow(grid, 0, tr("Enable Encode"), m_enable);
    mediapage::formRow(grid, 1, tr("Encode Type"), m_type);
    mediapage::formRow(grid, 2, tr("Sample Rate"), m_sampleRate);
    mediapage::formRow(grid, 3, tr("Bitrate"), m_bitRate);
    for (QWidget *w : {m_enable, m_type, m_sampleRate, m_bitRate})
        watchControl(w);
    connect(m_enable, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_AudioCode_Widget::onClickedComboBoxChangeStartCode);
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_AudioCode_Widget::onClickedComboBoxChangeCodeMethod);
    connect(m_sampleRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_AudioCode_Widget::onClickedComboBoxChangeCollectRate);
    connect(m_bitRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_AudioCode_Widget::onClickedComboBoxChangeRate);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_AudioCode_Widget::onSaveBtnClicked);
}

void MD_AudioCode_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        // Cleared before the list is examined, so that the early return for a short list leaves no
        // entries of an earlier answer behind.
        m_caps.clear();
        qDebug("MD_AudioCode_Widget::onRefreshUI()");
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        const QString type = storeText(s.m_EncodeType_aenc);
        const QString sampleRate = storeText(s.m_SampleRate_aenc);
        const QString bitRate = storeText(s.m_BitRate_aenc);
        q_caplist_audio = storeText(s.m_CapList_rp_acap);
        // Only the exact text "0" means off; an empty or any other value shows as enabled.
        const bool enabled = s.m_Enable_aenc != "0";
        m_enable->setCurrentIndex(enabled ? 1 : 0);
        onClickedComboBoxChangeStartCode(m_enable->currentIndex());
        // A text this short is treated as no capability list. Each box then offers just the
        // current setting, so a save sends back the values the device already has.
        if (q_caplist_audio.size() <= 10) {
            onlyItem(m_type, type);
            onlyItem(m_sampleRate, sampleRate);
            onlyItem(m_bitRate, bitRate);
            return;
        }
        m_caps = parseCapList(q_caplist_audio);
        qDebug("onRefreshUI 00000");
        m_type->clear();
        m_sampleRate->clear();
        m_bitRate->clear();
        // Entries often share a value, and each list should show it once. From
        // "G711,1,16,8,64;G726,1,16,8,32" come two types and two bit rates, but a single sample
        // rate.
        const auto addUnique = [](QComboBox *box, const QString &text) {
            if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                box->addItem(text);
        };
        for (const AudioCapEntry &e : qAsConst(m_caps)) {
            addUnique(m_type, e.name);
            // The capability list counts in thousands while the boxes show full numbers: 8 becomes
            // 8000 and 64 becomes 64000. Multiplying as a 64-bit number keeps a large value from
            // overflowing an int.
            addUnique(m_sampleRate, QString::number(qint64(e.sampleRate) * 1000));
            addUnique(m_bitRate, QString::number(qint64(e.bitRate) * 1000));
        }
        // Selected by text and only after filling, since clearing the boxes has dropped the
        // earlier selection. The stored rate must be written like the items, 8000 and not 8, to be
        // found.
        selectText(m_type, type);
        selectText(m_sampleRate, sampleRate);
        selectText(m_bitRate, bitRate);
    });
}

void MD_AudioCode_Widget::onClickedComboBoxChangeStartCode(int index)
{
    // Switching encoding off only locks the boxes; their current texts still go out with a save.
    for (QComboBox *box : {m_type, m_sampleRate, m_bitRate})
        box->setEnabled(index != 0);
}

void MD_AudioCode_Widget::onClickedComboBoxChangeCodeMethod(int)
{
}

void MD_AudioCode_Widget::onClickedComboBoxChangeCollectRate(int)
{
}

void MD_AudioCode_Widget::onClickedComboBoxChangeRate(int)
{
}

void MD_AudioCode_Widget::onSaveBtnClicked()
{
    if (!uiBuilt)
        return;
    qDebug("qvd Audio Code onSaveBtnClicked 1111");
    // The boxes' texts are sent, not their positions, so an item's wording is exactly what the
    // device receives. There is no range check because the user picks from lists filled by the
    // refresh.
    const QByteArray request =
        QList<QByteArray>{"<Audio>",
                          "<Encode",
                          pair("Enable", m_enable->currentIndex() != 0 ? QStringLiteral("1") : QStringLiteral("0")),
                          pair("SampleRate", m_sampleRate->currentText()),
                          pair("EncodeType", m_type->currentText()),
                          pair("BitRate", m_bitRate->currentText()) + "/>",
                          "</Audio>"}
            .join('\n');
    qDebug() << "qvd Audio Code loginId =" << m_loginHandle << " req = " << request;
    saveConfig(kSaveAudioEncode, request);
}

// ---- media information

MD_MediaStatus_Widget::MD_MediaStatus_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void MD_MediaStatus_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kSimpleMediaConfig);
}

void MD_MediaStatus_Widget::initUI()
{
    // No button strip is passed, as this page only displays values and has nothing to save.
    QGridLayout *grid = mediapage::formPage(this, tr("Media Info"), QSize(550, 200), nullptr);
    grid->addWidget(new QLabel(tr("Main Stream"), this), 0, 2);
    grid->addWidget(new QLabel(tr("Sub Stream"), this), 0, 4);
    // The macro only marks the texts for the translation tools; the lookup itself happens in the
    // loop, through tr(). The order of these rows is also the order of the values in
    // onRefreshUI().
    const char *const rows[] = {QT_TR_NOOP("Resolution"), QT_TR_NOOP("Encode Format"),
                                QT_TR_NOOP("Bitrate Control"), QT_TR_NOOP("I Fram Interval"),
                                QT_TR_NOOP("Bitrate"), QT_TR_NOOP("Frame Rate")};
    // These texts are placeholders: the refresh that builds the page replaces them before it ends.
    const char *const mainInitial[] = {"720P", "H264", "CBR", "0", "0", "0"};
    const char *const subInitial[] = {"640X360", "H264", "CBR", "0", "0", "0"};
    for (int i = 0; i < 6; ++i) {
        // Row 0 holds the stream headings, so entry i goes to grid row i + 1. Columns 1 and 3 get
        // empty labels as spacing between the name, main and sub columns.
        grid->addWidget(new QLabel(tr(rows[i]), this), i + 1, 0);
        grid->addWidget(new QLabel(this), i + 1, 1);
        m_main[i] = new QLabel(tr(mainInitial[i]), this);
        grid->addWidget(m_main[i], i + 1, 2);
        grid->addWidget(new QLabel(this), i + 1, 3);
        m_sub[i] = new QLabel(tr(subInitial[i]), this);
        grid->addWidget(m_sub[i], i + 1, 4);
    }
}

void MD_MediaStatus_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        // The plus variant is stored as a separate flag beside the format. "H265" with a flag of 1
        // shows as H265+, while "H264" with the same flag stays H264.
        const auto format = [](const std::string &stored, const std::string &plus) {
            return stored == "H265" && answerdocument::leadingNumber(storeText(plus)) != 0 ? QStringLiteral("H265+")
                                                                                       : storeText(stored);
        };
        // Position decides which label gets which value, so both arrays must keep the order of the
        // row names in initUI(); a swapped pair would show under the wrong name without any error.
        const QString mains[] = {storeText(s.m_Resolution_mc_ec1), format(s.m_EncodeFormat_mc_ec1, s.m_H265plus_ve_aec),
                                 storeText(s.m_BitRateControl_mc_ec1), storeText(s.m_Initquant_mc_ec1),
                                 storeText(s.m_BitRate_mc_ec1), storeText(s.m_FrameRate_mc_ec1)};
        const QString subs[] = {storeText(s.m_Resolution_mc_ec2), format(s.m_EncodeFormat_mc_ec2, s.m_H265subplus_ve_aec),
                                storeText(s.m_BitRateControl_mc_ec2), storeText(s.m_Initquant_mc_ec2),
                                storeText(s.m_BitRate_mc_ec2), storeText(s.m_FrameRate_mc_ec2)};
        for (int i = 0; i < 6; ++i) {
            m_main[i]->setText(mains[i]);
            m_sub[i]->setText(subs[i]);
        }
    });
}

// Returns the shown texts row by row, main stream before sub stream, so row i is at positions 2 *
// i and 2 * i + 1: the main bit rate, row 4, is entry 8. A label that is still null gives an empty
// string, which keeps the list at twelve entries.
QStringList MD_MediaStatus_Widget::values() const
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << (m_main[i] ? m_main[i]->text() : QString()) << (m_sub[i] ? m_sub[i]->text() : QString());
    return out;
}
