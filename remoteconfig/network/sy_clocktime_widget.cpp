/*
 * Shows and edits a camera's time settings and saves them in two steps. Sending get 202 leads to
 * onRefreshUI, which builds the controls on its first run with a device capability at hand and
 * then copies the answer's attributes into them. Controls hold the settings from then on: the text
 * methods read them back at save time, and the zone row, the DST rule and the offset are turned
 * back into the device's wording there. Save first sends the clock and zone, keeps the finished
 * configuration text in m_pendingTimeConfig, and waits. Either onClockSetAnswer releases that text
 * as set 222, or endClockSet gives the save up after a refusal or a time-out.
 */
#include "sy_clocktime_widget.h"

#include "addresschecks.h"
#include "answerdocument.h"
#include "asciitime.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "timezonetables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QTimer>
#include <QTimerEvent>

#include <dravik.h>

namespace {
constexpr int kTimeGet = 202;
constexpr int kTimeSet = 222;
constexpr int kSetClock = 1005;
// The mode numbers are also the rows of m_comboMode, in the order initUI adds them, so the two
// must change together.
constexpr int kModeManual = 0;
constexpr int kModeNtp = 1;
constexpr int kModeCloud = 2;
// Minutes between two rows of m_comboOffset: row 0 is 30 minutes and row 3 is 120.
constexpr int kDstStep = 30;
// Shared by the DST time editors, the rule writer and the rule parser, so a rule written by
// dstRuleText can be read back by setDstRule.
const char *const kTimeFormat = "hh:mm:ss";
} // namespace

SY_ClockTime_Widget::SY_ClockTime_Widget(QWidget *parent, DeviceCapability *capability)
    : RemoteCfg_Widget(parent)
{
    if (capability)
        keepDeviceInfo(capability);
}

SY_ClockTime_Widget::~SY_ClockTime_Widget() = default;

// Every zone lookup here passes this value, because a combo row only has meaning in the table the
// combo was filled from. Without a capability it is false.
bool SY_ClockTime_Widget::halfHour() const
{
    return m_deviceCap && m_deviceCap->timezone_halfhour;
}

// The handle is stored before the request goes out. The page has no controls until onRefreshUI
// builds them.
void SY_ClockTime_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kTimeGet);
}

// Runs once, from onRefreshUI, since the zone list depends on the device capability. Rows 2 to 4
// belong to NTP mode and row 5 to manual mode; the layout gives hidden widgets no space, so the
// other rows close up when the mode changes.
void SY_ClockTime_Widget::initUI()
{
    // 680 wide (not 600): the longest zone name and the DST rows fit whole;
    // narrow margins keep the DST rows inside the dialog on a small screen.
    QGroupBox *group = pagekit::makeRoomyGroup(tr("Time Setup"), this, 680, 350);
    auto *grid = new QGridLayout(group);
    // The rows start below the group's title, not across it.
    grid->setContentsMargins(4, group->fontMetrics().height(), 4, 0);
    // Close columns: the DST rows of the longer translations fit too.
    grid->setHorizontalSpacing(3);
    grid->setAlignment(Qt::AlignTop);
    auto label = [group, grid](const QString &text, int row) {
        auto *l = new QLabel(text, group);
        grid->addWidget(l, row, 0);
        return l;
    };
    auto lineEdit = [group, grid](const char *name, int row) {
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedWidth(140);
        grid->addWidget(edit, row, 2);
        return edit;
    };

    label(tr("Update Mode"), 0);
    m_comboMode = makeCombo(group, {tr("Manual"), tr("NTP Server"), tr("Cloud Server")});
    m_comboMode->setObjectName(QStringLiteral("m_comboMode"));
    grid->addWidget(m_comboMode, 0, 2);

    label(tr("Time Zone"), 1);
    m_comboZone = new QComboBox(group);
    m_comboZone->setObjectName(QStringLiteral("m_comboZone"));
    // The table ends at an entry whose value is -1. Items are added in table order with none
    // skipped, so the combo row equals the table row that rowOfValue and valueOfRow work with.
    for (const TimeZoneEntry *e = timezones::table(halfHour()); e->value != -1; ++e)
        m_comboZone->addItem(QCoreApplication::translate("TimeZone", e->name));
    // The box fills the row and shows the chosen zone whole; its list opens
    // wide enough for the longest zone name.
    m_comboZone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_comboZone->setMinimumContentsLength(30);
    int widestZone = 0;
    for (int i = 0; i < m_comboZone->count(); ++i)
        widestZone = qMax(widestZone, m_comboZone->view()->fontMetrics().horizontalAdvance(m_comboZone->itemText(i)));
    m_comboZone->view()->setMinimumWidth(widestZone + 2 * m_comboZone->view()->frameWidth() + 10
                                         + m_comboZone->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    grid->addWidget(m_comboZone, 1, 2, 1, 4);

    m_ntpLabels[0] = label(tr("NTP Server IP"), 2);
    m_editNtpServer = lineEdit("m_editNtpServer", 2);
    m_ntpLabels[1] = label(tr("NTP Server Port"), 3);
    m_editNtpPort = lineEdit("m_editNtpPort", 3);
    m_ntpLabels[2] = label(tr("Refresh interval"), 4);
    m_editNtpInterval = lineEdit("m_editNtpInterval", 4);

    m_labelTime = label(tr("Time"), 5);
    // Starts at this computer's time. A refresh from the device leaves this field alone, so a
    // manual save sends what was typed here or what the local-time timer last wrote.
    m_dateTime = new QDateTimeEdit(QDateTime::currentDateTime(), group);
    m_dateTime->setObjectName(QStringLiteral("m_dateTime"));
    m_dateTime->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_dateTime->setFixedWidth(140);
    grid->addWidget(m_dateTime, 5, 2);
    m_checkLocalTime = new QCheckBox(tr("Synchronize with the local time"), group);
    m_checkLocalTime->setObjectName(QStringLiteral("m_checkLocalTime"));
    grid->addWidget(m_checkLocalTime, 5, 3, 1, 4, Qt::AlignCenter);

    label(tr("Enable DST"), 6);
    m_comboDst = makeCombo(group, {tr("Disable"), tr("Enable")});
    m_comboDst->setObjectName(QStringLiteral("m_comboDst"));
    grid->addWidget(m_comboDst, 6, 2);

    const QStringList months = {tr("Jan."), tr("Feb."), tr("Mar."), tr("Apr."), tr("May."), tr("Jun."),
                                tr("Jui."), tr("Aug."), tr("Sep."), tr("Oct."), tr("Nov."), tr("Dec.")};
    const QStringList weeks = {tr("First"), tr("Second"), tr("Third"), tr("Fourth"), tr("Last")};
    const QStringList weekdays = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                                  tr("Thursday"), tr("Friday"), tr("Saturday")};
    // Fills one DstRule with its four controls on a single grid row. The prefix keeps object names
    // apart, for example m_dstStartMonth and m_dstEndMonth.
    auto dstRow = [&](DstRule *rule, const QString &caption, int row, const QString &prefix) {
        label(caption, row);
        rule->month = makeCombo(group, months, 100);
        rule->week = makeCombo(group, weeks, 100);
        rule->weekday = makeCombo(group, weekdays, 100);
        fitComboToItems(rule->weekday);
        rule->time = new QTimeEdit(group);
        rule->time->setDisplayFormat(QLatin1String(kTimeFormat));
        // At least 90 pixels, but wider when the font or style needs more to show the whole time.
        rule->time->setFixedWidth(qMax(90, rule->time->minimumSizeHint().width()));
        rule->month->setObjectName(prefix + QStringLiteral("Month"));
        rule->week->setObjectName(prefix + QStringLiteral("Week"));
        rule->weekday->setObjectName(prefix + QStringLiteral("Weekday"));
        rule->time->setObjectName(prefix + QStringLiteral("Time"));
        grid->addWidget(rule->month, row, 2);
        grid->addWidget(rule->week, row, 3);
        grid->addWidget(rule->weekday, row, 4);
        grid->addWidget(rule->time, row, 5);
    };
    dstRow(&m_dstStart, tr("DST Start Datetime"), 7, QStringLiteral("m_dstStart"));
    dstRow(&m_dstEnd, tr("DST End Datetime"), 8, QStringLiteral("m_dstEnd"));
    label(tr("DST Offset Time"), 9);
    m_comboOffset =
        makeCombo(group, {tr("30 minutes"), tr("60 minutes"), tr("90 minutes"), tr("120 minutes")}, 100);
    m_comboOffset->setObjectName(QStringLiteral("m_comboOffset"));
    fitComboToItems(m_comboOffset);
    grid->addWidget(m_comboOffset, 9, 2);

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &SY_ClockTime_Widget::onSaveBtnClicked);
    makePageColumn(this, {group, makeButtonStrip(this, {nullptr, nullptr, save})});

    // Connected last, because the mode and DST handlers use controls from several rows without
    // null checks. QOverload picks the int version, as Qt 5 also has a currentIndexChanged that
    // takes a string.
    connect(m_comboMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SY_ClockTime_Widget::onClickedComboBoxRefreshMode);
    connect(m_comboDst, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SY_ClockTime_Widget::onClickedComboBoxDSTEnable);
    connect(m_checkLocalTime, &QCheckBox::toggled, this, &SY_ClockTime_Widget::onCheckBoxClicked);
}

// Building comes before the answer is checked, so even an unusable answer leaves a page with
// controls. Attributes missing from the root element leave the current mode or zone as it is,
// while those missing from NTPConfig empty their fields.
void SY_ClockTime_Widget::onRefreshUI(const char *text, int command)
{
    if (!m_uiBuilt) {
        if (!m_deviceCap)
            return;
        initUI();
        m_uiBuilt = true;
    }
    // The document owns the element tree, so it has to stay in scope for as long as root and its
    // children are read.
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "TimeConfig", &doc);
    if (root.isNull() || command != kTimeGet)
        return;
    if (root.hasAttribute(QStringLiteral("TimeMode"))) {
        const QString mode = root.attribute(QStringLiteral("TimeMode"));
        // Any word other than the two tested here selects NTP, which mirrors modeValue.
        const int index = mode == QLatin1String("MANUAL") ? kModeManual
            : mode == QLatin1String("PAVOLEN")            ? kModeCloud
                                                          : kModeNtp;
        m_comboMode->setCurrentIndex(index);
        // Called directly because setCurrentIndex emits nothing when the index is unchanged, and
        // the rows would then keep their old visibility. If the signal did fire, the second call
        // just sets the same state again.
        onClickedComboBoxRefreshMode(index);
    }
    if (root.hasAttribute(QStringLiteral("TimeZone"))) {
        // A zone value not found in the table gives a negative row, and the combo then keeps its
        // selection.
        const int row = timezones::rowOfValue(halfHour(), root.attribute(QStringLiteral("TimeZone")));
        if (row >= 0)
            m_comboZone->setCurrentIndex(row);
    }
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("NTPConfig")) {
            m_editNtpServer->setText(e.attribute(QStringLiteral("ServerIP")));
            m_editNtpPort->setText(e.attribute(QStringLiteral("ServerPort")));
            m_editNtpInterval->setText(e.attribute(QStringLiteral("RefreshInterval")));
        } else if (e.tagName() == QLatin1String("DST")) {
            const int on = e.attribute(QStringLiteral("Enable")) == QLatin1String("1") ? 1 : 0;
            m_comboDst->setCurrentIndex(on);
            onClickedComboBoxDSTEnable(on);
            setDstStartTime(e.attribute(QStringLiteral("StartTime")));
            setDstEndTime(e.attribute(QStringLiteral("EndTime")));
            // Delta is in minutes: 60 / 30 - 1 gives row 1, "60 minutes". Integer division takes
            // 45 to row 0. A Delta of 0 gives -1 and 150 gives 4, both outside the list, so the
            // combo shows no selection.
            const int index = answerdocument::decimal(e.attribute(QStringLiteral("Delta"))) / kDstStep - 1;
            m_comboOffset->setCurrentIndex(index >= 0 && index < m_comboOffset->count() ? index : -1);
        }
    }
}

// Cloud mode hides both the NTP rows and the manual clock row. An index outside the three modes,
// such as -1 for no selection, changes nothing.
void SY_ClockTime_Widget::onClickedComboBoxRefreshMode(int index)
{
    if (index < kModeManual || index > kModeCloud)
        return;
    const bool ntp = index == kModeNtp;
    const bool manual = index == kModeManual;
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(m_ntpLabels[0]), static_cast<QWidget *>(m_ntpLabels[1]),
                       static_cast<QWidget *>(m_ntpLabels[2]), static_cast<QWidget *>(m_editNtpServer),
                       static_cast<QWidget *>(m_editNtpPort), static_cast<QWidget *>(m_editNtpInterval)})
        w->setVisible(ntp);
    for (QWidget *w : {static_cast<QWidget *>(m_labelTime), static_cast<QWidget *>(m_dateTime),
                       static_cast<QWidget *>(m_checkLocalTime)})
        w->setVisible(manual);
}

// Only greys the controls out. Their values stay, and timeConfigText still sends them while DST is
// disabled.
void SY_ClockTime_Widget::onClickedComboBoxDSTEnable(int index)
{
    const bool on = index != 0;
    for (const DstRule *rule : {&m_dstStart, &m_dstEnd}) {
        rule->month->setEnabled(on);
        rule->week->setEnabled(on);
        rule->weekday->setEnabled(on);
        rule->time->setEnabled(on);
    }
    m_comboOffset->setEnabled(on);
}

// Qt timer ids are never 0, so 0 in m_clockTimer stands for "not running" and a second tick of the
// box cannot start a second timer. The field first changes about a second after ticking, and
// unticking leaves the last time in place.
void SY_ClockTime_Widget::onCheckBoxClicked(bool bClicked)
{
    if (bClicked) {
        if (!m_clockTimer)
            m_clockTimer = startTimer(1000);
    } else if (m_clockTimer) {
        killTimer(m_clockTimer);
        m_clockTimer = 0;
    }
}

// Timers with another id are handed to the base class, which may run its own.
void SY_ClockTime_Widget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_clockTimer && m_dateTime)
        m_dateTime->setDateTime(QDateTime::currentDateTime());
    else
        RemoteCfg_Widget::timerEvent(event);
}

// Month and week are written from 1 but the weekday from 0, Sunday. Rows 2, 1 and 0 with two
// o'clock give "M03W2D0T02:00:00". The month is padded to two digits because setDstRule reads
// exactly two characters after the M.
QString SY_ClockTime_Widget::dstRuleText(const DstRule &rule)
{
    return QStringLiteral("M%1W%2D%3T%4")
        .arg(rule.month->currentIndex() + 1, 2, 10, QLatin1Char('0'))
        .arg(rule.week->currentIndex() + 1)
        .arg(rule.weekday->currentIndex())
        .arg(asciitime::text(rule.time->time(), QLatin1String(kTimeFormat)));
}

QString SY_ClockTime_Widget::getDstStartTime() const
{
    return dstRuleText(m_dstStart);
}

QString SY_ClockTime_Widget::getDstEndTime() const
{
    return dstRuleText(m_dstEnd);
}

// Each part is read only when its letter is found; a missing letter ends
// the reading. A number that does not parse counts as 0.
void SY_ClockTime_Widget::setDstRule(const DstRule &rule, const QString &text)
{
    if (text.isEmpty())
        return;
    // Each search starts at the letter found before it, so the parts must come in the order M, W,
    // D, T. For "M03W2D0T02:00:00" the rows become 2 (March), 1 (Second) and 0 (Sunday). Parts
    // already read stay applied when a later letter is missing.
    int pos = text.indexOf(QLatin1Char('M'));
    if (pos < 0)
        return;
    // A month of 0 becomes row -1, which clears the selection; the week behaves the same way.
    rule.month->setCurrentIndex(answerdocument::decimal(text.mid(pos + 1, 2)) - 1);
    if ((pos = text.indexOf(QLatin1Char('W'), pos)) < 0)
        return;
    rule.week->setCurrentIndex(answerdocument::decimal(text.mid(pos + 1, 1)) - 1);
    if ((pos = text.indexOf(QLatin1Char('D'), pos)) < 0)
        return;
    rule.weekday->setCurrentIndex(answerdocument::decimal(text.mid(pos + 1, 1)));
    if ((pos = text.indexOf(QLatin1Char('T'), pos)) < 0)
        return;
    const QTime time = QTime::fromString(text.mid(pos + 1), QLatin1String(kTimeFormat));
    // A time that does not match the format leaves the editor's earlier value.
    if (time.isValid())
        rule.time->setTime(time);
}

void SY_ClockTime_Widget::setDstStartTime(const QString &text)
{
    setDstRule(m_dstStart, text);
}

void SY_ClockTime_Widget::setDstEndTime(const QString &text)
{
    setDstRule(m_dstEnd, text);
}

QString SY_ClockTime_Widget::modeValue() const
{
    const int mode = m_comboMode->currentIndex();
    return mode == kModeManual ? QStringLiteral("MANUAL") : mode == kModeCloud ? QStringLiteral("PAVOLEN")
                                                                               : QStringLiteral("NTP");
}

// The time goes out only in manual mode, as in "20240305 14:07:09", since in the other modes the
// field is hidden and may be stale. The zone is sent in every mode.
QByteArray SY_ClockTime_Widget::setClockText() const
{
    ConfigTextBuilder text("REQUEST_PARAM", ConfigTextBuilder::CRLF);
    if (m_comboMode->currentIndex() == kModeManual)
        text.add("Time", asciitime::text(m_dateTime->dateTime(), QStringLiteral("yyyyMMdd hh:mm:ss")));
    text.add("TimeZone", timezones::valueOfRow(halfHour(), m_comboZone->currentIndex()));
    return text.text();
}

// The NTP fields are sent in every mode, even while hidden, so saving in manual or cloud mode
// still carries the server settings shown last.
QByteArray SY_ClockTime_Widget::timeConfigText() const
{
    ConfigTextBuilder ntp("NTPConfig", ConfigTextBuilder::CRLF);
    ntp.add("ServerIP", m_editNtpServer->text())
        .add("ServerPort", m_editNtpPort->text())
        .add("RefreshInterval", m_editNtpInterval->text());
    QByteArray dst;
    // The DST rows are on the page for every device, but the element is sent only when the
    // capability reports dst_support.
    if (m_deviceCap && m_deviceCap->dst_support) {
        // Reverses the row calculation in onRefreshUI: row 1 gives (1 + 1) * 30 = 60. With no
        // selection the index is -1 and the product 0, so 30 is sent instead.
        const int delta = (m_comboOffset->currentIndex() + 1) * kDstStep;
        ConfigTextBuilder rule("DST", ConfigTextBuilder::CRLF);
        rule.add("Enable", m_comboDst->currentIndex())
            .add("StartTime", getDstStartTime())
            .add("EndTime", getDstEndTime())
            .add("Delta", delta > 0 ? delta : kDstStep);
        dst = rule.text();
    }
    // The root tag is put together by hand because it encloses other elements; the line breaks
    // between its attributes are ordinary XML white space. Without DST the empty entry merely adds
    // a blank line.
    const QList<QByteArray> lines = {
        "<TimeConfig",
        "TimeMode=\"" + ConfigTextBuilder::escape(modeValue()) + '"',
        "TimeZone=\"" + QByteArray::number(timezones::valueOfRow(halfHour(), m_comboZone->currentIndex())) + '"',
        ">",
        ntp.text(),
        dst,
        "</TimeConfig>",
    };
    QByteArray text;
    for (const QByteArray &line : lines)
        text += (text.isEmpty() ? QByteArray() : QByteArray("\r\n")) + line;
    return text;
}

void SY_ClockTime_Widget::onSaveBtnClicked()
{
    // Before the page is built the control pointers are null, and while a clock set is waiting a
    // further click is ignored, so one save runs at a time.
    if (!m_uiBuilt || m_clockSetPending)
        return;
    // The device takes a host to ask for the time: a number it cannot
    // reach (999.1.1.1) is refused here, never sent.
    if (m_comboMode->currentIndex() == kModeNtp && !addresschecks::isValidHost(m_editNtpServer->text())) {
        showNotice(this, tr("Error"), tr("Illegal NTP server address"));
        return;
    }
    // The temporary byte array lives until the end of this full expression, so the pointer is
    // valid during the call only. A negative return means there is no answer to wait for, and the
    // save ends here with nothing pending.
    if (requestSystemControl(kSetClock, setClockText().constData()) < 0) {
        showSaveResult(-1);
        return;
    }
    // The text is taken now, not when the answer comes, so edits made during the wait do not get
    // into this save.
    m_pendingTimeConfig = timeConfigText();
    m_clockSetPending = true;
    // Created on the first save and reused later, so the time-out is connected just once.
    if (!m_clockSetTimer) {
        m_clockSetTimer = new QTimer(this);
        m_clockSetTimer->setSingleShot(true);
        connect(m_clockSetTimer, &QTimer::timeout, this,
                [this] { endClockSet(tr("The device did not answer the clock setting")); });
    }
    // The lower bound of 1 keeps a zero or negative time-out from reaching the timer.
    m_clockSetTimer->start(qMax(1, int(QX_GetRequestTimeout())));
}

// Answers that arrive with no save waiting, for instance after the time-out, are dropped. The
// timer is stopped before the configuration goes out, so it cannot report a failure for a clock
// set that was answered.
void SY_ClockTime_Widget::onClockSetAnswer(int result)
{
    if (!m_clockSetPending)
        return;
    if (result < 0) {
        endClockSet(tr("The device did not set its clock"));
        return;
    }
    m_clockSetTimer->stop();
    m_clockSetPending = false;
    const QByteArray text = m_pendingTimeConfig;
    qDebug().noquote() << "wbn ClockTimeSet loginId =" << m_loginHandle << " req = " << QString::fromUtf8(text);
    saveConfig(kTimeSet, text);
}

// Reached from the time-out and from a negative answer, both of which happen only after a save has
// created the timer. The pending flag is cleared before the notice appears, so Save works again,
// and set 222 is not sent.
void SY_ClockTime_Widget::endClockSet(const QString &failure)
{
    m_clockSetTimer->stop();
    m_clockSetPending = false;
    showNotice(this, tr("Error"), tr("Configuration failure") + QLatin1Char('\n') + failure);
}
