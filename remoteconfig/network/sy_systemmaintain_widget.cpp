/*
 * Offers the camera's recovery commands and its reboot as buttons. Unlike pages that wait for an
 * answer, it builds its controls in the constructor, so setDeviceInfo and setHintText can use them
 * at once. setDeviceInfo should come before getRemoteConfigCmd, because the stored capability
 * decides whether the function codes are requested. onFuncCodeResponse keeps those codes, and the
 * hardware recovery later reads them to choose between a single hardware reset and a sequence of
 * commands. The three recoveries ask for confirmation first; the reboot button sends its command
 * straight away.
 */
#include "sy_systemmaintain_widget.h"

#include "answerdocument.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "qnvrwebmessagebox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kSimpleRecovery = 1096;
constexpr int kFullRecovery = 1002;
constexpr int kHardwareDefaults = 1100;
constexpr int kReboot = 1007;
constexpr int kFunctionCodes = 1700;
constexpr int kHardwareReset = 1206;
// Kept as text because they are compared with the pieces of the comma-separated FuncCode
// attribute.
const QString kFaceCode = QStringLiteral("4");
const QString kPlateCode = QStringLiteral("5");

// 100 pixels wide, or wider where the caption needs it.
void fitButton(QPushButton *button)
{
    // The text width plus 20 pixels, but at least 100: a caption of 95 pixels gives 115, one of 50
    // gives 100. The width is fixed, so this must run again whenever the caption changes.
    button->setFixedWidth(qMax(100, button->fontMetrics().horizontalAdvance(button->text()) + 20));
}
} // namespace

SY_SystemMaintain_Widget::SY_SystemMaintain_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    initUI();
}

SY_SystemMaintain_Widget::~SY_SystemMaintain_Widget() = default;

void SY_SystemMaintain_Widget::initUI()
{
    // Wider than 550 x 160: the texts and the 16-point warning show whole.
    QGroupBox *group = pagekit::makeRoomyGroup(tr("SystemMaintain"), this, 680, 220);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(0, 10, 0, 0);
    // Creates a button, fits its width to the caption and connects it to the given slot. The
    // caller places it in the grid.
    auto button = [this, group](const QString &caption, const char *name, void (SY_SystemMaintain_Widget::*slot)()) {
        PushButton *b = makeSkinButton(caption, group, 100, 23);
        fitButton(b);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    grid->addWidget(button(tr("SimpleRecovery"), "m_btnSimple", &SY_SystemMaintain_Widget::onSimpleRecoveryBtnClicked),
                    0, 0);
    // Word wrap lets a long translation grow downwards instead of widening the page.
    auto wrapped = [group](const QString &text) {
        auto *label = new QLabel(text, group);
        label->setWordWrap(true);
        return label;
    };
    grid->addWidget(wrapped(tr("Simply restore device parameters(save Ethernet and password config)")), 0, 1);
    grid->addWidget(button(tr("FullRecovery"), "m_btnFull", &SY_SystemMaintain_Widget::onFullRecoveryBtnClicked), 1, 0);
    grid->addWidget(wrapped(tr("Completely restore device parameters to factory settings")), 1, 1);

    m_btnHardware = button(tr("HWDefRecovery"), "m_btnHardware",
                           &SY_SystemMaintain_Widget::onHardwareDefaultsRecoveryBtnClicked);
    m_hint = wrapped(tr("Hardware default values recovery"));
    m_hint->setObjectName(QStringLiteral("m_lblHint"));
    auto *warning = new QLabel(tr("(Do not operate without professional)"), group);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    QFont big = warning->font();
    big.setPointSize(16);
    warning->setFont(big);
    grid->addWidget(m_btnHardware, 2, 0, Qt::AlignTop);
    grid->addWidget(m_hint, 2, 1);
    // The large warning has a line of its own, under the button and its
    // text: a longer translation does not widen the page.
    grid->addWidget(warning, 3, 0, 1, 2);
    grid->addWidget(button(tr("Reboot"), "m_btnReboot", &SY_SystemMaintain_Widget::onRebootBtnClicked), 4, 0);

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(grid);
    groupLayout->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

int SY_SystemMaintain_Widget::setDeviceInfo(DeviceCapability *capability)
{
    // A result of 0 is taken to mean that m_deviceCap is set, since it is read without a null
    // check. The result is passed on to the caller unchanged.
    const int result = keepDeviceInfo(capability);
    if (result == 0 && m_deviceCap->support_maintian_restore) {
        m_btnHardware->setText(tr("Factory hardware restored"));
        // The new caption may need more room than the width fixed for the old one.
        fitButton(m_btnHardware);
    }
    return result;
}

void SY_SystemMaintain_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    // The codes matter only for the choice in the hardware recovery, which looks for their absence
    // only on devices with this capability. On others m_funcCodes stays empty unless an answer
    // arrives anyway.
    if (m_deviceCap && m_deviceCap->support_maintian_restore)
        requestSystemControl(kFunctionCodes, "");
}

QString SY_SystemMaintain_Widget::hintText() const
{
    return m_hint->text();
}

void SY_SystemMaintain_Widget::setHintText(const QString &text)
{
    m_hint->setText(text);
}

void SY_SystemMaintain_Widget::onFuncCodeResponse(const char *text, int command)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    const QString codes = root.attribute(QStringLiteral("FuncCode"));
    // Other commands and answers without codes leave the stored list untouched. "1,4,5" becomes
    // three entries, which the hardware recovery compares as whole strings.
    if (command == kFunctionCodes && !codes.isEmpty())
        m_funcCodes = codes.split(QLatin1Char(','));
}

bool SY_SystemMaintain_Widget::confirmRecovery(const QString &question)
{
    QNvrWebMessageBox box(this);
    box.setTitle(tr("Hint"));
    box.setText(question);
    box.setCancelVisible(true);
    // Only a result of 1 counts as consent; after any other result nothing is sent.
    return box.exec() == 1;
}

// Common path of the simple and the full recovery: ask, send the command, then report. The notice
// depends only on the return value of the request, where a negative number means failure.
void SY_SystemMaintain_Widget::recover(int command, const QString &question)
{
    if (!confirmRecovery(question))
        return;
    const int result = requestSystemControl(command, "");
    if (result < 0)
        showNotice(this, tr("Error"), tr("Configuration failure"));
    else
        showNotice(this, tr("Successe"), tr("Configuration successe"));
}

void SY_SystemMaintain_Widget::onSimpleRecoveryBtnClicked()
{
    recover(kSimpleRecovery,
            tr("Restore the device parameters (Ethernet and password settings are kept)? The device reboots."));
}

void SY_SystemMaintain_Widget::onFullRecoveryBtnClicked()
{
    recover(kFullRecovery, tr("Restore all device parameters to the factory settings? The device reboots."));
}

void SY_SystemMaintain_Widget::onRebootBtnClicked()
{
    requestSystemControl(kReboot, "");
}

void SY_SystemMaintain_Widget::onHardwareDefaultsRecoveryBtnClicked()
{
    // The list compares whole entries, so a code such as "14" is not taken for "4".
    const bool face = m_funcCodes.contains(kFaceCode);
    const bool plate = m_funcCodes.contains(kPlateCode);
    if (!confirmRecovery(tr("Restore the hardware default values? The device reboots.")))
        return;
    // With the capability and neither of the two codes, one hardware command does the whole job
    // and the method ends here. Every other case continues with the sequence below.
    if (m_deviceCap && m_deviceCap->support_maintian_restore && !face && !plate) {
        requestHardware(kHardwareReset, "");
        m_hint->setText(tr("Reseting..."));
        return;
    }
    // At most one of these hints appears. With neither code present, which here means a device
    // without the capability, the hint keeps its text.
    if (face && plate)
        m_hint->setText(tr("dev contain humanface and licesplate funcode, please confirm"));
    else if (face)
        m_hint->setText(tr("dev contain humanface funcode, please confirm"));
    else if (plate)
        m_hint->setText(tr("dev contain licesplate funcode, please confirm"));
    // The full recovery goes out before the hardware defaults, and the reboot follows only if the
    // request for the hardware defaults returned 0.
    requestSystemControl(kFullRecovery, "");
    if (requestSystemControl(kHardwareDefaults, "") == 0)
        requestSystemControl(kReboot, "");
}
