/*
 * Shows and saves the fill light settings and, for devices with IoT light control, a second group
 * with a switch, sensitivities and times. Two refresh slots fill the page; whichever runs first
 * builds the whole form from the capability record, and each fills only its own group. Device
 * values are also kept in m_sent, through which lightText and iotText build the requests. The
 * Default button just changes controls and, for IoT, marks the defaults as pending. A save sends
 * the light settings, then the IoT ones where present, and reports one result.
 */
#include "md_filllight_widget.h"

#include "asciitime.h"
#include "mediapagekit.h"
#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

constexpr int kLightConfig = 1300;
constexpr int kSaveLight = 1301;
constexpr int kIotLightConfig = 1520;
constexpr int kSaveIotLight = 1521;
constexpr int kLightWidth = 200;
// Indexed by the light mode number 0 to 2, which each item of the type box also carries as data,
// because the device may offer only some modes.
const char *const kLightTypes[] = {QT_TRANSLATE_NOOP("MD_FillLight_Widget", "Intelligent dougle light"),
                                   QT_TRANSLATE_NOOP("MD_FillLight_Widget", "infrared mode"),
                                   QT_TRANSLATE_NOOP("MD_FillLight_Widget", "White light mode")};

QByteArray lightAttribute(const char *name, const QString &value)
{
    return QByteArray(name) + "=\"" + value.toLatin1() + '"';
}

// Hands the grid back without attaching it to the group, because the callers differ: initUI sets
// it as the group's layout, initIotLightUI nests it inside others.
QGroupBox *lightFormGroup(QWidget *page, const QString &title, QGridLayout **grid)
{
    QGroupBox *group = makeGreenGroup(title, page);
    group->setMinimumSize(550, 120);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    *grid = new QGridLayout;
    (*grid)->setContentsMargins(10, 0, 0, 0);
    (*grid)->setSpacing(10);
    return group;
}

} // namespace

MD_FillLight_Widget::MD_FillLight_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

// The device information has to be in place before this call, as the IoT request is left out when
// it is missing.
void MD_FillLight_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kLightConfig);
    if (deviceInfo() && deviceInfo()->iot_light_control)
        requestConfigEx(kIotLightConfig);
}

// Pairs a slider with a read-only number field. Both get the start value here because the caller
// connects valueChanged only afterwards. The returned box, not the slider, is the control of the
// row, so showing or hiding goes through the slider's parent.
QWidget *MD_FillLight_Widget::sliderBox(QWidget *parent, QSlider **slider, QLineEdit **edit, int maximum, int value)
{
    auto *box = new QWidget(parent);
    box->setFixedSize(kLightWidth, 20);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    *slider = new QSlider(Qt::Horizontal, box);
    (*slider)->setRange(0, maximum);
    *edit = new QLineEdit(box);
    (*edit)->setReadOnly(true);
    layout->addWidget(*slider, 8);
    layout->addWidget(*edit, 1);
    (*slider)->setValue(value);
    (*edit)->setText(QString::number(value));
    return box;
}

// The label is found through the rowLabel property that the init methods set on the control;
// without it only the control itself changes.
void MD_FillLight_Widget::setRow(QWidget *control, bool shown)
{
    control->setVisible(shown);
    if (QWidget *label = control->property("rowLabel").value<QWidget *>())
        label->setVisible(shown);
}

bool MD_FillLight_Widget::isRowShown(const QWidget *control) const
{
    // isVisibleTo asks whether the control would show if the page were shown, so the answer holds
    // while the page itself is hidden.
    return control && control->isVisibleTo(const_cast<MD_FillLight_Widget *>(this));
}

void MD_FillLight_Widget::initUI()
{
    const DeviceCapability *cap = deviceInfo();
    const bool doublePwm = cap && cap->LightBoard_DoublePWM_IPC;
    const bool singlePwm = cap && cap->LightBoard_SinglePWM_IPC;
    const bool lightCtrl = cap && cap->LightBoard_LightCtrl_IPC;
    const bool iot = cap && cap->iot_light_control;

    QGridLayout *grid = nullptr;
    m_lightGroup = lightFormGroup(this, tr("FillLight Set"), &grid);
    m_type = new QComboBox(m_lightGroup);
    m_type->setFixedWidth(kLightWidth);
    const std::string &range = RemoteConfigStore::instance().m_LightModeRange_lightc;
    if (!range.empty()) {
        for (const QString &part : QString::fromStdString(range).split(QLatin1Char(','))) {
            // A range of 0,2 gives two items with data 0 and 2. toInt returns 0 for empty text, so
            // without the isEmpty test a trailing comma would add mode 0 again.
            const int value = part.trimmed().toInt();
            if (value >= 0 && value <= 2 && !part.trimmed().isEmpty())
                m_type->addItem(tr(kLightTypes[value]), value);
        }
        m_type->setCurrentIndex(0);
    } else {
        for (int value = 0; value <= 2; ++value)
            m_type->addItem(tr(kLightTypes[value]), value);
    }
    m_control = new QComboBox(m_lightGroup);
    m_control->setFixedWidth(kLightWidth);
    m_control->addItems({tr("Automatic"), tr("Manual")});
    QWidget *brightness = sliderBox(m_lightGroup, &m_brightness, &m_brightnessEdit, 100, 50);
    connect(m_brightness, &QSlider::valueChanged, this, &MD_FillLight_Widget::onSetLightBrightnessValue);

    // Which rows appear depends on the light board. Single PWM together with light control, for
    // example, shows control and brightness; single PWM alone shows no row, so row stays 0 and the
    // whole group is hidden.
    const struct
    {
        const char *label;
        QWidget *control;
        bool shown;
    } rows[] = {{QT_TR_NOOP("LightType"), m_type, doublePwm},
                {QT_TR_NOOP("LightControl"), m_control, lightCtrl},
                {QT_TR_NOOP("LightBrightness"), brightness, doublePwm || (singlePwm && lightCtrl)}};
    int row = 0;
    for (const auto &r : rows) {
        auto *label = new QLabel(tr(r.label), m_lightGroup);
        r.control->setProperty("rowLabel", QVariant::fromValue<QWidget *>(label));
        if (r.shown) {
            grid->addWidget(label, row, 0);
            grid->addWidget(r.control, row, 1);
            grid->addWidget(new QLabel(m_lightGroup), row++, 2, 1, 2);
        } else {
            // A control outside the grid would still be drawn in the group's corner, so it is
            // hidden along with its label.
            setRow(r.control, false);
        }
    }
    m_lightGroup->setLayout(grid);
    m_lightGroup->setVisible(row > 0);

    m_defaultBtn = mediapage::skinButton(tr("Default parameter"), this);
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    connect(m_defaultBtn, &QPushButton::clicked, this, &MD_FillLight_Widget::onDefaultBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_FillLight_Widget::onSaveBtnClicked);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_defaultBtn);
    buttons->addWidget(m_saveBtn);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(m_lightGroup);
    // m_switch and the other IoT controls stay null when this is skipped; the code that uses them
    // tests for that.
    if (iot) {
        initIotLightUI();
        layout->addWidget(m_iotGroup);
    }
    layout->addLayout(buttons);
    layout->addStretch(1);
    for (QWidget *w : {static_cast<QWidget *>(m_type), static_cast<QWidget *>(m_control),
                       static_cast<QWidget *>(m_brightness)})
        watchControl(w);
}

void MD_FillLight_Widget::initIotLightUI()
{
    QGridLayout *grid = nullptr;
    m_iotGroup = lightFormGroup(this, tr("LightSwitch"), &grid);
    m_switch = new QComboBox(m_iotGroup);
    m_switch->setFixedWidth(kLightWidth);
    m_switch->addItems({tr("Auto"), tr("Timing"), tr("Off"), tr("On")});
    QWidget *on = sliderBox(m_iotGroup, &m_onSensitivity, &m_onEdit, 2, 1);
    QWidget *off = sliderBox(m_iotGroup, &m_offSensitivity, &m_offEdit, 2, 1);
    m_onTime = new QTimeEdit(m_iotGroup);
    m_offTime = new QTimeEdit(m_iotGroup);
    for (QTimeEdit *t : {m_onTime, m_offTime}) {
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        t->setFixedSize(kLightWidth, 20);
    }
    const struct
    {
        const char *label;
        QWidget *control;
    } rows[] = {{QT_TR_NOOP("Light Switch"), m_switch},
                {QT_TR_NOOP("Light-on sensitivity"), on},
                {QT_TR_NOOP("Light-off sensitivity"), off},
                {QT_TR_NOOP("Turn on time"), m_onTime},
                {QT_TR_NOOP("Turn off time"), m_offTime}};
    for (int row = 0; row < 5; ++row) {
        auto *label = new QLabel(tr(rows[row].label), m_iotGroup);
        label->setMinimumWidth(100);
        rows[row].control->setProperty("rowLabel", QVariant::fromValue<QWidget *>(label));
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].control, row, 1);
    }
    auto *inner = new QHBoxLayout;
    inner->addLayout(grid);
    inner->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addStretch(1);
    auto *outer = new QVBoxLayout(m_iotGroup);
    outer->addLayout(inner);
    outer->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addStretch(1);
    connect(m_switch, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_FillLight_Widget::onLightSwitchIndexChanged);
    connect(m_onSensitivity, &QSlider::valueChanged, this, &MD_FillLight_Widget::onSetLightOnSensitivityValue);
    connect(m_offSensitivity, &QSlider::valueChanged, this, &MD_FillLight_Widget::onSetLightOffSensitivityValue);
    // The box took index 0 while it was filled, before the connection existed, so the slot is
    // called by hand to hide the two time rows.
    onLightSwitchIndexChanged(0);
    for (QWidget *w : {static_cast<QWidget *>(m_switch), static_cast<QWidget *>(m_onSensitivity),
                       static_cast<QWidget *>(m_offSensitivity), static_cast<QWidget *>(m_onTime),
                       static_cast<QWidget *>(m_offTime)})
        watchControl(w);
}

void MD_FillLight_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        // A mode the box does not offer gives -1 and leaves the selection alone, while m_sent
        // still receives the device's own number.
        const int type = m_type->findData(s.m_LightMode_lightc);
        if (type >= 0)
            m_type->setCurrentIndex(type);
        m_control->setCurrentIndex(s.m_LightCtrl_lightc);
        m_brightness->setValue(s.m_LightVal_lightc);
        m_sent.keep(m_type, s.m_LightMode_lightc);
        m_sent.keep(m_control, s.m_LightCtrl_lightc);
        m_sent.keep(m_brightness, s.m_LightVal_lightc);
    });
}

// May be the first refresh to arrive, so it builds the form as well. On a device without IoT light
// control the build creates no switch, and there is nothing to fill.
void MD_FillLight_Widget::onRefreshIotLightUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        if (!m_switch)
            return;
        const RemoteConfigStore &s = RemoteConfigStore::instance();
        m_switch->setCurrentIndex(s.m_IotLightMode_rp);
        m_onSensitivity->setValue(s.m_IotLightOnSensitivity_rp);
        m_offSensitivity->setValue(s.m_IotLightOffSensitivity_rp);
        m_sent.keep(m_switch, s.m_IotLightMode_rp);
        m_sent.keep(m_onSensitivity, s.m_IotLightOnSensitivity_rp);
        m_sent.keep(m_offSensitivity, s.m_IotLightOffSensitivity_rp);
        for (const auto &t : {qMakePair(m_onTime, &s.m_IotTimingStart_rp), qMakePair(m_offTime, &s.m_IotTimingEnd_rp)}) {
            const QString text = QString::fromUtf8(t.second->c_str());
            // Text that does not parse as a time, such as 25:00:00, leaves the edit as it was, but
            // the text itself is still passed to m_sent.
            const QTime time = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
            if (time.isValid())
                t.first->setTime(time);
            m_sent.keep(t.first, text);
        }
    });
}

void MD_FillLight_Widget::onSetLightBrightnessValue(int value)
{
    m_brightnessEdit->setText(QString::number(value));
}

// Mode 0, Auto, shows the two sensitivities; mode 1, Timing, shows the two times; 2 and 3 show
// neither. Hidden controls keep their values.
void MD_FillLight_Widget::onLightSwitchIndexChanged(int iSelected)
{
    if (!m_switch || !m_onSensitivity || !m_offSensitivity || !m_onTime || !m_offTime)
        return;
    setRow(m_onSensitivity->parentWidget(), iSelected == 0);
    setRow(m_offSensitivity->parentWidget(), iSelected == 0);
    setRow(m_onTime, iSelected == 1);
    setRow(m_offTime, iSelected == 1);
}

void MD_FillLight_Widget::onSetLightOnSensitivityValue(int iValue)
{
    if (m_onEdit)
        m_onEdit->setText(QString::number(iValue));
}

void MD_FillLight_Widget::onSetLightOffSensitivityValue(int iValue)
{
    if (m_offEdit)
        m_offEdit->setText(QString::number(iValue));
}

// Changes the controls only; nothing is sent to the device until a save. The light group gets
// fixed values, the first type, Automatic and brightness 50, while the IoT switch and
// sensitivities prefer the defaults in the store.
void MD_FillLight_Widget::onDefaultBtnClicked()
{
    if (!uiBuilt)
        return;
    m_sent.clear();  // the controls show the defaults from here on
    m_type->setCurrentIndex(0);
    m_control->setCurrentIndex(0);
    m_brightness->setValue(50);
    if (!deviceInfo() || !deviceInfo()->iot_light_control || !m_switch)
        return;
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // kNoIotLightDefault stands for a default that is not set, and the fallback takes its place;
    // any other number is used as it is.
    const auto orDefault = [](int value, int fallback) {
        return value == RemoteConfigStore::kNoIotLightDefault ? fallback : value;
    };
    m_switch->setCurrentIndex(orDefault(s.m_DefIotLightMode_rp, 0));
    m_onSensitivity->setValue(orDefault(s.m_DefIotLightOnSensitivity_rp, 1));
    m_offSensitivity->setValue(orDefault(s.m_DefIotLightOffSensitivity_rp, 1));
    m_onTime->setTime(QTime(0, 0));
    m_offTime->setTime(QTime(23, 59, 59));
    // Tells iotText to add the settings the chosen mode hides, so the next save carries them too.
    m_defaultsPending = true;
}

// Writes the element with one attribute per line; the closing bracket belongs to the LightVal
// line. With no type selected, -1 is the value offered to m_sent.
QByteArray MD_FillLight_Widget::lightText() const
{
    const int mode = m_type->currentIndex() >= 0 ? m_type->currentData().toInt() : -1;
    return QList<QByteArray>{"<LightConfig", lightAttribute("LightMode", m_sent.text(m_type, mode)),
                             lightAttribute("LightCtrl", m_sent.index(m_control)),
                             lightAttribute("LightVal", m_sent.value(m_brightness)) + '>',
                             "</LightConfig>"}
        .join('\n');
}

// Sends only what the current mode uses: sensitivities for 0, times for 1, just the mode for 2 and
// 3. While defaults are pending the hidden part is added as fixed text, so after Default with mode
// 0 the request holds the mode, the two sensitivities and the times 00:00:00 and 23:59:59.
QByteArray MD_FillLight_Widget::iotText() const
{
    if (!m_switch)
        return {};
    const int mode = m_switch->currentIndex();
    const QByteArray sensitivities =
        lightAttribute("IotLightOnSensitivity", m_sent.text(m_onSensitivity, m_onEdit->text()))
        + lightAttribute("IotLightOffSensitivity", m_sent.text(m_offSensitivity, m_offEdit->text()));
    const auto timeText = [this](const QTimeEdit *edit) {
        return m_sent.text(edit, asciitime::text(edit->time(), QStringLiteral("hh:mm:ss")));
    };
    const QByteArray times = lightAttribute("IotTimingStart", timeText(m_onTime))
        + lightAttribute("IotTimingEnd", timeText(m_offTime));
    const QByteArray defaultSensitivities =
        lightAttribute("IotLightOnSensitivity", QStringLiteral("1")) + lightAttribute("IotLightOffSensitivity", QStringLiteral("1"));
    const QByteArray defaultTimes = lightAttribute("IotTimingStart", QStringLiteral("00:00:00"))
        + lightAttribute("IotTimingEnd", QStringLiteral("23:59:59"));
    QByteArray attributes = lightAttribute("IotLightMode", m_sent.index(m_switch));
    if (mode == 0)
        attributes += sensitivities + (m_defaultsPending ? defaultTimes : QByteArray());
    else if (mode == 1)
        attributes += times + (m_defaultsPending ? defaultSensitivities : QByteArray());
    else if (m_defaultsPending)
        attributes += defaultSensitivities + defaultTimes;
    return "<IotLightControl\n" + attributes + "\n/>";
}

void MD_FillLight_Widget::onSaveBtnClicked()
{
    if (!uiBuilt)
        return;
    int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSaveLight,
                                                                     lightText().constData(), m_channel);
    if (deviceInfo() && deviceInfo()->iot_light_control && m_switch) {
        // Both sets go out; the box reports a failure of either.
        const int64_t iot = requestConfigEx(kSaveIotLight, iotText().constData());
        m_defaultsPending = false;
        // An error of the first request is kept; the IoT result counts only when the first one
        // went through. With -1 and 0 the box reports -1, and with 0 and -1 it reports -1 as well.
        if (result >= 0)
            result = iot;
    }
    showSaveResult(result);
}
