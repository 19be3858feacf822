/*
 * Shows the NVR's clock settings as a form, fills it from the NVR's answer and turns it back into
 * one text when the user applies it. An answer goes through parseTimeConfig into the widgets;
 * onSaveBtnClicked checks the values and sends what buildSaveText reads from those same widgets.
 * Combo box positions double as the numbers exchanged with the NVR, so the order of the entries
 * matters as much as their wording. m_timeZoneIndex remembers which zone the shown time belongs
 * to, and onTimeZoneChanged shifts the time by the difference of two offsets. deviceBound has to
 * come before the answer is parsed, as it rebuilds the date format list.
 */
#include "qsyscnftimesetting.h"

#include "asciitime.h"
#include "devinfo.h"
#include "nvranswer.h"
#include "nvrform.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Used both for the display and for the "Time" value in buildSaveText, so changing it for looks
// also changes what the NVR is sent.
const char kShownTime[] = "yyyy-MM-dd HH:mm:ss";
// Also the tail of the rule text made by weekTimeText; parseWeekTime expects the hour and minute
// as two fields parted by a colon.
const char kRuleTime[] = "HH:mm";
constexpr int kDstChoiceWidth = 100;
constexpr int kDstOrderWidth = 80;

// The position in this list is the "Format" number read and sent. The two day-first formats go at
// the end, as 4 and 5, so that 0 to 3 mean the same with and without them.
QStringList dateFormats(bool v2)
{
    QStringList f = {QStringLiteral("YYYY-MM-DD W hh:mm:ss"), QStringLiteral("YYYY-MM-DD hh:mm:ss"),
                     QStringLiteral("MM-DD-YYYY W hh:mm:ss"), QStringLiteral("MM-DD-YYYY hh:mm:ss")};
    if (v2)
        f << QStringLiteral("DD-MM-YYYY W hh:mm:ss") << QStringLiteral("DD-MM-YYYY hh:mm:ss");
    return f;
}

// An index outside the list leaves the current choice standing. Passing -1 on to setCurrentIndex
// would blank the box instead, and buildSaveText would then send -1.
void selectIndex(QComboBox *combo, int index)
{
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

} // namespace

QSysCnfTimeSetting::QSysCnfTimeSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    m_Line1Title = NvrForm::heading(this, "m_Line1Title", tr("Date TimeZone NTP Set"));
    m_labelLine1 = new QLabel(this);
    m_labelDateFormate = NvrForm::rowLabel(this, "m_labelDateFormate", tr("Date Format"));
    m_cbxDateFormate = NvrForm::combo(this, "m_cbxDateFormate", dateFormats(false));
    m_labelSystemTime = NvrForm::rowLabel(this, "m_labelSystemTime", tr("System Time"));
    // The PC's clock fills the field until an answer brings the NVR's own time.
    m_dateTimeEditSystemTime = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    m_dateTimeEditSystemTime->setObjectName(QStringLiteral("m_dateTimeEditSystemTime"));
    m_dateTimeEditSystemTime->setDisplayFormat(QLatin1String(kShownTime));
    m_labelTimezoneSet = NvrForm::rowLabel(this, "m_labelTimezoneSet", tr("Time Zone Set"));
    // The position is the "Timezone" number exchanged with the NVR, so entries must not be sorted,
    // inserted or dropped. The offsets are cut out of these translated texts: a translation has to
    // keep the "GMT+hh:mm" part in its brackets.
    const QStringList zones = {
        tr("(GMT)Dublin,London,Lisbon,Casablanca"),
        tr("(GMT+01:00)Amsterdam,Berlin,Madrid,Paris,Rome"),
        tr("(GMT+02:00)Athens,Jerusalem,Cairo,South Africa,Warsaw"),
        tr("(GMT+03:00)Baghdad,Kuwait,Riyadh,Moscow"),
        tr("(GMT+03:30)Tehran"),
        tr("(GMT+04:00)Caucasian standard time,Abu Dhabi,Baku"),
        tr("(GMT+4:30)Kabul"),
        tr("(GMT+05:00)in Fort Ye Catherine,Islamabad,Karachi"),
        tr("(GMT+05:30)Mumbai,Calcutta,Madras,New Delhi"),
        tr("(GMT+05:45)Kathmandu"),
        tr("(GMT+06:00)Almaty,Colombo Dhaka,Novosibirsk"),
        tr("(GMT+06:30)Yangon"),
        tr("(GMT+07:00)Bangkok,Hanoi,Jakarta"),
        tr("(GMT+08:00)Beijing,Kuala Lumpur,Singapore"),
        tr("(GMT+09:00)Osaka,Sapporo,Seoul,Tokyo,Yakutsk"),
        tr("(GMT+09:30)Adelaide,Darwin"),
        tr("(GMT+10:00)Canberra,Guam,Melbourne,Sydney,Vladivostok"),
        tr("(GMT+11:00)Magadan,New Caledonia,Solomon Islands"),
        tr("(GMT+12:00)Oakland,Wellington,Fiji,Marshall Islands"),
        tr("(GMT+13:00)Nukualofa,the Samoa Islands"),
        tr("(GMT-12:00)on the west,Eniwetok"),
        tr("(GMT-11:00)Midway Islands,Samoa Islands"),
        tr("(GMT-10:00) Hawaii"),
        tr("(GMT-9:00)Alaska"),
        tr("(GMT-8:00)Pacific time(USA and Canada),Warner"),
        tr("(GMT-7:00)mountain time(USA and Canada) Arizona"),
        tr("(GMT-6:00)Central time(USA and Canada),Mexico City"),
        tr("(GMT-5:00)Eastern time(U.S. and Canada),Bogota"),
        tr("(GMT-4:30)Caracas"),
        tr("(GMT-4:00)The Atlantic time(Canada),La Paz"),
        tr("(GMT-3:30)Newfoundland"),
        tr("(GMT-3:00)Brasilia,Buenos Aires,Georgetown"),
        tr("(GMT-2:00)In the Atlantic,ascension islands, the island of St.Helena"),
        tr("(GMT-1:00)The fast islands,Cape Verde Islands"),
    };
    m_cbxTimezoneSet = NvrForm::combo(this, "m_cbxTimezoneSet", zones);
    // The drop-down list is made wider than the 400 pixel box, because the longest zone names do
    // not fit in it.
    m_cbxTimezoneSet->view()->setMinimumWidth(450);
    // Entry i of the offsets belongs to entry i of the combo box; onTimeZoneChanged looks both up
    // with one index.
    m_timeZoneOffsets = buildZoneOffsets(zones);
    m_checkBoxDST = new QCheckBox(tr("Usable DST"), this);
    m_checkBoxDST->setObjectName(QStringLiteral("m_checkBoxDST"));
    QFont bold = m_checkBoxDST->font();
    bold.setBold(true);
    m_checkBoxDST->setFont(bold);
    m_labelLine2 = new QLabel(this);

    // The position plus one is the month number in the rule text: March is at 2 and is sent as 3.
    const QStringList months = {tr("January"), tr("February"), tr("March"),     tr("April"),
                                tr("May"),     tr("June"),     tr("July"),      tr("August"),
                                tr("September"), tr("October"), tr("November"), tr("December")};
    // Counted from 1 in the rule text, like the months: "First" is sent as 1 and "Finally" as 5.
    const QStringList orders = {tr("First"), tr("Second"), tr("Third"), tr("fourth"), tr("Finally")};
    // Unlike month and order, the week day is sent as its position, without adding one, so Sunday
    // has to stay first as 0.
    const QStringList days = {tr("Sunday"),   tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                              tr("Thursday"), tr("Friday"), tr("Saturday")};
    m_labelStartTime = NvrForm::rowLabel(this, "m_labelStartTime", tr("Start Time"));
    m_StartTimeMonth = NvrForm::combo(this, "m_StartTimeMonth", months);
    m_StartTimeOrder = NvrForm::combo(this, "m_StartTimeOrder", orders);
    m_StartTimeWeek = NvrForm::combo(this, "m_StartTimeWeek", days);
    m_StartTimeHourMinute = new QTimeEdit(this);
    m_StartTimeHourMinute->setObjectName(QStringLiteral("m_StartTimeHourMinute"));
    m_labelStartTimeHourMinute = NvrForm::label(this, "m_labelStartTimeHourMinute", tr("HH:MM"));
    m_labelEndTime = NvrForm::rowLabel(this, "m_labelEndTime", tr("End Time"));
    m_EndTimeMonth = NvrForm::combo(this, "m_EndTimeMonth", months);
    m_EndTimeOrder = NvrForm::combo(this, "m_EndTimeOrder", orders);
    m_EndTimeWeek = NvrForm::combo(this, "m_EndTimeWeek", days);
    m_EndTimeHourMinute = new QTimeEdit(this);
    m_EndTimeHourMinute->setObjectName(QStringLiteral("m_EndTimeHourMinute"));
    for (QTimeEdit *t : {m_StartTimeHourMinute, m_EndTimeHourMinute}) {
        t->setDisplayFormat(QLatin1String(kRuleTime));
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_labelEndTimeHourMinute = NvrForm::label(this, "m_labelEndTimeHourMinute", tr("HH:MM"));
    m_labelClockAdjust = NvrForm::rowLabel(this, "m_labelClockAdjust", tr("Clock Adjust"));
    m_cbxClockAdjust = NvrForm::combo(this, "m_cbxClockAdjust", {tr("Delayed"), tr("Advance")});
    m_lineEditAdjust = NvrForm::lineEdit(this, "m_lineEditAdjust");
    // Two digits still allow 61 to 99, which is why onSaveBtnClicked checks the upper limit
    // itself.
    m_lineEditAdjust->setMaxLength(2);
    m_lineEditAdjust->setText(QStringLiteral("60"));
    // Digits only: the sign of the adjustment comes from the choice in m_cbxClockAdjust. The line
    // edit is the validator's parent and deletes it.
    m_lineEditAdjust->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]+$")), m_lineEditAdjust));
    m_labeClockAdjustMinute = NvrForm::label(this, "m_labeClockAdjustMinute", tr("MM"));
    m_labelLine3 = new QLabel(this);
    m_btnSave = NvrForm::button(this, "m_btnSave", tr("Apply"));
    // The box starts unchecked and has sent no signal yet, so the rows are greyed by a direct
    // call. It has to come after the last daylight-saving widget is made, because the slot uses
    // every one of them.
    DSTstateChanged(0);

    // Connected after the box is filled, so that filling it cannot start a time shift. The box
    // then stands at 0, the same as m_timeZoneIndex.
    connect(m_cbxTimezoneSet, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QSysCnfTimeSetting::onTimeZoneChanged);
    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfTimeSetting::onSaveBtnClicked);
    connect(m_checkBoxDST, &QCheckBox::stateChanged, this, &QSysCnfTimeSetting::DSTstateChanged);
}

void QSysCnfTimeSetting::layoutUi()
{
    m_Line1Title->setGeometry(50, 30, 300, 22);
    m_labelLine1->setGeometry(50, 62, 600, 1);
    m_labelDateFormate->setGeometry(100, 72, 96, 22);
    m_cbxDateFormate->setGeometry(211, 72, 250, 22);
    m_labelSystemTime->setGeometry(100, 104, 96, 22);
    m_dateTimeEditSystemTime->setGeometry(211, 104, 250, 22);
    m_labelTimezoneSet->setGeometry(100, 136, 96, 22);
    m_cbxTimezoneSet->setGeometry(211, 136, 400, 22);
    m_checkBoxDST->setGeometry(50, 168, 120, 16);
    m_labelLine2->setGeometry(50, 194, 600, 1);
    // The daylight-saving rows: month, order, week day and time, each field
    // wide enough for its longest choice ("September", "Wednesday").
    const int monthX = 175;
    // Each column starts 15 pixels after the one before it ends: order at 175 + 100 + 15 = 290,
    // week day at 385, time at 500, and the unit label at 585.
    const int orderX = monthX + kDstChoiceWidth + 15;
    const int weekX = orderX + kDstOrderWidth + 15;
    const int timeX = weekX + kDstChoiceWidth + 15;
    const int unitX = timeX + 85;
    m_labelStartTime->setGeometry(64, 210, 96, 22);
    m_StartTimeMonth->setGeometry(monthX, 210, kDstChoiceWidth, 22);
    m_StartTimeOrder->setGeometry(orderX, 210, kDstOrderWidth, 22);
    m_StartTimeWeek->setGeometry(weekX, 210, kDstChoiceWidth, 22);
    m_StartTimeHourMinute->setGeometry(timeX, 210, 80, 22);
    m_labelStartTimeHourMinute->setGeometry(unitX, 210, 54, 22);
    m_labelEndTime->setGeometry(64, 242, 96, 22);
    m_EndTimeMonth->setGeometry(monthX, 242, kDstChoiceWidth, 22);
    m_EndTimeOrder->setGeometry(orderX, 242, kDstOrderWidth, 22);
    m_EndTimeWeek->setGeometry(weekX, 242, kDstChoiceWidth, 22);
    m_EndTimeHourMinute->setGeometry(timeX, 242, 80, 22);
    m_labelEndTimeHourMinute->setGeometry(unitX, 242, 54, 22);
    m_labelClockAdjust->setGeometry(64, 274, 96, 22);
    m_cbxClockAdjust->setGeometry(monthX, 274, kDstChoiceWidth, 22);
    m_lineEditAdjust->setGeometry(orderX, 274, kDstOrderWidth, 22);
    m_labeClockAdjustMinute->setGeometry(orderX + kDstOrderWidth + 5, 274, 96, 22);
    m_labelLine3->setGeometry(50, 316, 600, 1);
    for (QLabel *line : {m_labelLine1, m_labelLine2, m_labelLine3})
        styleSeparator(line);
    // Reads the position of the time field, so it must follow that field's setGeometry; with the
    // time at 500 the button lands at 540.
    m_btnSave->setGeometry(m_EndTimeHourMinute->x() + 40, 326, 75, 23);
}

void QSysCnfTimeSetting::requestData(DRV_DEV_INFO *)
{
    getConfig(kGet);
}

// The command needs no check, as kGet is the single one named by answerCommands.
void QSysCnfTimeSetting::onAnswer(int, const char *text)
{
    parseTimeConfig(text);
}

// Without a device the list falls back to the four formats.
void QSysCnfTimeSetting::deviceBound(DRV_DEV_INFO *device)
{
    setDateFormatV2(device && device->dateFormatV2);
}

// Refills the list and goes back to the first format, dropping the earlier choice. Run after an
// answer, it would lose the format just read; run too late, it would leave formats 4 and 5 ignored
// by selectIndex.
void QSysCnfTimeSetting::setDateFormatV2(bool on)
{
    m_cbxDateFormate->clear();
    m_cbxDateFormate->addItems(dateFormats(on));
    m_cbxDateFormate->setCurrentIndex(0);
    update();
}

// Takes what stands between the first "T" and the first ")": "(GMT+05:45)Kathmandu" gives "+05:45"
// and "(GMT-10:00) Hawaii" gives "-10:00".
QStringList QSysCnfTimeSetting::buildZoneOffsets(const QStringList &zones)
{
    QStringList offsets;
    for (int i = 0; i < zones.size(); ++i) {
        if (i == 0) {
            // "(GMT)" carries no offset, and offsetSeconds refuses a text without a sign, so zero
            // is written out in full.
            offsets.append(QStringLiteral("+00:00"));
            continue;
        }
        const QString &z = zones.at(i);
        const int t = z.indexOf(QLatin1Char('T'));
        const int close = z.indexOf(QLatin1Char(')'));
        if (t < 0 || close <= t)
            continue;
        offsets.append(z.mid(t + 1, close - t - 1).trimmed());
    }
    return offsets;
}

// The sign is taken off first and put back on the sum, so that the minutes count in the same
// direction as the hours: "-4:30" is -(4 * 3600 + 30 * 60) = -16200. On false, *seconds is left
// untouched.
bool QSysCnfTimeSetting::offsetSeconds(const QString &offset, int *seconds)
{
    if (offset.isEmpty() || (offset.at(0) != QLatin1Char('+') && offset.at(0) != QLatin1Char('-')))
        return false;
    const int colon = offset.indexOf(QLatin1Char(':'));
    // Hours may have one digit or two. With no colon the length of -1 takes the rest of the text
    // as hours, and the minutes are 0.
    const int hours = offset.mid(1, colon < 0 ? -1 : colon - 1).toInt();
    const int minutes = colon < 0 ? 0 : offset.mid(colon + 1).toInt();
    const int value = hours * 3600 + minutes * 60;
    *seconds = offset.at(0) == QLatin1Char('-') ? -value : value;
    return true;
}

// Moves the shown time from the zone in m_timeZoneIndex to the newly chosen one. It does nothing
// when both are the same, which is how parseTimeConfig sets a zone without shifting the time.
void QSysCnfTimeSetting::onTimeZoneChanged()
{
    const int index = m_cbxTimezoneSet->currentIndex();
    if (index == m_timeZoneIndex || index < 0 || index >= m_timeZoneOffsets.size()
        || m_timeZoneIndex < 0 || m_timeZoneIndex >= m_timeZoneOffsets.size())
        return;
    int oldOffset = 0;
    int newOffset = 0;
    if (!offsetSeconds(m_timeZoneOffsets.at(m_timeZoneIndex), &oldOffset)
        || !offsetSeconds(m_timeZoneOffsets.at(index), &newOffset))
        return;
    // The shown time is a wall time of the old zone; the same instant in
    // the new zone. Counted as UTC so the PC's own zone plays no part.
    QDateTime shown = m_dateTimeEditSystemTime->dateTime();
    shown.setTimeSpec(Qt::UTC);
    // The new offset minus the old one: from -5:00 to GMT is 0 - (-18000), so 08:00 becomes 13:00.
    // The date moves along when midnight is crossed.
    m_dateTimeEditSystemTime->setDateTime(shown.addSecs(newOffset - oldOffset));
    // Updated only after the time has been shifted, so that the index and the shown time keep
    // belonging together and the next change starts from the right zone.
    m_timeZoneIndex = index;
}

// Greys or frees the daylight-saving rows. Their values are kept while greyed, and buildSaveText
// sends them even then.
void QSysCnfTimeSetting::DSTstateChanged(int state)
{
    const bool on = state != 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_labelStartTime, m_StartTimeMonth, m_StartTimeOrder, m_StartTimeWeek, m_StartTimeHourMinute,
             m_labelStartTimeHourMinute, m_labelEndTime, m_EndTimeMonth, m_EndTimeOrder, m_EndTimeWeek,
             m_EndTimeHourMinute, m_labelEndTimeHourMinute, m_labelClockAdjust, m_cbxClockAdjust, m_lineEditAdjust,
             m_labeClockAdjustMinute})
        w->setEnabled(on);
}

// Reads "month:order:weekday:hour:minute". For example "3:2:0:02:00" selects March, Second, Sunday
// and 02:00.
void QSysCnfTimeSetting::parseWeekTime(const QByteArray &rule, QComboBox *month, QComboBox *order,
                                       QComboBox *week, QTimeEdit *time)
{
    // value(i) gives an empty field when the rule is too short, where at(i) would run past the end
    // of the list.
    const QList<QByteArray> f = rule.left(63).split(':');
    const auto field = [&f](int i) { return NvrAnswer::leadingInt(f.value(i)); };
    // Turns the number counted from 1 into a position, with anything below 1 taken as the first
    // entry. A number that is too large, such as month 13, gives position 12, which selectIndex
    // ignores.
    selectIndex(month, field(0) >= 1 ? field(0) - 1 : 0);
    selectIndex(order, field(1) >= 1 ? field(1) - 1 : 0);
    selectIndex(week, field(2) >= 1 ? field(2) : 0);
    // An hour or minute out of range makes the time invalid, and the field then keeps what it
    // showed.
    const QTime t(field(3), field(4), 0);
    if (t.isValid())
        time->setTime(t);
}

// The reverse of parseWeekTime: month and order go up by one, the week day does not. The time
// brings its own colon, so four placeholders make five fields.
QString QSysCnfTimeSetting::weekTimeText(QComboBox *month, QComboBox *order, QComboBox *week,
                                         QTimeEdit *time) const
{
    return QStringLiteral("%1:%2:%3:%4")
        .arg(month->currentIndex() + 1)
        .arg(order->currentIndex() + 1)
        .arg(week->currentIndex())
        .arg(asciitime::text(time->time(), QLatin1String(kRuleTime)));
}

// Copies an answer into the form: the root's attributes hold zone, format and time, those of its
// children the daylight-saving rule. An attribute that is absent leaves its widget as it was.
void QSysCnfTimeSetting::parseTimeConfig(const char *text)
{
    NvrElement root;
    if (!device() || !NvrAnswer::readRoot(text, &root))
        return;
    for (const NvrAttribute &a : qAsConst(root.attributes)) {
        if (a.name == "Timezone") {
            const int zone = NvrAnswer::leadingInt(a.value);
            // A zone outside the list is not shown; the time stays unshifted.
            if (zone >= 0 && zone < m_cbxTimezoneSet->count()) {
                // Must come before setCurrentIndex, which calls onTimeZoneChanged at once. With
                // the index already equal the slot returns; in the other order it would shift the
                // NVR's time, and the result would depend on the order of the attributes.
                m_timeZoneIndex = zone;
                m_cbxTimezoneSet->setCurrentIndex(zone);
            }
        } else if (a.name == "Format") {
            selectIndex(m_cbxDateFormate, NvrAnswer::leadingInt(a.value));
        } else if (a.name == "Time" && a.value.contains(':')) {
            // Brings the separators down to single spaces: "2024-03-10 02:30:00" becomes the six
            // parts 2024, 03, 10, 02, 30 and 00.
            const QList<QByteArray> n = a.value.left(63).simplified().replace('-', ' ').replace(':', ' ').split(' ');
            const QDateTime t(QDate(n.value(0).toInt(), n.value(1).toInt(), n.value(2).toInt()),
                              QTime(n.value(3).toInt(), n.value(4).toInt(), n.value(5).toInt()));
            // A text with missing or extra parts, or an impossible date such as 30 February,
            // leaves the shown time alone.
            if (n.size() == 6 && t.isValid())
                m_dateTimeEditSystemTime->setDateTime(t);
        }
    }
    for (const NvrElement &child : qAsConst(root.children)) {
        if (child.hasChildren)
            continue;
        for (const NvrAttribute &a : child.attributes) {
            if (a.name == "Enable") {
                const int on = NvrAnswer::leadingInt(a.value);
                m_checkBoxDST->setChecked(on != 0);
                // setChecked sends its signal only when the state changes, so the rows are also
                // set directly to match an unchanged box.
                DSTstateChanged(on);
            } else if (a.name == "OffSet") {
                const int offset = NvrAnswer::leadingInt(a.value);
                // The sign picks the entry and the field shows the bare number: "-60" becomes
                // "Advance" with 60.
                m_cbxClockAdjust->setCurrentIndex(offset > 0 ? 0 : 1);
                // On the negative side the size is capped at 99, the largest number the two-digit
                // field can hold.
                m_lineEditAdjust->setText(offset > 0 ? QString::fromLatin1(a.value.left(2))
                                                     : QString::number(qMin(qAbs(offset), 99)));
            } else if (a.name == "WeekStartTime") {
                parseWeekTime(a.value, m_StartTimeMonth, m_StartTimeOrder, m_StartTimeWeek, m_StartTimeHourMinute);
            } else if (a.name == "WeekEndTime") {
                parseWeekTime(a.value, m_EndTimeMonth, m_EndTimeOrder, m_EndTimeWeek, m_EndTimeHourMinute);
            }
        }
    }
    // Reached only with a device and a readable answer; the early return above leaves the page
    // unmarked.
    markAnswered();
}

// Builds the whole configuration from the widgets, including fields the user did not touch. It
// does no checking, so onSaveBtnClicked has to do that first.
QByteArray QSysCnfTimeSetting::buildSaveText() const
{
    // An empty field is sent as 0, so that "OffSet" is never blank or a lone minus sign.
    const QString adjust = m_lineEditAdjust->text().isEmpty() ? QStringLiteral("0") : m_lineEditAdjust->text();
    const QByteArray root = NvrText::Builder("TimeConfig")
                                .add("Enable", 1)
                                .add("Timezone", m_cbxTimezoneSet->currentIndex())
                                .add("Format", m_cbxDateFormate->currentIndex())
                                .add("Time", asciitime::text(m_dateTimeEditSystemTime->dateTime(), QLatin1String(kShownTime)))
                                .opened();
    // "OffSet" is put together as text, sign first: "Advance" with 60 gives "-60", "Delayed" gives
    // "60", as parseTimeConfig reads them.
    const QByteArray summer =
        NvrText::Builder("SummerTime")
            .add("Enable", m_checkBoxDST->isChecked() ? 1 : 0)
            .add("OffSet", (m_cbxClockAdjust->currentIndex() == 1 ? QStringLiteral("-") : QString()) + adjust)
            .add("WeekStartTime", weekTimeText(m_StartTimeMonth, m_StartTimeOrder, m_StartTimeWeek,
                                               m_StartTimeHourMinute))
            .add("WeekEndTime", weekTimeText(m_EndTimeMonth, m_EndTimeOrder, m_EndTimeWeek, m_EndTimeHourMinute))
            .closed();
    // The root element was left open to take the SummerTime element, so its end tag is written by
    // hand and must match the name given to the Builder.
    return root + "\r\n" + summer + "\r\n</TimeConfig>";
}

// Stops at the first value out of range with a hint, and sends nothing unless the checks pass.
void QSysCnfTimeSetting::onSaveBtnClicked()
{
    if (!deviceToSave())
        return;
    const int adjust = m_lineEditAdjust->text().toInt();
    // The adjustment counts only while daylight saving is on.
    if (m_checkBoxDST->isChecked() && adjust <= 0) {
        showHint(tr("NVR clock adjustment can not be less than or equal to zero!"));
        return;
    }
    // Checked with daylight saving off as well, because the number is sent either way. While it is
    // on, 1 to 60 is accepted.
    if (adjust > 60) {
        showHint(tr("NVR clock adjustment can not be greater than 60 minutes!"));
        return;
    }
    const int year = m_dateTimeEditSystemTime->date().year();
    // Both ends are allowed: 1970 itself and the PC's current year plus 20.
    if (year < 1970 || year > QDate::currentDate().year() + 20) {
        showHint(tr("Time Config Fail!"));
        return;
    }
    showResult(setConfig(kSet, buildSaveText()));
}
