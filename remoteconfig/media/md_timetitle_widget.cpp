/*
 * Shows a camera's on-screen display settings as a form and turns the form back into the text of a
 * save request. After configuration 500 has been requested, onRefreshUI builds the controls on its
 * first run, loads them from the shared RemoteConfigStore and notes the raw values in m_sent. On
 * save, saveText checks the placement and writes the request, taking the raw value for a control
 * left alone and the shown one otherwise. The default button empties m_sent, so that the defaults
 * on screen are what gets saved.
 */
#include "md_timetitle_widget.h"

#include "configtextbuilder.h"
#include "mediapagekit.h"
#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QDebug>
#include <QLineEdit>
#include <QTextCodec>

namespace {

constexpr int kOsdMediaConfig = 500;
constexpr int kSaveOverlay = 525;
constexpr int kOsdComboWidth = 200;

// Position items: the (PosX, PosY) pair of each index.
struct PositionCode
{
    const char *text;
    int x;
    int y;
};
// The row order is relied on further down: saveText takes 0 and 1 as the top edge and 2 and 3 as
// the bottom edge, and the default button picks rows 0 and 3. Both position boxes are filled in
// this order, so a box index is also a table index.
const PositionCode kPositions[] = {
    {QT_TRANSLATE_NOOP("MD_TimeTitle_Widget", "Left Top corner"), 0, 0},
    {QT_TRANSLATE_NOOP("MD_TimeTitle_Widget", "Right Top corner"), 1, 0},
    {QT_TRANSLATE_NOOP("MD_TimeTitle_Widget", "Left Bottom corner"), 0, 1},
    {QT_TRANSLATE_NOOP("MD_TimeTitle_Widget", "Right Buttom corner"), 1, 1},
    {QT_TRANSLATE_NOOP("MD_TimeTitle_Widget", "Disable"), 2, 2},
};
constexpr int kPositionCount = int(sizeof kPositions / sizeof kPositions[0]);

// The text itself is saved as Format, so editing an entry changes the request. The default button
// selects the first one.
const char *const kTimeFormats[] = {"yyyy-mm-dd hh:mm:ss", "yyyy/mm/dd hh:mm:ss", "yy-mm-dd hh:mm:ss",
                                    "yy/mm/dd hh:mm:ss",   "hh:mm:ss dd/mm/yyyy", "hh:mm:ss dd-mm-yyyy",
                                    "hh:mm:ss mm/dd/yyyy", "hh:mm:ss mm-dd-yyyy"};

const char *const kDefaultTitle = "DUVUZIV";

QComboBox *osdCombo(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setFixedWidth(kOsdComboWidth);
    return box;
}

// Looks the pair up in the table: (0, 1) selects index 2, the left bottom corner. A pair outside
// the table leaves the box as it was, while onRefreshUI still keeps the pair itself in m_sent.
void selectPosition(QComboBox *box, int x, int y)
{
    for (int i = 0; i < kPositionCount; ++i) {
        if (kPositions[i].x == x && kPositions[i].y == y) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

// The (x, y) pair of a position box; -1, -1 without a selection.
QPair<int, int> positionOf(const QComboBox *box)
{
    const int i = box->currentIndex();
    if (i < 0 || i >= kPositionCount)
        return {-1, -1};
    return {kPositions[i].x, kPositions[i].y};
}

QByteArray osdAttribute(const char *name, const QString &value)
{
    return '\n' + ConfigTextBuilder::attribute(name, value);
}

} // namespace

MD_TimeTitle_Widget::MD_TimeTitle_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void MD_TimeTitle_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kOsdMediaConfig);
}

// Runs once, from the first onRefreshUI. The signals are connected last, after the boxes are
// filled, because adding the first item to an empty box already changes its current index and
// would call the slots.
void MD_TimeTitle_Widget::initUI()
{
    m_osd = osdCombo(this);
    m_osd->addItems({tr("Disable"), tr("Enable")});
    m_overlap = osdCombo(this);
    m_overlap->addItems({tr("Disable"), tr("Resolution"), tr("Bitrate"), tr("Resolution and Bitrate")});
    m_timePos = osdCombo(this);
    m_titlePos = osdCombo(this);
    for (const PositionCode &p : kPositions) {
        m_timePos->addItem(tr(p.text));
        m_titlePos->addItem(tr(p.text));
    }
    m_timeFormat = osdCombo(this);
    for (const char *format : kTimeFormats)
        m_timeFormat->addItem(QString::fromLatin1(format));
    m_showWeek = new QCheckBox(tr("Show Week"), this);
    m_showWeek->setChecked(true);
    m_title = new QLineEdit(this);
    m_title->setEchoMode(QLineEdit::Normal);
    m_title->setMaxLength(200);
    m_title->setFixedWidth(420);

    m_defaultBtn = mediapage::skinButton(tr("Default"), this);
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    QWidget *strip = mediapage::buttonStrip(this, QSize(200, 50), {m_defaultBtn, m_saveBtn}, true);
    QGridLayout *grid = mediapage::formPage(this, tr("Time and Title"), QSize(550, 220), strip);
    // Labels and editors are matched by row number, so both lists must keep the same order and the
    // six entries the loop expects.
    const char *const labels[] = {QT_TR_NOOP("OSD"), QT_TR_NOOP("Overlap Information"), QT_TR_NOOP("Time Pos"),
                                  QT_TR_NOOP("Time Format"), QT_TR_NOOP("Title Pos"),
                                  QT_TR_NOOP("Title Message(^split multi-line)")};
    QWidget *editors[] = {m_osd, m_overlap, m_timePos, m_timeFormat, m_titlePos, m_title};
    for (int row = 0; row < 6; ++row) {
        // Row 3 is the time format, which shares its row with the week check box. That box is not
        // among the editors and is therefore watched separately after the loop.
        mediapage::formRow(grid, row, tr(labels[row]), editors[row], row == 3 ? m_showWeek : nullptr);
        watchControl(editors[row]);
    }
    watchControl(m_showWeek);

    connect(m_osd, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_TimeTitle_Widget::onClickedComboBoxChangeOSD);
    connect(m_overlap, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_TimeTitle_Widget::onClickedComboBoxChangeAddOtherInfo);
    connect(m_timePos, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_TimeTitle_Widget::onClickedComboBoxChangeTimePosition);
    connect(m_timeFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_TimeTitle_Widget::onClickedComboBoxChangeTimeFormat);
    connect(m_titlePos, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_TimeTitle_Widget::onClickedComboBoxChangeTitlePosition);
    connect(m_defaultBtn, &QPushButton::clicked, this, &MD_TimeTitle_Widget::onDefaultParameterBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_TimeTitle_Widget::onSaveBtnClicked);
}

// Leaves out the OSD box itself, so that the display can be switched on again.
void MD_TimeTitle_Widget::setOsdControlsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(m_overlap), static_cast<QWidget *>(m_timePos),
                       static_cast<QWidget *>(m_timeFormat), static_cast<QWidget *>(m_titlePos),
                       static_cast<QWidget *>(m_title)})
        w->setEnabled(enabled);
}

void MD_TimeTitle_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        m_osd->setCurrentIndex(s.m_Enable_ov != 0 ? 1 : 0);
        // Called directly as well, since setCurrentIndex emits no signal when the index stays the
        // same: a new box already stands at 0, so an answer of 0 would leave the other controls
        // enabled.
        setOsdControlsEnabled(s.m_Enable_ov != 0);
        // The value serves as an index only within the four items; 4 or -1, for instance, clears
        // the selection.
        m_overlap->setCurrentIndex(s.m_Transparency_ov >= 0 && s.m_Transparency_ov < m_overlap->count()
                                       ? s.m_Transparency_ov
                                       : -1);
        selectPosition(m_timePos, s.m_PosX_timeo, s.m_PosY_timeo);
        selectText(m_timeFormat, QString::fromStdString(s.m_Format_timeo));
        m_showWeek->setChecked(s.m_WeekDisplayEn_timeo != 0);
        selectPosition(m_titlePos, s.m_PosX_titleo, s.m_PosY_titleo);
        m_title->setText(titleFromHex(QByteArray::fromStdString(s.m_Title_titleo)));
        // What the lists cannot show (a transparency, place or format they do
        // not offer, a title the code page cannot write back) goes back as
        // it came while left alone.
        m_sent.keep(m_osd, s.m_Enable_ov);
        m_sent.keep(m_overlap, s.m_Transparency_ov);
        // Kept as one text in the form that saveText splits again: x 0 and y 1 become 0;1.
        m_sent.keep(m_timePos, QStringLiteral("%1;%2").arg(s.m_PosX_timeo).arg(s.m_PosY_timeo));
        m_sent.keep(m_timeFormat, QString::fromStdString(s.m_Format_timeo));
        m_sent.keep(m_showWeek, s.m_WeekDisplayEn_timeo);
        m_sent.keep(m_titlePos, QStringLiteral("%1;%2").arg(s.m_PosX_titleo).arg(s.m_PosY_titleo));
        m_sent.keep(m_title, QString::fromStdString(s.m_Title_titleo));
        qDebug().noquote() << "UTF-8 strTitleContext =" << m_title->text();
    });
}

void MD_TimeTitle_Widget::onClickedComboBoxChangeOSD(int index)
{
    setOsdControlsEnabled(index != 0);
}

void MD_TimeTitle_Widget::onClickedComboBoxChangeAddOtherInfo(int)
{
}

void MD_TimeTitle_Widget::onClickedComboBoxChangeTimePosition(int)
{
}

void MD_TimeTitle_Widget::onClickedComboBoxChangeTimeFormat(int)
{
}

void MD_TimeTitle_Widget::onClickedComboBoxChangeTitlePosition(int)
{
}

void MD_TimeTitle_Widget::onDefaultParameterBtnClicked()
{
    if (!uiBuilt)
        return;
    m_sent.clear();  // the controls show the defaults from here on
    m_osd->setCurrentIndex(1);
    m_overlap->setCurrentIndex(0);
    // Time at index 0 (left top) and title at index 3 (right bottom) lie on different edges, so
    // saveText accepts the defaults.
    m_timePos->setCurrentIndex(0);
    m_timeFormat->setCurrentIndex(0);
    m_showWeek->setChecked(true);
    m_titlePos->setCurrentIndex(3);
    m_title->setText(QString::fromLatin1(kDefaultTitle));
}

// Encodes as GBK, or as UTF-8 when Qt offers no such codec, and writes two hex digits per byte:
// the title AB becomes 4142.
QByteArray MD_TimeTitle_Widget::titleToHex(const QString &title)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    const QByteArray bytes = codec ? codec->fromUnicode(title) : title.toUtf8();
    const QByteArray hex = bytes.toHex();
    qDebug().noquote() << "HEX of GB2312:" << hex;
    return hex;
}

// Reads the digits back pair by pair: 4142 gives AB, and so does 41420043, because the pair 00
// ends the title.
QString MD_TimeTitle_Widget::titleFromHex(const QByteArray &hex)
{
    // Pairs of hex digits; a pair that is not hexadecimal, or an unpaired
    // last digit, ends the title.
    QByteArray bytes;
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const int value = hex.mid(i, 2).toInt(&ok, 16);
        if (!ok || value == 0)
            break;
        bytes += char(value);
    }
    QTextCodec *codec = QTextCodec::codecForName("GB2312");
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

QByteArray MD_TimeTitle_Widget::saveText(QString *error) const
{
    const int timeIndex = m_timePos->currentIndex();
    const int titleIndex = m_titlePos->currentIndex();
    const auto top = [](int i) { return i == 0 || i == 1; };
    const auto bottom = [](int i) { return i == 2 || i == 3; };
    // Time and title may not share an edge: indexes 0 and 1 together are refused, 0 and 2 pass.
    // Disable (4) and no selection (-1) belong to neither edge and so never clash.
    if ((top(timeIndex) && top(titleIndex)) || (bottom(timeIndex) && bottom(titleIndex))) {
        *error = tr("The time and the title is a must");
        return {};
    }
    // Splits the kept pair, or the shown one if the box was changed, into x and y. A kept pair
    // that the table does not list thus survives a save.
    const auto place = [this](QComboBox *box) {
        const QPair<int, int> shown = positionOf(box);
        return m_sent.text(box, QStringLiteral("%1;%2").arg(shown.first).arg(shown.second)).split(QLatin1Char(';'));
    };
    const QStringList time = place(m_timePos);
    const QStringList title = place(m_titlePos);
    // The title is encoded on each save, but the result counts only once the field was edited;
    // otherwise the digits that came are sent, even where decoding lost something.
    const QString hex = m_sent.text(m_title, QString::fromLatin1(titleToHex(m_title->text())));
    QByteArray text = "<Overlay";
    text += osdAttribute("Enable", m_sent.index(m_osd));
    text += osdAttribute("Transparency", m_sent.index(m_overlap));
    text += "\n>\n<TimeOverlay";
    text += osdAttribute("PosX", time.value(0)) + osdAttribute("PosY", time.value(1));
    text += osdAttribute("Format", m_sent.text(m_timeFormat, m_timeFormat->currentText()));
    text += osdAttribute("WeekDisplayEn", m_sent.text(m_showWeek, m_showWeek->isChecked() ? 1 : 0)) + " />";
    text += "\n<TitleOverlay";
    text += osdAttribute("PosX", title.value(0)) + osdAttribute("PosY", title.value(1));
    text += osdAttribute("Title", hex) + " />";
    text += "\n</Overlay>";
    return text;
}

void MD_TimeTitle_Widget::onSaveBtnClicked()
{
    if (!uiBuilt)
        return;
    qDebug("qvd Time Title onSaveBtnClicked 0000");
    QString error;
    const QByteArray request = saveText(&error);
    // An empty text is how saveText reports a refusal; an accepted request starts with the Overlay
    // tag and cannot be empty.
    if (request.isEmpty()) {
        showNotice(this, tr("Error"), error);
        return;
    }
    qDebug() << "qvd Time Title loginId =" << m_loginHandle << " req = " << request;
    saveConfig(kSaveOverlay, request);
}
