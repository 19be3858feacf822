/*
 * Shows the camera's versions, serial number, hardware details and function codes in read-only
 * fields. getRemoteConfigCmd sends four requests, and onRefreshUI sorts the answers by command
 * number; each fills its own part of the page, so their order does not matter. The hardware and
 * function boxes stay hidden until their answer arrives. Numbers from the camera become readable
 * names through tables that the constructor fills, with the number as the index. Hardware answers
 * are shown only once setDeviceInfo has supplied a capability, because it selects the light board
 * table.
 */
#include "sy_versioninfor_widget.h"

#include "answerdocument.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kVersions = 1012;
constexpr int kSerialNumber = 1019;
constexpr int kHardwareConfig = 1201;
constexpr int kFuncCodes = 1700;
// Stands apart from the running numbers of the light boards; showHardware maps it to the last name
// of the table.
constexpr int kNoLightBoard = 255;
// The boxes fit the page area beside the dialog's tree.
constexpr int kBoxWidth = 680;
} // namespace

// Caption and field are switched together, so that a hidden value leaves no lone caption behind.
void SY_VersionInfor_Widget::InfoRow::setVisible(bool visible) const
{
    label->setVisible(visible);
    value->setVisible(visible);
}

SY_VersionInfor_Widget::SY_VersionInfor_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    // The tables must be ready before the first answer is shown, while the controls themselves
    // wait for onRefreshUI.
    initNameTables();
}

SY_VersionInfor_Widget::~SY_VersionInfor_Widget() = default;

void SY_VersionInfor_Widget::initNameTables()
{
    // In all four tables the position is the camera's number, so entries may be added but not
    // reordered. tr is applied here once, so the names keep the language that was active when the
    // page was created.
    m_audioInputNames = QStringList{tr("Mic"), tr("Line-In")};
    // Both light board tables must end with the entry for no light board, since showHardware reads
    // it with last() and leaves it out of the normal range.
    m_iotLightBoardNames = QStringList{tr("Normal infraredlight and pwm whitelight"), tr("Normal infraredlight"),
                            tr("PWM white light board"), tr("PWM Infrared Light Board"),
                            tr("PWM infrared and white light board"), tr("No light board")};
    m_lightBoardNames = QStringList{tr("Passive infrared light board"),    tr("PWM Warm Light Board"),
                         tr("PWM white light board"),           tr("PWM Infrared Light Board"),
                         tr("PWM infrared warm light board"),   tr("PWM infrared white light board"),
                         tr("No light board")};
    // These names are not translated. Code 0 is NULL, 4 is HUMANFACE and 16, the last one, is
    // HUMANVEHICLE.
    m_funcCodeNames = QStringList{QStringLiteral("NULL"),          QStringLiteral("PTZ"),         QStringLiteral("PUSH"),
                       QStringLiteral("HUMANFORM"),     QStringLiteral("HUMANFACE"),   QStringLiteral("LICENSEPLATE"),
                       QStringLiteral("VEHICLETYPE"),   QStringLiteral("VIDEOSUMMAEY"), QStringLiteral("CLOUDVIDEOVIP"),
                       QStringLiteral("AIPTZ"),         QStringLiteral("WARMLIGHT"),   QStringLiteral("INFRAREDTINYPTZ"),
                       QStringLiteral("FLICKERTINYPTZ"), QStringLiteral("400MP"),      QStringLiteral("QP71K5"),
                       QStringLiteral("DOUBLELIGHT"),   QStringLiteral("HUMANVEHICLE")};
}

int SY_VersionInfor_Widget::setDeviceInfo(DeviceCapability *capability)
{
    // The capability has to be stored before the hardware answer is handled; without it
    // onRefreshUI drops that answer.
    return keepDeviceInfo(capability);
}

void SY_VersionInfor_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    // Four separate requests, each with its own answer. The hardware one uses a different call and
    // comes back under a different root element.
    requestSystemControl(kVersions, "");
    requestSystemControl(kSerialNumber, "");
    requestHardware(kHardwareConfig, "");
    requestSystemControl(kFuncCodes, "");
}

// Builds a titled box with one caption and one read-only field per label and stores the pairs in
// rows. The caller's array must have room for as many entries as there are labels. The box starts
// hidden and is shown by the method that fills it.
QGroupBox *SY_VersionInfor_Widget::infoBox(const QString &title, const QStringList &labels, const char *prefix,
                                           InfoRow *rows)
{
    QGroupBox *box = pagekit::makeRoomyGroup(title, this, kBoxWidth, 150);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(10);
    for (int i = 0; i < labels.size(); ++i) {
        rows[i].label = new QLabel(labels.at(i), box);
        // At least 80 x 20, and never narrower than the caption.
        rows[i].label->setMinimumSize(rows[i].label->minimumSizeHint().expandedTo(QSize(80, 20)));
        rows[i].value = new QLineEdit(box);
        // The object name is the prefix plus the row number, for example m_editHardware2 for the
        // light board brightness.
        rows[i].value->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        rows[i].value->setMinimumSize(400, 20);
        rows[i].value->setReadOnly(true);
        grid->addWidget(rows[i].label, i, 0);
        grid->addWidget(rows[i].value, i, 1);
    }
    // An expanding spacer below the last row and right of the fields takes up the spare room, so
    // the rows stay together at the top left.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), labels.size(), 2);
    box->hide();
    return box;
}

void SY_VersionInfor_Widget::initUI()
{
    QGroupBox *system = pagekit::makeRoomyGroup(tr("System Info"), this, kBoxWidth, 150);
    auto *grid = new QGridLayout(system);
    grid->setContentsMargins(20, 20, 20, 0);
    grid->setAlignment(Qt::AlignTop);
    // The three fields differ only in their object names; their place in the grid comes from the
    // loop below.
    auto field = [system](const char *name) {
        auto *edit = new QLineEdit(system);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        return edit;
    };
    m_editKernel = field("m_editKernel");
    m_editFileSystem = field("m_editFileSystem");
    m_editSerial = field("m_editSerial");
    m_btnCopyFileSystem = makeSkinButton(tr("Copy"), system);
    m_btnCopyFileSystem->setObjectName(QStringLiteral("m_btnCopyFileSystem"));
    m_btnCopySerial = makeSkinButton(tr("Copy"), system);
    m_btnCopySerial->setObjectName(QStringLiteral("m_btnCopySerial"));
    const QStringList captions = {tr("Kernel Version"), tr("File System Version"), tr("Serial Number")};
    QLineEdit *const edits[3] = {m_editKernel, m_editFileSystem, m_editSerial};
    // Columns 1 and 3 hold empty labels as spacers, which leaves column 4 for the copy buttons.
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(captions.at(row), system), row, 0);
        grid->addWidget(new QLabel(system), row, 1);
        grid->addWidget(edits[row], row, 2);
        grid->addWidget(new QLabel(system), row, 3);
    }
    // Rows 1 and 2 are the file system version and the serial number, so each button stands beside
    // the field it copies. The kernel version has none.
    grid->addWidget(m_btnCopyFileSystem, 1, 4);
    grid->addWidget(m_btnCopySerial, 2, 4);
    connect(m_btnCopyFileSystem, &QPushButton::clicked, this, &SY_VersionInfor_Widget::onFileInfoCopyBtnClicked);
    connect(m_btnCopySerial, &QPushButton::clicked, this, &SY_VersionInfor_Widget::onSEQInfoCopyBtnClicked);

    // The label order fixes the meaning of m_hardware: 0 audio, 1 light board, 2 brightness, 3
    // version. showHardware uses these numbers directly.
    m_hardwareBox = infoBox(tr("Hardware Info"),
                            {tr("Audio configuration"), tr("Light board type"), tr("Light board brightness"),
                             tr("Version Information")},
                            "m_editHardware", m_hardware);
    m_hardwareBox->setObjectName(QStringLiteral("m_hardwareBox"));
    // Row 0 holds the authorized codes and row 1 the supported ones, as showFunctionCodes expects.
    m_functionBox = infoBox(tr("Function code Info"), {tr("Authorized Function code"), tr("Support Function Code")},
                            "m_editFunction", m_functions);
    m_functionBox->setObjectName(QStringLiteral("m_functionBox"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(system);
    layout->addWidget(m_hardwareBox);
    layout->addWidget(m_functionBox);
    layout->addWidget(new QWidget(this));
}

void SY_VersionInfor_Widget::onRefreshUI(const char *text, int command)
{
    // Whichever answer comes first builds the page, since the controls must exist before any value
    // can be set.
    if (!m_uiBuilt) {
        initUI();
        m_uiBuilt = true;
    }
    QDomDocument doc;
    // Handled first because this answer has HardwareConfig as its root, while the other three
    // share RESPONSE_PARAM.
    if (command == kHardwareConfig) {
        const QDomElement root = answerdocument::root(text, "HardwareConfig", &doc);
        // showHardware reads m_deviceCap without a check of its own, so the test here is its
        // precondition.
        if (m_deviceCap && !root.isNull())
            showHardware(root);
        return;
    }
    const QDomElement root = answerdocument::root(text, "RESPONSE_PARAM", &doc);
    if (root.isNull())
        return;
    // Both versions must be present; an answer with only one changes neither field.
    if (command == kVersions && root.hasAttribute(QStringLiteral("KernelVersion"))
        && root.hasAttribute(QStringLiteral("FileSystemVersion"))) {
        m_editKernel->setText(root.attribute(QStringLiteral("KernelVersion")));
        m_editFileSystem->setText(root.attribute(QStringLiteral("FileSystemVersion")));
        // The button disappears when there is nothing to copy, and a later answer with text brings
        // it back.
        m_btnCopyFileSystem->setVisible(!m_editFileSystem->text().isEmpty());
    } else if (command == kSerialNumber && root.hasAttribute(QStringLiteral("SerialNumber"))) {
        m_editSerial->setText(root.attribute(QStringLiteral("SerialNumber")));
        m_btnCopySerial->setVisible(!m_editSerial->text().isEmpty());
    } else if (command == kFuncCodes) {
        showFunctionCodes(root);
    }
}

// A row whose value the camera leaves out is hidden for good; values outside
// a name table leave the field as it was.
void SY_VersionInfor_Widget::showHardware(const QDomElement &root)
{
    // The box was hidden when it was built; it appears now even if some rows are hidden below.
    m_hardwareBox->show();
    const QString audio = root.attribute(QStringLiteral("AudioInputType"));
    if (audio.isEmpty()) {
        m_hardware[0].setVisible(false);
    } else {
        const int value = answerdocument::decimal(audio);
        if (value >= 0 && value < m_audioInputNames.size())
            m_hardware[0].value->setText(m_audioInputNames.at(value));
    }
    const QString light = root.attribute(QStringLiteral("LightMode"));
    if (light.isEmpty()) {
        m_hardware[1].setVisible(false);
    } else {
        // The same number can name a different board in each table: 1 is Normal infraredlight for
        // IOT devices and PWM Warm Light Board for the others.
        const QStringList &names = m_deviceCap->HWCFG_INFO_IOT ? m_iotLightBoardNames : m_lightBoardNames;
        const int value = answerdocument::decimal(light);
        // 255 selects the last name. The running numbers stop one short of it: with the seven
        // names of m_lightBoardNames, 0 to 5 are accepted and 6 changes nothing.
        if (value == kNoLightBoard)
            m_hardware[1].value->setText(names.last());
        else if (value >= 0 && value < names.size() - 1)
            m_hardware[1].value->setText(names.at(value));
    }
    // Brightness and version are shown as the camera sends them, without a table.
    const QString brightness = root.attribute(QStringLiteral("LightVal"));
    if (brightness.isEmpty())
        m_hardware[2].setVisible(false);
    else
        m_hardware[2].value->setText(brightness);
    const QString version = root.attribute(QStringLiteral("HWVersion"));
    if (version.isEmpty())
        m_hardware[3].setVisible(false);
    else
        m_hardware[3].value->setText(version);
}

// Translates a comma-separated list of numbers into names and keeps their order. A number outside
// the table appears in brackets instead of being lost: "1,4,99" becomes "PTZ,HUMANFACE,(99)".
QString SY_VersionInfor_Widget::functionCodeNames(const QString &codes) const
{
    QStringList names;
    for (const QString &part : codes.split(QLatin1Char(','))) {
        const int n = answerdocument::decimal(part);
        names << (n >= 0 && n < m_funcCodeNames.size() ? m_funcCodeNames.at(n) : QStringLiteral("(%1)").arg(n));
    }
    return names.join(QLatin1Char(','));
}

void SY_VersionInfor_Widget::showFunctionCodes(const QDomElement &root)
{
    if (root.hasAttribute(QStringLiteral("FuncCode")))
        m_functions[0].value->setText(functionCodeNames(root.attribute(QStringLiteral("FuncCode"))));
    // Remembered because it decides both whether the second row gets a text and whether it is
    // visible.
    const bool supported = root.hasAttribute(QStringLiteral("SupportFuncCode"));
    if (supported)
        m_functions[1].value->setText(functionCodeNames(root.attribute(QStringLiteral("SupportFuncCode"))));
    m_functionBox->show();
    // Visibility is set anew with each answer, so a supported row that was hidden once returns
    // when a later answer contains the attribute.
    m_functions[0].setVisible(true);
    m_functions[1].setVisible(supported);
}

// Shared by both copy buttons. A field that does not exist yet or is empty ends the call early, so
// the clipboard keeps its content and no message claims a copy.
void SY_VersionInfor_Widget::copyField(QLineEdit *field, const QString &message)
{
    if (!field || field->text().isEmpty())
        return;
    QApplication::clipboard()->setText(field->text());
    showNotice(this, QString(), message);
}

void SY_VersionInfor_Widget::onSEQInfoCopyBtnClicked()
{
    copyField(m_editSerial, tr("Serial number has been copied to clipboard."));
}

void SY_VersionInfor_Widget::onFileInfoCopyBtnClicked()
{
    copyField(m_editFileSystem, tr("File system version has been copied to clipboard."));
}
