/*
 * Shows an NVR's SIP registration settings in a form and sends the edited values back to it.
 * pageShown binds a device, which sizes the channel list; requestData clears the form and asks for
 * the settings, and onAnswer parses the reply and lays the page out again. The SIP IDs are held
 * twice, in one vector per table and in the table's cells, and updateSipId changes both together.
 * Saving takes the plain fields from the widgets but the IDs from the vectors. A device has to be
 * bound before an answer is parsed, because the channel rows are counted from it.
 */
#include "qsyscnfgb28181setting.h"

#include "addressentryvalidator.h"
#include "gb28181editsipiddlg.h"
#include "nvrform.h"
#include "nvrpagesupport.h"
#include "pagewidgets.h"

#include "devinfo.h"
#include "skinhelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTableWidget>

namespace {

// The attribute names read from the answer to this command are the ones the save writes with the
// next, so a renamed attribute has to change in parseGB28181Config and in onSaveBtnClicked alike.
constexpr int kGbGet = 2015;
constexpr int kGbSet = 2035;
// The save wants exactly this many bytes in each stored ID, not counting the terminating zero.
constexpr int kGbSipIdBytes = 20;
// The captions right-aligned before their fields, wide enough for the
// longest ("SIP User Authentication Password"); the fields take 20 digits.
constexpr int kGbLeftCaptionX = 0;
constexpr int kGbCaptionWidth = 200;
constexpr int kGbEditWidth = 165;
constexpr int kGbRightCaptionWidth = 225;
// The right captions start at 600 - 5 - 225 = 370, which is just where the left fields end (205 +
// 165). Widening either column without moving this value makes the two overlap.
constexpr int kGbRightEditX = 600;
const QColor kGbSelectedTab(236, 108, 0);
const QColor kGbOtherTab(28, 169, 54);

// Works on a copy of the label's palette and replaces the text role alone, so the label's other
// colours stay as they were.
void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Both ends count as valid: with 1025 and 65535, the values 1025 and 65535 pass while 1024 and
// 65536 are refused.
bool inRange(const QString &text, int low, int high)
{
    const int value = nvrpage::leadingInt(text);
    return value >= low && value <= high;
}

} // namespace

QSysCnfGB28181Setting::QSysCnfGB28181Setting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    setObjectName(QStringLiteral("QSysCnfGB28181Setting"));
    setWindowTitle(QStringLiteral("Form"));
    resize(471, 695);
    const auto label = [this](const char *name, const QString &text) { return NvrForm::rowLabel(this, name, text); };
    const auto edit = [this](const char *name, int maxLength, bool digits) {
        QLineEdit *e = NvrForm::lineEdit(this, name);
        e->setMaxLength(maxLength);
        // The validator is a child of its field and goes away with it. It keeps other characters
        // from being typed but still lets the field be emptied, so the save has to check lengths
        // and ranges itself.
        if (digits)
            e->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), e));
        return e;
    };
    const auto combo = [this](const char *name, const QStringList &items) { return NvrForm::combo(this, name, items); };
    m_labelEnable = label("m_labelEnable", tr("Enable"));
    m_EnableChkBox = new QCheckBox(this);
    m_EnableChkBox->setObjectName(QStringLiteral("m_EnableChkBox"));
    m_labelNetWork = label("m_labelNetWork", tr("Default NetWork"));
    m_cbxLanMode = combo("m_cbxLanMode", {tr("LAN1"), tr("LAN2")});
    m_labelProtoCol = label("m_labelProtoCol", tr("ProtoCol"));
    m_cbxProtoCol = combo("m_cbxProtoCol", {tr("UDP"), tr("TCP")});
    m_labelStreamType = label("m_labelStreamType", tr("Stream Type"));
    m_cbxStreamType = combo("m_cbxStreamType", {tr("Main stream"), tr("Substream")});
    // These rows depend on the device. They start hidden, and parseGB28181Config shows them when
    // the answer carries the value or, for the LAN choice, when the NVR is in multiple-IP mode.
    for (QWidget *w : std::initializer_list<QWidget *>{m_labelNetWork, m_cbxLanMode, m_labelProtoCol, m_cbxProtoCol,
                                                        m_labelStreamType, m_cbxStreamType})
        w->hide();
    m_labelLocalSipPort = label("m_labelLocalSipPort", tr("Local SIP port(1025-65535)"));
    m_lineEditSipPort = edit("m_lineEditSipPort", 5, true);
    m_labelSipSvrID = label("m_labelSipSvrID", tr("SIP Server ID"));
    m_lineEditSipSvrID = edit("m_lineEditSipSvrID", 20, true);
    m_labelSipSvrDomain = label("m_labelSipSvrDomain", tr("SIP Server Domain"));
    m_lineEditSipSvrDomain = edit("m_lineEditSipSvrDomain", 127, true);
    m_labelSipSvrIP = label("m_labelSipSvrIP", tr("SIP Server IP Address"));
    m_lineEditSipSvrIP = edit("m_lineEditSipSvrIP", 15, false);
    // The save checks the numbers: "999" stays as typed rather than becoming "99".
    m_lineEditSipSvrIP->setValidator(new AddressEntryValidator(m_lineEditSipSvrIP));
    m_labelSipSvrPort = label("m_labelSipSvrPort", tr("SIP Server Port(1-65535)"));
    m_lineEditSipSvrPort = edit("m_lineEditSipSvrPort", 5, true);
    m_labelSipAuthID = label("m_labelSipAuthID", tr("SIP User Authentication ID"));
    m_lineEditAuthID = edit("m_lineEditAuthID", 20, true);
    m_labelSipAuthPass = label("m_labelSipAuthPass", tr("SIP User Authentication Password"));
    m_lineEditAuthPass = edit("m_lineEditAuthPass", 31, false);
    m_lineEditAuthPass->setEchoMode(QLineEdit::Password);
    m_labelRegExpDate = label("m_labelRegExpDate", tr("Regist Expires Date(100-100000)"));
    m_lineEditRegExpDate = edit("m_lineEditRegExpDate", 6, true);
    m_labelHeartbeatCycle = label("m_labelHeartbeatCycle", tr("Heart beating cycle(5-3600)"));
    m_lineEditHbCycle = edit("m_lineEditHbCycle", 4, true);
    m_labelMaxTimes = label("m_labelMaxTimes", tr("Max hearbeat timeout times(3-255)"));
    m_lineEditHbTimes = edit("m_lineEditHbTimes", 3, true);
    m_labelVideoChannel = label("m_labelVideoChannel", tr("Video  channel"));
    m_labelVideoChannel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelAlarmInput = label("m_labelAlarmInput", tr("Alarm  input"));
    m_labelAlarmInput->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelAlarmInput->hide();

    const auto table = [this](const char *name, const QStringList &headers, bool boldHeader) {
        auto *t = new QTableWidget(0, 4, this);
        t->setObjectName(QLatin1String(name));
        t->setHorizontalHeaderLabels(headers);
        t->horizontalHeader()->setDefaultSectionSize(120);
        t->verticalHeader()->setDefaultSectionSize(25);
        t->verticalHeader()->hide();
        t->setShowGrid(true);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Cells can't be typed into. An ID changes through the edit dialog and updateSipId, which
        // keeps the cell and the vector entry behind it equal.
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setStyleSheet(QStringLiteral("selection-background-color:lightblue;"));
        // The report column stays out of sight until fillTable gets a report string. Its hidden
        // flag is also what layoutUi and the save look at to learn whether the device has reports.
        t->setColumnHidden(3, true);
        if (boldHeader) {
            QFont font = t->horizontalHeader()->font();
            font.setWeight(75);
            t->horizontalHeader()->setFont(font);
        }
        return t;
    };
    m_TableWidgetChn = table("m_TableWidgetChn",
                             {tr("Channel"), tr("Video channel SIP ID"), tr("Edit"), tr("Channel report")}, true);
    m_TableWidgetInput = table("m_TableWidgetInput", {tr("Alarm input channel"), tr("Alarm input SIP ID"), tr("Edit"),
                                                      tr("Channel report")},
                               false);
    m_TableWidgetInput->hide();
    m_SplitLine = NvrForm::label(this, "m_SplitLine", QString());
    styleSeparator(m_SplitLine);
    m_lblTextInfo = NvrForm::label(this, "m_lblTextInfo", QString());
    m_btnSave = NvrForm::button(this, "m_btnSave", tr("Apply"));

    m_videoChnDlg = new GB28181EditVideoChnDlg(this);
    m_videoChnDlg->hide();
    m_videoInputDlg = new GB28181EditVideoInputDlg(this);
    m_videoInputDlg->hide();

    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfGB28181Setting::onSaveBtnClicked);
    // The clicked signal comes from the user and not from setChecked, so code that sets the box
    // has to call setInputEnabled itself, as parseGB28181Config does.
    connect(m_EnableChkBox, &QCheckBox::clicked, this, &QSysCnfGB28181Setting::onChkBoxEnableClicked);
    m_labelVideoChannel->installEventFilter(this);
    m_labelAlarmInput->installEventFilter(this);
    switchTable(0);
    // Comes after the rows were hidden and the dialogs created, since the layout reads the hidden
    // flags and passes the call on to the video channel dialog.
    layoutUi();
}

QSysCnfGB28181Setting::~QSysCnfGB28181Setting()
{
    // Deleting a QObject also takes it off its parent's list of children, so the clean-up in the
    // base destructor can't delete a dialog a second time.
    delete m_videoChnDlg;
    delete m_videoInputDlg;
}

// The form is emptied before the request goes out, so values read earlier don't stand there as if
// they were the new answer while it is awaited.
void QSysCnfGB28181Setting::requestData(DRV_DEV_INFO *)
{
    clearPage();
    getConfig(kGbGet);
}

void QSysCnfGB28181Setting::pageShown(DRV_DEV_INFO *device, int)
{
    bindDevice(device);
}

// No device counts as one without multiple IPs, which keeps the LAN choice hidden at the next
// answer.
void QSysCnfGB28181Setting::deviceBound(DRV_DEV_INFO *device)
{
    setMultipleIp(device && device->multipleIp);
}

QVector<int> QSysCnfGB28181Setting::answerCommands() const
{
    return {kGbGet};
}

// The command number is ignored because answerCommands lists just one. The layout has to follow
// the parsing, as the answer may show or hide rows and the report column, and the positions and
// column widths depend on those.
void QSysCnfGB28181Setting::onAnswer(int, const char *text)
{
    parseGB28181Config(text);
    layoutUi();
}

void QSysCnfGB28181Setting::clearPage()
{
    m_EnableChkBox->setChecked(false);
    for (QLineEdit *e : {m_lineEditSipPort, m_lineEditSipSvrID, m_lineEditSipSvrDomain, m_lineEditSipSvrIP,
                         m_lineEditSipSvrPort, m_lineEditAuthID, m_lineEditAuthPass, m_lineEditRegExpDate,
                         m_lineEditHbCycle, m_lineEditHbTimes})
        e->clear();
    m_TableWidgetChn->clearContents();
    m_TableWidgetInput->clearContents();
    m_labelAlarmInput->hide();
}

void QSysCnfGB28181Setting::bindDevice(DRV_DEV_INFO *device)
{
    if (!device)
        return;
    // A negative count becomes 0, as it sizes the vector on the next line. That vector is made
    // here and not on an answer: fillTable writes into it by index and relies on it having
    // m_chnCount entries.
    m_chnCount = qMax(0, device->channelCount);
    m_chnSipIds = QVector<GB28181_SIPID_INFO>(m_chnCount);
    m_alarmInputSupported = device->gb28181AlarmInput != 0;
    // Alarm inputs of an earlier NVR must never be saved to this one.
    m_alarmInputCount = 0;
    m_alarmInputSipIds.clear();
    m_TableWidgetInput->setRowCount(0);
}

// A QLabel has no clicked signal, so the two captions become tabs by way of the event filter
// installed in the constructor. Any mouse button switches the table. The event is still handed to
// the base class, so the label gets its press as usual.
bool QSysCnfGB28181Setting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_labelVideoChannel)
            switchTable(0);
        else if (watched == m_labelAlarmInput)
            switchTable(1);
    }
    return QWidget::eventFilter(watched, event);
}

// Table 0 holds the video channels and table 1 the alarm inputs. Asking for the one already shown,
// or for another number, changes nothing. m_curTable is set last and must keep matching what is
// visible, or the early return would skip a switch that is needed.
void QSysCnfGB28181Setting::switchTable(int which)
{
    if (which == m_curTable || (which != 0 && which != 1))
        return;
    setTextColour(m_labelVideoChannel, which == 0 ? kGbSelectedTab : kGbOtherTab);
    setTextColour(m_labelAlarmInput, which == 1 ? kGbSelectedTab : kGbOtherTab);
    m_TableWidgetChn->setVisible(which == 0);
    m_TableWidgetInput->setVisible(which == 1);
    m_curTable = which;
}

// The Enable box is not in this list, since disabling it would leave no way to switch the inputs
// on again. Disabling a table also disables the edit buttons and report boxes inside its cells.
void QSysCnfGB28181Setting::setInputEnabled(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_cbxProtoCol, m_cbxStreamType, m_lineEditSipPort, m_lineEditSipSvrID, m_lineEditSipSvrDomain,
             m_lineEditSipSvrIP, m_lineEditSipSvrPort, m_lineEditAuthID, m_lineEditAuthPass, m_lineEditRegExpDate,
             m_lineEditHbCycle, m_lineEditHbTimes, m_TableWidgetChn, m_TableWidgetInput})
        w->setEnabled(on);
}

void QSysCnfGB28181Setting::onChkBoxEnableClicked()
{
    if (m_EnableChkBox->checkState() == Qt::Checked)
        setInputEnabled(true);
    else if (m_EnableChkBox->checkState() == Qt::Unchecked)
        setInputEnabled(false);
}

// ---------------------------------------------------------------- answer

void QSysCnfGB28181Setting::fillTable(QTableWidget *table, QVector<GB28181_SIPID_INFO> &list, int count,
                                      const QString &report, const QString &pattern, const QDomElement &element,
                                      bool alarms)
{
    // Rebuilds a table and its list together from one element's attributes. The list must already
    // hold at least count entries. With the pattern "ch%1_SipDeviceID", entry 3 is read from
    // "ch3_SipDeviceID" and stored at index 2. An empty report string hides the fourth column.
    table->setColumnHidden(3, report.isEmpty());
    table->clearContents();
    table->setRowCount(0);
    for (int n = 1; n <= count; ++n) {
        GB28181_SIPID_INFO &entry = list[n - 1];
        // The entry is reset first so that nothing from an earlier answer remains in it. Its
        // channel number, counted from 1, is what updateSipId compares and what the save builds
        // the attribute name from.
        entry = GB28181_SIPID_INFO();
        entry.channel = n;
        nvrpage::copyField(entry.sipId, sizeof(entry.sipId), element.attribute(pattern.arg(n)).toUtf8());
        const int row = table->rowCount();
        table->insertRow(row);
        for (int column = 0; column < 2; ++column) {
            // The ID is shown from the stored bytes rather than from the attribute, so the cell
            // matches what would be saved.
            auto *item = new QTableWidgetItem(column == 0 ? QString::number(n) : QString::fromUtf8(entry.sipId));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
        auto *edit = new QPushButton(table);
        edit->setFixedSize(25, 25);
        setButtonSkin(edit, SkinPtz, QStringLiteral("ptz_presetEdit.png"), QStringLiteral("ptz_presetEditA.png"),
                      QStringLiteral("ptz_presetEditA.png"));
        // The button carries no row number. The slot finds it through sender(), and the flag only
        // picks which table and list that slot works on.
        connect(edit, &QPushButton::clicked, this,
                alarms ? &QSysCnfGB28181Setting::onVideoInputSipIDEditClicked
                       : &QSysCnfGB28181Setting::onVideoChnSipIDEditClicked);
        table->setCellWidget(row, 2, edit);
        // Character n of the report belongs to row n, both from 0. With "101" and four channels,
        // rows 0 and 2 are ticked, row 1 is not, and row 3 gets no box at all; reportText turns
        // that back into "1010".
        if (!report.isEmpty() && row < report.size()) {
            auto *box = new QCheckBox(table);
            box->setFixedSize(25, 25);
            box->setChecked(report.at(row) == QLatin1Char('1'));
            table->setCellWidget(row, 3, box);
        }
    }
}

void QSysCnfGB28181Setting::parseGB28181Config(const char *xml)
{
    if (!xml)
        return;
    // The selector is set before the XML is read, so it follows the device's mode even when the
    // text turns out not to parse.
    const bool lanSelector = m_multipleIp && m_lanMode;
    m_labelNetWork->setVisible(lanSelector);
    m_cbxLanMode->setVisible(lanSelector);
    switchTable(0);
    QDomDocument doc;
    // The answer may hold two elements side by side, and an XML document allows a single root,
    // hence the wrapper element. Text that doesn't parse ends here, before markAnswered, and
    // leaves the fields untouched.
    if (!doc.setContent(QStringLiteral("<MESSAGE_BODY>") + QString::fromUtf8(xml) + QStringLiteral("</MESSAGE_BODY>")))
        return;
    markAnswered();
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const auto text = [&e](const char *name) { return e.attribute(QLatin1String(name)); };
        if (e.tagName() == QLatin1String("GB28181Config")) {
            const bool on = nvrpage::leadingInt(text("Enable")) != 0;
            m_EnableChkBox->setChecked(on);
            setInputEnabled(on);
            if (lanSelector)
                m_cbxLanMode->setCurrentIndex(nvrpage::leadingInt(text("DefaultLanIndex")) > 0 ? 1 : 0);
            for (const auto &row : {std::make_tuple("ProtoCol", m_labelProtoCol, m_cbxProtoCol),
                                    std::make_tuple("StreamType", m_labelStreamType, m_cbxStreamType)}) {
                const QString value = text(std::get<0>(row));
                // An attribute that is absent or empty hides its row. The save skips hidden rows,
                // so a device that didn't send the value isn't sent one either.
                std::get<1>(row)->setVisible(!value.isEmpty());
                std::get<2>(row)->setVisible(!value.isEmpty());
                if (!value.isEmpty())
                    std::get<2>(row)->setCurrentIndex(qBound(0, nvrpage::leadingInt(value), 1));
            }
            m_lineEditSipPort->setText(text("LocalPort"));
            m_lineEditSipSvrID->setText(text("SipServerID"));
            m_lineEditSipSvrDomain->setText(text("SipServerDomain"));
            m_lineEditSipSvrIP->setText(text("SipServerIP"));
            m_lineEditSipSvrPort->setText(text("SipServerPort"));
            m_lineEditAuthID->setText(text("SipUserID"));
            m_lineEditAuthPass->setText(text("SipUserPassword"));
            m_lineEditRegExpDate->setText(text("SipRegExpires"));
            m_lineEditHbCycle->setText(text("SipHeartBeatCycle"));
            m_lineEditHbTimes->setText(text("SipHeartBeatTimeOutNum"));
            // The bound device decides the number of rows, not the answer. IDs in the answer
            // beyond that number are ignored, and a missing one gives a row with an empty ID.
            if (m_chnCount > 0)
                fillTable(m_TableWidgetChn, m_chnSipIds, m_chnCount, text("ch_SipDeviceReport"),
                          QStringLiteral("ch%1_SipDeviceID"), e, false);
        } else if (e.tagName() == QLatin1String("AlarmInputID") && m_alarmInputSupported) {
            m_labelAlarmInput->show();
            // A device's count is small; a corrupt one must not build a huge table.
            m_alarmInputCount = qBound(0, nvrpage::leadingInt(text("AlarmInputIDNum")), 1024);
            m_TableWidgetInput->clearContents();
            m_TableWidgetInput->setRowCount(0);
            if (m_alarmInputCount > 0) {
                // Unlike the channel list, this one gets its size from the answer. It has to be
                // resized before fillTable, which writes to it by index.
                m_alarmInputSipIds = QVector<GB28181_SIPID_INFO>(m_alarmInputCount);
                fillTable(m_TableWidgetInput, m_alarmInputSipIds, m_alarmInputCount, text("AlarmIn_SipDeviceReport"),
                          QStringLiteral("AlarmIn_%1"), e, true);
            } else {
                m_alarmInputSipIds.clear();
            }
        }
    }
}

// ---------------------------------------------------------------- SIP IDs

void QSysCnfGB28181Setting::openSipIdDialog(QTableWidget *table, const QVector<GB28181_SIPID_INFO> &list, int count,
                                            bool alarms)
{
    // Relies on sender(), so it works only while one of the edit slots is handling a click; called
    // from elsewhere it finds no button and returns.
    GB28181EditSipIdDlg *dialog = alarms ? static_cast<GB28181EditSipIdDlg *>(m_videoInputDlg)
                                         : static_cast<GB28181EditSipIdDlg *>(m_videoChnDlg);
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!dialog || !button)
        return;
    // setCellWidget makes the button a child of the table's viewport, so its geometry is in the
    // coordinates indexAt expects. The comparison that follows confirms that the cell found really
    // holds this button before its row is used.
    const QModelIndex cell = table->indexAt(button->geometry().topLeft());
    if (!cell.isValid() || table->cellWidget(cell.row(), 2) != button)
        return;
    const QTableWidgetItem *number = table->item(cell.row(), 0);
    if (!number)
        return;
    // The number shown in the first column counts from 1, so it is checked against the count and
    // the list before channel - 1 is used as an index.
    const int channel = number->text().toInt();
    if (channel < 1 || channel > count || channel > list.size())
        return;
    dialog->setEntry(&list.at(channel - 1), cell.row(), channel);
    dialog->show();
}

void QSysCnfGB28181Setting::onVideoChnSipIDEditClicked()
{
    openSipIdDialog(m_TableWidgetChn, m_chnSipIds, m_chnCount, false);
}

void QSysCnfGB28181Setting::onVideoInputSipIDEditClicked()
{
    openSipIdDialog(m_TableWidgetInput, m_alarmInputSipIds, m_alarmInputCount, true);
}

// Returns 0 when the ID was stored, 1 when another entry in the same list already has it, and 2
// when the row and channel don't fit the table. The last can happen if the table was rebuilt for a
// new answer while the dialog was open.
int QSysCnfGB28181Setting::updateSipId(QTableWidget *table, QVector<GB28181_SIPID_INFO> &list, int count, int row,
                                       int channel, const QString &sipId)
{
    if (channel < 1 || channel > count || channel > list.size() || row < 0 || row >= table->rowCount()
        || !table->item(row, 0) || table->item(row, 0)->text() != QString::number(channel))
        return 2;
    const QByteArray bytes = sipId.toUtf8();
    for (const GB28181_SIPID_INFO &entry : qAsConst(list)) {
        // The entry being edited is passed over, so confirming an unchanged ID is no duplicate.
        // Empty IDs are compared like the rest: clearing one while another is empty gives 1.
        if (entry.channel != channel && QByteArray(entry.sipId) == bytes)
            return 1;
    }
    nvrpage::copyField(list[channel - 1].sipId, sizeof(GB28181_SIPID_INFO::sipId), bytes);
    if (QTableWidgetItem *item = table->item(row, 1))
        item->setText(sipId);
    return 0;
}

int QSysCnfGB28181Setting::updateChannelSipId(int row, int channel, const QString &sipId)
{
    return updateSipId(m_TableWidgetChn, m_chnSipIds, m_chnCount, row, channel, sipId);
}

int QSysCnfGB28181Setting::updateAlarmInputSipId(int row, int channel, const QString &sipId)
{
    return updateSipId(m_TableWidgetInput, m_alarmInputSipIds, m_alarmInputCount, row, channel, sipId);
}

// ---------------------------------------------------------------- layout and save

void QSysCnfGB28181Setting::layoutUi()
{
    // Places everything by fixed coordinates, so it has to run again after a row or the report
    // column is shown or hidden.
    m_labelEnable->setGeometry(kGbLeftCaptionX, 10, kGbCaptionWidth, 22);
    m_EnableChkBox->setGeometry(205, 10, 30, 22);
    m_labelNetWork->setGeometry(250, 10, 100, 22);
    m_cbxLanMode->setGeometry(365, 10, 80, 22);
    int a = 10;
    // isHidden tells whether the widget itself was hidden. isVisible would also be false while the
    // page is not on screen, and the row would then be left out of the layout.
    if (!m_labelProtoCol->isHidden() && !m_cbxProtoCol->isHidden()) {
        m_labelProtoCol->setGeometry(kGbLeftCaptionX, 42, kGbCaptionWidth, 22);
        m_cbxProtoCol->setGeometry(205, 42, kGbEditWidth, 20);
        a = 42;
    }
    const std::pair<QLabel *, QWidget *> left[] = {{m_labelLocalSipPort, m_lineEditSipPort},
                                                   {m_labelSipSvrID, m_lineEditSipSvrID},
                                                   {m_labelSipSvrDomain, m_lineEditSipSvrDomain},
                                                   {m_labelSipSvrIP, m_lineEditSipSvrIP},
                                                   {m_labelSipSvrPort, m_lineEditSipSvrPort}};
    for (int i = 0; i < 5; ++i) {
        // a is the y of the line above the five rows. Without the protocol row it is 10, giving 42
        // to 170; with it, 42, giving 74 to 202.
        left[i].first->setGeometry(kGbLeftCaptionX, a + 32 * (i + 1), kGbCaptionWidth, 22);
        left[i].second->setGeometry(205, a + 32 * (i + 1), kGbEditWidth, 20);
    }
    int b = 42;
    if (!m_labelStreamType->isHidden() && !m_cbxStreamType->isHidden()) {
        m_labelStreamType->setGeometry(kGbRightEditX - 5 - kGbRightCaptionWidth, 42, kGbRightCaptionWidth, 22);
        m_cbxStreamType->setGeometry(kGbRightEditX, 42, kGbEditWidth, 20);
        b = 74;
    }
    const std::pair<QLabel *, QWidget *> right[] = {{m_labelSipAuthID, m_lineEditAuthID},
                                                    {m_labelSipAuthPass, m_lineEditAuthPass},
                                                    {m_labelRegExpDate, m_lineEditRegExpDate},
                                                    {m_labelHeartbeatCycle, m_lineEditHbCycle},
                                                    {m_labelMaxTimes, m_lineEditHbTimes}};
    for (int i = 0; i < 5; ++i) {
        // b is the y of the first of these rows, and everything below hangs on it. At 42 the rows
        // run from 42 to 170, the tabs stand at 202 and the tables at 234; a visible stream type
        // row moves them all down by 32.
        right[i].first->setGeometry(kGbRightEditX - 5 - kGbRightCaptionWidth, b + 32 * i, kGbRightCaptionWidth, 22);
        right[i].second->setGeometry(kGbRightEditX, b + 32 * i, kGbEditWidth, 20);
    }
    m_labelVideoChannel->setGeometry(40, b + 160, 100, 22);
    m_labelAlarmInput->setGeometry(155, b + 160, 100, 22);
    // Read back from a field placed in the loop above, so the tables end about level with the
    // right column: 600 + 165 - 1 - 40 = 724.
    const int w = m_lineEditHbTimes->geometry().right() - 40;
    for (QTableWidget *t : {m_TableWidgetChn, m_TableWidgetInput}) {
        t->setGeometry(40, b + 192, w, 160);
        const bool report = !t->isColumnHidden(3);
        // The shares add up to 48 of 50, or 58 of 60 with the report column, which leaves a little
        // room at the right edge. For a width of 724 without reports, the integer division gives
        // 173, 405 and 115.
        const int parts = report ? 60 : 50;
        t->setColumnWidth(0, w * 12 / parts);
        t->setColumnWidth(1, w * 28 / parts);
        t->setColumnWidth(2, w * 8 / parts);
        if (report)
            t->setColumnWidth(3, w * 10 / parts);
    }
    m_SplitLine->setGeometry(50, b + 362, 600, 1);
    m_lblTextInfo->setGeometry(50, b + 370, 400, 23);
    m_btnSave->setGeometry(kGbRightEditX, b + 370, 75, 23);
    if (m_videoChnDlg)
        m_videoChnDlg->relayout();
}

QByteArray QSysCnfGB28181Setting::reportText(QTableWidget *table)
{
    QByteArray out;
    for (int row = 0; row < table->rowCount(); ++row) {
        // A row without a box counts as '0', so the text has one character per row and its
        // positions keep matching the channels.
        const auto *box = qobject_cast<QCheckBox *>(table->cellWidget(row, 3));
        out += box && box->isChecked() ? '1' : '0';
    }
    return out;
}

void QSysCnfGB28181Setting::onSaveBtnClicked()
{
    if (!deviceToSave())
        return;
    const QRegExp ipv4{QString::fromLatin1(kIpv4Pattern)};
    const auto allIds = [](const QVector<GB28181_SIPID_INFO> &list) {
        // An empty list passes, so a device with no channels can still be saved. The stored IDs
        // are measured here, not the text in the cells.
        return std::all_of(list.begin(), list.end(),
                           [](const GB28181_SIPID_INFO &e) { return qstrlen(e.sipId) == kGbSipIdBytes; });
    };
    const std::pair<bool, QString> checks[] = {
        {inRange(m_lineEditSipPort->text(), 1025, 65535), tr("Please enter a valid:Local SIP port")},
        {m_lineEditSipSvrID->text().size() == 20, tr("Please enter a valid:SIP Server ID")},
        {!m_lineEditSipSvrDomain->text().isEmpty(), tr("Please enter a valid:SIP Server Domain")},
        {ipv4.exactMatch(m_lineEditSipSvrIP->text()), tr("Please enter a valid:SIP Server IP Address")},
        {inRange(m_lineEditSipSvrPort->text(), 1, 65535), tr("Please enter a valid:SIP Server port")},
        {m_lineEditAuthID->text().size() == 20, tr("Please enter a valid:SIP User Auth ID")},
        {!m_lineEditAuthPass->text().isEmpty(), tr("Please enter a valid:SIP User Auth Password")},
        {inRange(m_lineEditRegExpDate->text(), 100, 100000), tr("Please enter a valid:Regist Expires Date")},
        {inRange(m_lineEditHbCycle->text(), 5, 3600), tr("Please enter a valid:Heart beating cycle")},
        {inRange(m_lineEditHbTimes->text(), 3, 255), tr("Please enter a valid:Max heartbeat timeout times")},
        {allIds(m_chnSipIds), tr("Please enter a valid:Video channel SIP ID")},
        {!m_alarmInputSupported || allIds(m_alarmInputSipIds), tr("Please enter a valid:Alarm input SIP ID")},
    };
    // The conditions were all worked out when the array was built, whether or not Enable is
    // ticked. Only the first failure is shown, so the order of the array decides which message
    // appears, and nothing is sent.
    for (const auto &check : checks) {
        if (!check.first) {
            m_lblTextInfo->setText(check.second);
            return;
        }
    }
    NvrText::Builder config("GB28181Config");
    config.add("Enable", m_EnableChkBox->checkState() == Qt::Checked ? 1 : 0);
    if (!m_cbxProtoCol->isHidden())
        config.add("ProtoCol", m_cbxProtoCol->currentIndex());
    if (!m_cbxStreamType->isHidden())
        config.add("StreamType", m_cbxStreamType->currentIndex());
    // Sent even when there is no LAN choice, and then as 0, whatever entry the hidden box has
    // selected.
    config.add("DefaultLanIndex", m_multipleIp && m_lanMode && m_cbxLanMode->currentIndex() > 0 ? 1 : 0)
        .add("LocalPort", m_lineEditSipPort->text())
        .add("SipServerID", m_lineEditSipSvrID->text())
        .add("SipServerDomain", m_lineEditSipSvrDomain->text())
        .add("SipServerIP", m_lineEditSipSvrIP->text())
        .add("SipServerPort", m_lineEditSipSvrPort->text())
        .add("SipUserID", m_lineEditAuthID->text())
        .add("SipUserPassword", m_lineEditAuthPass->text())
        .add("SipRegExpires", m_lineEditRegExpDate->text())
        .add("SipHeartBeatCycle", m_lineEditHbCycle->text())
        .add("SipHeartBeatTimeOutNum", m_lineEditHbTimes->text());
    // The names must come out as fillTable reads them: channel 1 is written as "ch1_SipDeviceID".
    for (const GB28181_SIPID_INFO &e : qAsConst(m_chnSipIds))
        config.add(QByteArray("ch" + QByteArray::number(e.channel) + "_SipDeviceID").constData(),
                   QString::fromUtf8(e.sipId));
    if (!m_TableWidgetChn->isColumnHidden(3))
        config.add("ch_SipDeviceReport", QString::fromLatin1(reportText(m_TableWidgetChn)));
    QByteArray text = config.closed();
    // A device that supports alarm inputs gets this second element even with none listed, with a
    // count of 0. The count and the list are set together while parsing, so the number sent agrees
    // with the entries that follow.
    if (m_alarmInputSupported) {
        // The device's form: a blank after the element name.
        NvrText::Builder alarms("AlarmInputID ");
        alarms.add("AlarmInputIDNum", m_alarmInputCount);
        for (const GB28181_SIPID_INFO &e : qAsConst(m_alarmInputSipIds))
            alarms.add(QByteArray("AlarmIn_" + QByteArray::number(e.channel)).constData(), QString::fromUtf8(e.sipId));
        if (!m_TableWidgetInput->isColumnHidden(3))
            alarms.add("AlarmIn_SipDeviceReport", QString::fromLatin1(reportText(m_TableWidgetInput)));
        text += "\r\n" + alarms.closed();
    }
    const int64_t result = setConfig(kGbSet, text);
    showResult(result);
    // A refusal left from an earlier attempt is wiped only once the settings were sent without an
    // error.
    if (result >= 0)
        m_lblTextInfo->clear();
}
