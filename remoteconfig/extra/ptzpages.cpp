/*
 * Builds the PTZ pages and fills them from a PtzConfigRecord. The shared base requests the
 * configuration with command 201 and adds the button row; each derived constructor creates its
 * group box first and calls finishPtzPage() last. The basic page has fixed fields and a refresh
 * only changes their selection, while the advanced page throws its grid away and rebuilds it from
 * the record's function list at each refresh. Two further pages show just their class name.
 */
#include "ptzpages.h"

#include "pushbutton.h"
#include "remoteconfigsetting.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kGetPtzConfig = 201;

// Links a function name as the configuration spells it to the caption shown for it.
struct FunctionCaption
{
    const char *name;
    // Holds the untranslated source text; tr() looks up the translation when the label is made.
    const char *caption;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it unchanged. Its
// context has to be the class whose tr() is called later, here PTZ_ADV_Widget, or the lookup finds
// no translation. The order of the entries does not matter as long as the names are unique.
const FunctionCaption kFunctionCaptions[] = {
    {"ScanBegin", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Scan Begin")},
    {"ScanEnd", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Scan End")},
    {"ScanOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Scan On")},
    {"ScanOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Scan Off")},
    {"Orbit", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Orbit")},
    {"BLCOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Black/White")},
    {"BLCOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Color")},
    {"BLCAuto", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "B/W color auto")},
    {"MirrorOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Mirror Off")},
    {"MirrorOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Mirror On")},
    {"FreezeOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Freeze Off")},
    {"FreezeOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Freeze On")},
    {"StepsZOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Steps Off")},
    {"StepsZOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Steps On")},
    {"ScreenOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Screen Off")},
    {"ScreenOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Screen On")},
    {"MinSenOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Lumen Off")},
    {"MinSenOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Lumen On")},
    {"ILLOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Illumination Off")},
    {"ILLOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Illumination On")},
    {"AWBOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "White Balance Manual")},
    {"AWBOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "White Balance Auto")},
    {"CamReset", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Camer Reset")},
    {"FocusAutoOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Auto Focus Auto")},
    {"FocusAutoOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Auto Focus Manual")},
    {"IrisAutoOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Iris Auto")},
    {"IrisAutoOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Iris Manual")},
    {"Menu", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Menu")},
    {"TrackOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Track On")},
    {"TrackOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Track Off")},
    {"PathOn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Path On")},
    {"PathOff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "Path Off")},
    {"WDROff", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "WDR off")},
    {"WDROn", QT_TRANSLATE_NOOP("PTZ_ADV_Widget", "WDR on")},
};

// Plain item texts: protocol names and numbers are not translated.
void selectMapped(QComboBox *combo, const QString &value, std::initializer_list<const char *> valueByIndex)
{
    // Selects the item whose position equals that of the value in valueByIndex, for combos whose
    // item texts are translated and so cannot be compared with the record. The list must follow
    // the order of the combo's items. The comparison is case-sensitive, and a value that is not
    // listed leaves the current selection as it was.
    int index = 0;
    for (const char *v : valueByIndex) {
        if (value == QLatin1String(v)) {
            combo->setCurrentIndex(index);
            return;
        }
        ++index;
    }
}

// A caption-only placeholder page.
void showClassName(QWidget *page, const char *name)
{
    // Giving the page to the constructor installs the layout on it, so the page must not have a
    // layout yet.
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(new QLabel(QString::fromLatin1(name), page), 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(0);
}

} // namespace

PtzConfigPage::PtzConfigPage(QWidget *parent)
    : FormPage(parent)
{
}

void PtzConfigPage::getRemoteConfigCmd(int64_t loginHandle)
{
    // requestGet() is passed only the command number, so the handle has to be stored before the
    // call.
    m_loginHandle = loginHandle;
    requestGet(kGetPtzConfig);
}

void PtzConfigPage::onBtnDefaultClicked()
{
}

void PtzConfigPage::onSaveBtnClicked()
{
}

// Needs m_groupBox to exist already, because the group is put into the layout here. It also
// installs the page's top-level layout, so it may run only once per page.
void PtzConfigPage::finishPtzPage()
{
    m_defaultButton = makeSkinButton(tr("Default"), this);
    m_saveButton = makeSkinButton(tr("Save"), this);
    connect(m_defaultButton, &PushButton::clicked, this, &PtzConfigPage::onBtnDefaultClicked);
    connect(m_saveButton, &PushButton::clicked, this, &PtzConfigPage::onSaveBtnClicked);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_defaultButton);
    buttons->addWidget(m_saveButton);
    buttons->addStretch();
    auto *column = new QVBoxLayout;
    column->addWidget(m_groupBox);
    column->addLayout(buttons);
    // The stretch below the buttons and the one to the right of the column take up spare space,
    // which keeps the block from growing with the window.
    column->addStretch(1);
    auto *outer = new QHBoxLayout(this);
    outer->addLayout(column);
    outer->addStretch(1);
}

PTZ_CFG_Widget::PTZ_CFG_Widget(QWidget *parent)
    : PtzConfigPage(parent)
{
    m_groupBox = makeGreenGroup(tr("PTZ Basic"), this);
    m_protocolCombo = ::makeCombo(this, {"PELCO_P", "PELCO_D", "MOLYN_P", "SANTA_P"});
    m_addressEdit = new QLineEdit(this);
    m_baudRateCombo = ::makeCombo(this, {"2400", "4800", "9600", "19200"});
    m_dataBitsCombo = ::makeCombo(this, {"5", "6", "7", "8"});
    m_stopBitsCombo = ::makeCombo(this, {"1", "1.5", "2"});
    // The items of this combo and the next two are translated, so onRefreshUI() picks them by
    // position; reordering them means reordering the lists there too.
    m_verifyCombo = ::makeCombo(this, {tr("NONE"), tr("Odd"), tr("Even")});
    m_flowControlCombo = ::makeCombo(this, {tr("NONE"), tr("Hardware Control"), tr("Software Control")});
    m_bootActionCombo = ::makeCombo(this, {tr("No Action"), tr("Call Preset 1")});
    auto *form = new QFormLayout;
    form->addRow(tr("PTZ Protocol"), m_protocolCombo);
    form->addRow(tr("Address Port(1-255)"), m_addressEdit);
    form->addRow(tr("Baudrate"), m_baudRateCombo);
    form->addRow(tr("Databits"), m_dataBitsCombo);
    form->addRow(tr("Stopbits"), m_stopBitsCombo);
    form->addRow(tr("Verify"), m_verifyCombo);
    form->addRow(tr("Data Control"), m_flowControlCombo);
    form->addRow(tr("Boot action"), m_bootActionCombo);
    auto *groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->addLayout(form);
    finishPtzPage();
}

void PTZ_CFG_Widget::onRefreshUI(const PtzConfigRecord &config)
{
    // These four combos hold the same untranslated texts the record uses, so they are matched by
    // text.
    selectText(m_protocolCombo, config.Protocol);
    selectText(m_baudRateCombo, config.BaudRate);
    selectText(m_dataBitsCombo, config.DataBits);
    selectText(m_stopBitsCombo, config.StopBits);
    m_addressEdit->setText(config.ComPort);
    // For example "EVEN" is third in the list, which selects item 2, shown as "Even" or its
    // translation.
    selectMapped(m_verifyCombo, config.Verify, {"NONE", "ODD", "EVEN"});
    selectMapped(m_flowControlCombo, config.FlowControl, {"NONE", "HARDWARE", "SOFTWARE"});
    selectMapped(m_bootActionCombo, config.BootAction, {"0", "1"});
}

PTZ_ADV_Widget::PTZ_ADV_Widget(QWidget *parent)
    : PtzConfigPage(parent)
{
    m_groupBox = makeGreenGroup(tr("PTZ Advanced"), this);
    // Installed on the group but left empty; the cells appear with the first onRefreshUI().
    m_gridLayout = new QGridLayout(m_groupBox);
    finishPtzPage();
}

void PTZ_ADV_Widget::onRefreshUI(const PtzConfigRecord &config)
{
    // Rebuilt from nothing, so a shorter list leaves no cells behind.
    if (m_gridLayout->count() > 0) {
        // takeAt() removes the item from the layout and hands over its ownership, so both the
        // widget and the item are deleted here. Index 0 is used each time because the rest move
        // up, and the null returned by an empty layout ends the loop.
        while (QLayoutItem *item = m_gridLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    const int n = config.functions.size();
    // Rounds up to whole groups of 15: 15 functions give (15 + 14) / 15 = 1, 16 give 2, and an
    // empty list gives 0, which leaves the grid without headers.
    const int groups = (n + kRowsPerGroup - 1) / kRowsPerGroup;
    for (int g = 0; g < groups; ++g) {
        const QStringList headers = {tr("Command"), tr("Preset Number(1-255)"), tr("Set/Call Preset"),
                                     QStringLiteral("  ")};
        // Row 0 holds the headers, and each group is four columns wide; the blank fourth column
        // separates it from the next group.
        for (int c = 0; c < headers.size(); ++c)
            m_gridLayout->addWidget(new QLabel(headers[c], m_groupBox), 0, 4 * g + c);
    }
    for (int k = 0; k < n; ++k) {
        const PtzConfigRecord::Function &f = config.functions[k];
        // Function 17 falls in the second group: column 4 * (17 / 15) = 4 and row 17 % 15 + 1 = 3.
        // The added 1 skips the header row.
        const int column = 4 * (k / kRowsPerGroup);
        const int row = k % kRowsPerGroup + 1;
        for (const FunctionCaption &caption : kFunctionCaptions) {
            // A name missing from the table gets no caption label, but its row is still created
            // with the preset number.
            if (f.FunctionName == QLatin1String(caption.name)) {
                m_gridLayout->addWidget(new QLabel(tr(caption.caption), m_groupBox), row, column);
                break;
            }
        }
        m_gridLayout->addWidget(new QLineEdit(f.PresetNumber, m_groupBox), row, column + 1);
        auto *choice = new QComboBox(m_groupBox);
        choice->addItems({tr("Set Preset"), tr("Call Preset")});
        m_gridLayout->addWidget(choice, row, column + 2);
        m_gridLayout->addWidget(new QLabel(QStringLiteral("  "), m_groupBox), row, column + 3);
    }
}

NW_FTP_Widget::NW_FTP_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    showClassName(this, "NW_FTP_Widget");
}

NW_SMTP_Widget::NW_SMTP_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
    showClassName(this, "NW_SMTP_Widget");
}

AL_StorageSpace_Widget::AL_StorageSpace_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

AL_VideoLost_Widget::AL_VideoLost_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

MD_VideoCollectPtz_Widget::MD_VideoCollectPtz_Widget(QWidget *parent)
    : QWidget(parent)
{
}
