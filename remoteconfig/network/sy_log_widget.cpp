/*
 * Edits the camera's system log settings: the kinds of entries, the days kept, the storage and the
 * backup. getRemoteConfigCmd requests the configuration, and onRefreshUI builds the form on its
 * first call and fills it from the answer. Default only refills the form; nothing goes to the
 * camera until Save collects the controls into one SystemLogConfig text. The seven kind boxes,
 * their captions and kLogWords are tied together by index alone. Code that sets the All Type box
 * blocks its signal, because its toggled handler overwrites the seven others.
 */
#include "sy_log_widget.h"

#include "answerdocument.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kLogGet = 204;
constexpr int kLogSet = 224;
constexpr int kListWidth = 170;   // "Overwrite When Full" shows whole
// The camera's words for the seven kinds, in the order of their boxes.
const char *const kLogWords[7] = {"DEBUG", "RUN", "ERROR", "OPERATION", "ALARM", "STAT", "COMMON"};

// QT_TRANSLATE_NOOP only marks the strings for the translation tools and leaves them as plain
// literals; the translation has to be looked up later, in the RemoteCfg_Widget context.
const RemoteCfg_Widget::SaveTexts kLogSaveTexts = {
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Error"), QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration failed"), "",
    QT_TRANSLATE_NOOP("RemoteCfg_Widget", "Configuration successful")};
} // namespace

SY_Log_Widget::SY_Log_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

SY_Log_Widget::~SY_Log_Widget() = default;

void SY_Log_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kLogGet);
}

void SY_Log_Widget::initUI()
{
    QGroupBox *group = new QGroupBox(tr("System Log Setup"), this);
    group->setFixedSize(550, 250);
    pagekit::keepRoomFor(group);
    auto *groupLayout = new QVBoxLayout(group);

    auto *kindsRow = new QHBoxLayout;
    kindsRow->addWidget(new QLabel(tr("Output Log Type"), group));
    kindsRow->addWidget(new QLabel(group));
    auto *kindsGrid = new QGridLayout;
    // The first seven captions follow the order of kLogWords; All Type comes last because it has
    // no word of its own.
    const QStringList captions = {tr("Debug"), tr("Run"),       tr("Error"),  tr("Operation"),
                                  tr("Alarm"), tr("Statistic"), tr("Common"), tr("All Type")};
    // Eight boxes fill two rows of four. Boxes take the even columns and empty labels the odd ones
    // between them as spacers: box 6 lands in row 1, column 4.
    for (int i = 0; i < 8; ++i) {
        auto *box = new QCheckBox(captions.at(i), group);
        box->setObjectName(QStringLiteral("m_checkKind%1").arg(i));
        kindsGrid->addWidget(box, i / 4, (i % 4) * 2);
        if (i % 4 != 3)
            kindsGrid->addWidget(new QLabel(group), i / 4, (i % 4) * 2 + 1);
        // Boxes 0 to 6 become the kinds, at the same index as their word; box 7 is kept apart so
        // that loops over m_kinds never touch it.
        if (i < 7)
            m_kinds[i] = box;
        else
            m_checkAll = box;
    }
    kindsRow->addLayout(kindsGrid);
    groupLayout->addLayout(kindsRow);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    m_editDays = new QLineEdit(group);
    m_editDays->setObjectName(QStringLiteral("m_editDays"));
    m_editDays->setFixedWidth(kListWidth);
    m_comboMedia = makeCombo(group, {QStringLiteral("FLASH")}, kListWidth);
    m_comboMedia->setObjectName(QStringLiteral("m_comboMedia"));
    m_comboPolicy = makeCombo(group, {tr("Stop When Full"), tr("Overwrite When Full")}, kListWidth);
    m_comboPolicy->setObjectName(QStringLiteral("m_comboPolicy"));
    fitComboToItems(m_comboPolicy);
    m_comboBackup = makeCombo(group, {tr("Disable"), tr("Enable")}, kListWidth);
    m_comboBackup->setObjectName(QStringLiteral("m_comboBackup"));
    m_comboBackupWay = makeCombo(group, {tr("Upload to FTP"), tr("Send to Email")}, kListWidth);
    m_comboBackupWay->setObjectName(QStringLiteral("m_comboBackupWay"));
    const QStringList labels = {tr("Save Days(7-30)"), tr("Storage Media"), tr("Storage Strategy"), tr("Auto Backup"),
                                tr("Backup Type")};
    // Runs parallel to labels: entry i of both forms one row, so a new setting needs an entry in
    // each and a higher loop limit.
    QWidget *const controls[] = {m_editDays, m_comboMedia, m_comboPolicy, m_comboBackup, m_comboBackupWay};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(labels.at(i), group), i + 1, 0);
        grid->addWidget(new QLabel(group), i + 1, 1);
        grid->addWidget(controls[i], i + 1, 2);
        grid->addWidget(new QLabel(group), i + 1, 3);
    }
    groupLayout->addLayout(grid);
    groupLayout->addLayout(new QGridLayout);
    groupLayout->addStretch(1);
    // toggled also fires when code changes the box, not just on a user's click, which is why the
    // other methods block signals around setChecked.
    connect(m_checkAll, &QCheckBox::toggled, this, &SY_Log_Widget::onCheckBoxAllInfoClicked);
    connect(m_comboBackup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SY_Log_Widget::onClickedComboBoxAutoBackup);

    PushButton *defaults = makeSkinButton(tr("Default"), this, "m_btnDefault");
    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(defaults, &QPushButton::clicked, this, &SY_Log_Widget::onDefaultParameterBtnClicked);
    connect(save, &QPushButton::clicked, this, &SY_Log_Widget::onSaveBtnClicked);
    makePageColumn(this, {group, makeButtonStrip(this, {nullptr, defaults, nullptr, save})});
}

// Sets the seven kinds and the All Type box to one state. It serves the All Type handler, the
// default values and the reset before an answer is shown.
void SY_Log_Widget::setAllLogTypesChecked(bool checked)
{
    for (QCheckBox *box : m_kinds)
        box->setChecked(checked);
    // Without the blocker a changed All Type box would emit toggled, and its handler would run
    // this method a second time.
    const QSignalBlocker block(m_checkAll);
    m_checkAll->setChecked(checked);
}

void SY_Log_Widget::onCheckBoxAllInfoClicked(bool bclicked)
{
    setAllLogTypesChecked(bclicked);
}

void SY_Log_Widget::onClickedComboBoxAutoBackup(int index)
{
    // Index 0 is Disable, so the backup type can be chosen only while automatic backup is on.
    m_comboBackupWay->setEnabled(index != 0);
}

void SY_Log_Widget::onRefreshUI(const char *text, int command)
{
    // The controls do not exist before this point; Default and Save test the same flag before they
    // use them.
    if (!m_uiBuilt) {
        initUI();
        m_uiBuilt = true;
    }
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "SystemLogConfig", &doc);
    if (root.isNull() || command != kLogGet)
        return;
    // Clears the ticks of an earlier answer first. An answer without LogLevel therefore shows no
    // kind ticked.
    setAllLogTypesChecked(false);
    if (root.hasAttribute(QStringLiteral("LogLevel"))) {
        const QString level = root.attribute(QStringLiteral("LogLevel"));
        int found = 0;
        for (int i = 0; i < 7; ++i) {
            // A search for each word makes the order and the separators in the text irrelevant:
            // "+DEBUG+ALARM" ticks boxes 0 and 4. This works because none of the seven words is
            // part of another.
            const bool on = level.contains(QLatin1String(kLogWords[i]));
            m_kinds[i]->setChecked(on);
            found += on ? 1 : 0;
        }
        // All Type is ticked only when all seven words were found. The seven boxes are already
        // set, so its handler need not run.
        if (found == 7) {
            const QSignalBlocker block(m_checkAll);
            m_checkAll->setChecked(true);
        }
    }
    if (root.hasAttribute(QStringLiteral("MaxDay")))
        m_editDays->setText(root.attribute(QStringLiteral("MaxDay")));
    if (root.attribute(QStringLiteral("StoreMedia")) == QLatin1String("FLASH"))
        m_comboMedia->setCurrentIndex(0);
    // Any policy other than OVERWRITE shows as Stop When Full; a missing attribute leaves the list
    // unchanged.
    if (root.hasAttribute(QStringLiteral("StorePolicy")))
        m_comboPolicy->setCurrentIndex(root.attribute(QStringLiteral("StorePolicy")) == QLatin1String("OVERWRITE") ? 1 : 0);
    if (root.hasAttribute(QStringLiteral("AutoBackup"))) {
        // Compared as text: every value except exactly "0" counts as enabled.
        const bool on = root.attribute(QStringLiteral("AutoBackup")) != QLatin1String("0");
        m_comboBackup->setCurrentIndex(on ? 1 : 0);
        // Set directly, because currentIndexChanged is not emitted when the list already stands at
        // the wanted index, and the handler would then not run.
        m_comboBackupWay->setEnabled(on);
    }
    // A missing attribute gives an empty string, which matches neither word and leaves the backup
    // type alone.
    const QString way = root.attribute(QStringLiteral("BackupWay"));
    if (way == QLatin1String("EMAIL"))
        m_comboBackupWay->setCurrentIndex(1);
    else if (way == QLatin1String("FTP"))
        m_comboBackupWay->setCurrentIndex(0);
}

void SY_Log_Widget::onDefaultParameterBtnClicked()
{
    if (!m_uiBuilt)
        return;
    // Fills in all kinds, 30 days (the top of the range in the caption), FLASH, overwriting when
    // full and no automatic backup. The values stay in the form until Save is pressed.
    setAllLogTypesChecked(true);
    m_editDays->setText(QStringLiteral("30"));
    m_comboMedia->setCurrentIndex(0);
    m_comboPolicy->setCurrentIndex(1);
    m_comboBackup->setCurrentIndex(0);
    m_comboBackupWay->setCurrentIndex(1);
    // Needed besides the index change above: if the backup list already stood at 0, no signal came
    // to disable this one.
    m_comboBackupWay->setEnabled(false);
}

void SY_Log_Widget::onSaveBtnClicked()
{
    if (!m_uiBuilt)
        return;
    QString level;
    for (int i = 0; i < 7; ++i) {
        // Each word gets a plus sign in front, the first one too: Debug and Error ticked give
        // "+DEBUG+ERROR". With nothing ticked the text is empty.
        if (m_kinds[i]->isChecked())
            level += QLatin1Char('+') + QLatin1String(kLogWords[i]);
    }
    ConfigTextBuilder text("SystemLogConfig", ConfigTextBuilder::CRLF);
    // Mirrors the reading in onRefreshUI, so a changed word must change in both places. AutoBackup
    // is sent as its list index, 0 or 1, and BackupWay goes along even while its list is disabled.
    text.add("LogLevel", level)
        .add("MaxDay", m_editDays->text())
        .add("StoreMedia", m_comboMedia->currentIndex() == 0 ? QStringLiteral("FLASH") : QString())
        .add("StorePolicy", m_comboPolicy->currentIndex() != 0 ? QStringLiteral("OVERWRITE") : QStringLiteral("FULLSTOP"))
        .add("AutoBackup", m_comboBackup->currentIndex())
        .add("BackupWay", m_comboBackupWay->currentIndex() != 0 ? QStringLiteral("EMAIL") : QStringLiteral("FTP"));
    saveConfig(kLogSet, text.text(), kLogSaveTexts);
}
