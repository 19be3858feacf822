/*
 * Edits the camera's scheduled maintenance: on or off, the day and the time. getRemoteConfigCmd
 * requests the settings; onRefreshUI builds the form on its first call and fills it from an answer
 * that has all three attributes. The enable list governs the day and time controls through
 * onClickedComboBoxChangeAuth, which runs both on a user's change and directly from onRefreshUI.
 * Save writes the same three attributes back.
 */
#include "sy_timemaintain_widget.h"

#include "answerdocument.h"
#include "asciitime.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimeEdit>

namespace {
constexpr int kMaintainGet = 206;
constexpr int kMaintainSet = 228;
// Used for display, for reading the answer and for sending, so the three always agree. Reading
// with hh, mm and ss needs two digits in each part, which normalizeTime provides.
const char *const kMaintainTimeFormat = "hh:mm:ss";
} // namespace

SY_TimeMaintain_Widget::SY_TimeMaintain_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

SY_TimeMaintain_Widget::~SY_TimeMaintain_Widget() = default;

void SY_TimeMaintain_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kMaintainGet);
}

void SY_TimeMaintain_Widget::initUI()
{
    QGroupBox *group = pagekit::makeRoomyGroup(tr("Regular maintenance"), this, 550, 300);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 0);
    grid->setAlignment(Qt::AlignTop);
    m_comboEnable = makeCombo(group, {tr("Disable"), tr("Enable")}, 200);
    m_comboEnable->setObjectName(QStringLiteral("m_comboEnable"));
    // The list index is itself the value exchanged with the camera: 0 is Monday, 6 is Sunday and 7
    // is Everyday. Reordering the entries would change what is sent.
    m_comboDay = makeCombo(group, {tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                                   tr("Saturday"), tr("Sunday"), tr("Everyday")}, 200);
    m_comboDay->setObjectName(QStringLiteral("m_comboDay"));
    // The current time is only a starting value; it stays if the answer holds no valid time.
    m_time = new QTimeEdit(QTime::currentTime(), group);
    m_time->setObjectName(QStringLiteral("m_time"));
    m_time->setDisplayFormat(QLatin1String(kMaintainTimeFormat));
    m_time->setFixedWidth(200);
    grid->addWidget(new QLabel(tr("Regular maintenance"), group), 0, 0);
    grid->addWidget(m_comboEnable, 0, 1);
    grid->addWidget(new QLabel(tr("Maintenance Date"), group), 1, 0);
    grid->addWidget(m_comboDay, 1, 1);
    grid->addWidget(new QLabel(tr("Maintenance Time"), group), 2, 0);
    grid->addWidget(m_time, 2, 1);
    connect(m_comboEnable, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SY_TimeMaintain_Widget::onClickedComboBoxChangeAuth);

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &SY_TimeMaintain_Widget::onSaveBtnClicked);
    makePageColumn(this, {group, makeButtonStrip(this, {nullptr, nullptr, save})});
}

QString SY_TimeMaintain_Widget::normalizeTime(const QString &text)
{
    if (text.count(QLatin1Char(':')) < 2)
        return text;
    const int first = text.indexOf(QLatin1Char(':'));
    const int second = text.indexOf(QLatin1Char(':'), first + 1);
    // Cuts at the first two colons. For "23:5:9" they are at 2 and 4, which gives "23", "5" and
    // "9"; the last part takes everything after the second colon.
    const QString parts[3] = {text.left(first), text.mid(first + 1, second - first - 1), text.mid(second + 1)};
    QStringList out;
    // Pads each number with zeros to two digits, so the example ends as "23:05:09". Longer numbers
    // are not cut; QTime rejects them afterwards.
    for (const QString &part : parts)
        out << QStringLiteral("%1").arg(answerdocument::decimal(part), 2, 10, QLatin1Char('0'));
    return out.join(QLatin1Char(':'));
}

void SY_TimeMaintain_Widget::onRefreshUI(const char *text, int command)
{
    if (!m_uiBuilt) {
        initUI();
        m_uiBuilt = true;
    }
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "MaintainConfig", &doc);
    // All three attributes must be present; a partial answer changes nothing in the form.
    if (root.isNull() || command != kMaintainGet || !answerdocument::hasAll(root, {"Enable", "Day", "Time"}))
        return;
    const bool on = answerdocument::decimal(root.attribute(QStringLiteral("Enable"))) != 0;
    m_comboEnable->setCurrentIndex(on ? 1 : 0);
    // Called directly because setCurrentIndex emits nothing when the index stays the same. With
    // the list already at Disable, a disabled answer would otherwise leave day and time editable.
    onClickedComboBoxChangeAuth(on ? 1 : 0);
    const int day = answerdocument::decimal(root.attribute(QStringLiteral("Day")));
    // A day outside 0 to 7 clears the selection instead of showing a wrong day.
    m_comboDay->setCurrentIndex(day >= 0 && day < m_comboDay->count() ? day : -1);
    const QTime time =
        QTime::fromString(normalizeTime(root.attribute(QStringLiteral("Time"))), QLatin1String(kMaintainTimeFormat));
    // An unreadable time leaves the editor's present value in place.
    if (time.isValid())
        m_time->setTime(time);
}

void SY_TimeMaintain_Widget::onClickedComboBoxChangeAuth(int nIndex)
{
    const bool on = nIndex != 0;
    {
        // Keeps currentIndexChanged from calling this same slot again when the index is set here.
        // The extra scope ends the block before the other controls are changed.
        const QSignalBlocker block(m_comboEnable);
        m_comboEnable->setCurrentIndex(on ? 1 : 0);
    }
    m_comboDay->setEnabled(on);
    m_time->setEnabled(on);
}

void SY_TimeMaintain_Widget::onSaveBtnClicked()
{
    if (!m_uiBuilt)
        return;
    qDebug("wbn TimeMaintain onSaveBtnClicked 0000");
    ConfigTextBuilder text("MaintainConfig", ConfigTextBuilder::CRLF);
    // The two list indexes go out as they are, matching the way onRefreshUI reads them.
    text.add("Enable", m_comboEnable->currentIndex())
        .add("Day", m_comboDay->currentIndex())
        .add("Time", asciitime::text(m_time->time(), QLatin1String(kMaintainTimeFormat)));
    qDebug().noquote() << "wbn TimeMaintain loginId =" << m_loginHandle << " req = " << QString::fromUtf8(text.text());
    saveConfig(kMaintainSet, text.text());
}
