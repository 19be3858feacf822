/*
 * Builds the page of basic client settings, fills it from a given configuration and writes it
 * back. setBasicConfig keeps a copy in m_config and shows it; a save collects the controls into a
 * fresh configuration, hands it to setSysConfig and takes it over into m_config only when that
 * returns 0. Combo boxes are stored as item indexes, so the order of their items is part of the
 * saved format. Hardware and multithreaded decoding are coupled through a signal, which makes the
 * order of setting them matter. A platform login fixes the play mode and hides two rows.
 */
#include "csysbasicconfig.h"

#include "loginsession.h"
#include "qnvrwebmessagebox.h"
#include "settingsform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSysBasicConfig::CSysBasicConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CSysBasicConfig"));
    using namespace SettingsForm;
    const QString restart = tr("【Restart to take effect】");
    const QString replay = tr("【Replay takes effect】");

    m_lbLanguage = rowLabel(this, "m_lbLanguage", tr("System Language"));
    m_cbxLanguage = comboBox(this, "m_cbxLanguage",
                             {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("Türkçe")});
    m_lbHint = hintLabel(this, "m_lbHint", restart);
    m_lbVideoOutput = rowLabel(this, "m_lbVideoOutput", tr("Video Output"));
    m_cbxVideoOutput = comboBox(this, "m_cbxVideoOutput", {tr("OpenGL GPU Render"), tr("Direct3D9 GPU Render")});
    m_lbHint_2 = hintLabel(this, "m_lbHint_2", restart);
    m_lbPlayMode = rowLabel(this, "m_lbPlayMode", tr("Play Mode"));
    m_cbxPlayMode = comboBox(this, "m_cbxPlayMode", {tr("Delay"), tr("A Little Delay"), tr("Real Time")});
    m_lbHint_3 = hintLabel(this, "m_lbHint_3", replay);
    m_lbHwaccelMode = rowLabel(this, "m_lbHwaccelMode", tr("Hwaccel Mode"));
    m_cbxHwaccelMode = comboBox(this, "m_cbxHwaccelMode", {tr("Disable"), tr("Dxva2 Hwaccel")});
    m_lbHint_4 = hintLabel(this, "m_lbHint_4", replay);
    m_lbMultiThreadDecode = rowLabel(this, "m_lbMultiThreadDecode", tr("MultiThread Decode"));
    m_cbxMultiThreadDecode = comboBox(this, "m_cbxMultiThreadDecode", {tr("Disable"), tr("Enable")});
    m_lbHint_5 = hintLabel(this, "m_lbHint_5", replay);
    m_lbPatrolInterval = rowLabel(this, "m_lbPatrolInterval", tr("Patrol interval time(seconds)"));
    m_edtPatrolInterval = new QLineEdit(this);
    m_edtPatrolInterval->setObjectName(QStringLiteral("m_edtPatrolInterval"));
    m_lbNVRFastFrameType = rowLabel(this, "m_lbNVRFastFrameType", tr("NVR Fast Frame Type"));
    m_cbxNVRFastFrameType = comboBox(this, "m_cbxNVRFastFrameType", {tr("All Frame"), tr("Only I Frame")});
    m_lbNetworkAdaption = rowLabel(this, "m_lbNetworkAdaption", tr("Network segment adaptation"));
    m_cbxm_lbNetworkAdaption = comboBox(this, "m_cbxm_lbNetworkAdaption", {tr("Disable"), tr("Enable")});
    m_lbNetAdaptionTips = hintLabel(
        this, "m_lbNetAdaptionTips",
        tr("When you add a device after you start, the device IP is automatically modified"));
    m_btnSave = new QPushButton(tr("Save"), this);
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));

    // Shown until setBasicConfig runs. Multithreaded decoding starts enabled to agree with the
    // hardware mode, which starts at index 0.
    m_cbxPlayMode->setCurrentIndex(1);
    m_cbxMultiThreadDecode->setCurrentIndex(1);
    setTabOrder(m_cbxLanguage, m_edtPatrolInterval);
    setTabOrder(m_edtPatrolInterval, m_btnSave);

    // The handler runs for changes made by code as well as by the user, but not when the index set
    // is already the current one.
    connect(m_cbxHwaccelMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSysBasicConfig::onHardwareAccel_currentIndexChanged);
    if (isPlatformLogin()) {
        m_cbxPlayMode->setCurrentIndex(0);
        m_cbxPlayMode->setEnabled(false);
        // Hidden boxes keep their indexes and configFromControls still reads them, so a save
        // carries their values along.
        for (QWidget *w : std::initializer_list<QWidget *>{m_lbNVRFastFrameType, m_cbxNVRFastFrameType,
                                                          m_lbNetworkAdaption, m_cbxm_lbNetworkAdaption,
                                                          m_lbNetAdaptionTips})
            w->hide();
    }
    m_messageBox = new QNvrWebMessageBox(this);
    connect(m_btnSave, &QPushButton::clicked, this, &CSysBasicConfig::OnSaveBtnClicked);
}

CSysBasicConfig::~CSysBasicConfig() = default;

bool CSysBasicConfig::isPlatformLogin() const
{
    return loginType == 1;
}

void CSysBasicConfig::initLayout()
{
    struct Row {
        QLabel *label;
        QWidget *control;
        int controlWidth;
        QLabel *hint;
    };
    QList<Row> rows = {
        {m_lbLanguage, m_cbxLanguage, 200, m_lbHint},
        {m_lbVideoOutput, m_cbxVideoOutput, 200, m_lbHint_2},
        {m_lbPlayMode, m_cbxPlayMode, 200, m_lbHint_3},
        {m_lbHwaccelMode, m_cbxHwaccelMode, 200, m_lbHint_4},
        {m_lbMultiThreadDecode, m_cbxMultiThreadDecode, 200, m_lbHint_5},
        {m_lbPatrolInterval, m_edtPatrolInterval, 40, nullptr},
    };
    // The network adaptation row has to stay last: its tips are placed at the y the loop below
    // ends on.
    if (!isPlatformLogin()) {
        rows.append({m_lbNVRFastFrameType, m_cbxNVRFastFrameType, 150, nullptr});
        rows.append({m_lbNetworkAdaption, m_cbxm_lbNetworkAdaption, 150, nullptr});
    }
    int y = 50;
    for (int i = 0; i < rows.size(); ++i) {
        // Eight rows end at 50 + 42 * 7 = 344 and put the save button at 406; the six rows of a
        // platform login end at 260 and put it at 322.
        y = 50 + 42 * i;
        const Row &row = rows.at(i);
        row.label->setGeometry(50, y, 200, 22);
        row.control->setGeometry(270, y, row.controlWidth, 23);
        if (row.hint)
            row.hint->setGeometry(490, y, 400, 22);
    }
    if (!isPlatformLogin()) {
        // The form's 600 pixels, or the room the page leaves on a narrower
        // screen, where the tips go on in a second line.
        const int room = qBound(200, width() - 480, 600);
        // Word wrap must be on before heightForWidth is asked, as a label without it has no height
        // that depends on width. A page 900 wide gives the tips 420 pixels from x = 470, which
        // leaves 10 at the right edge.
        m_lbNetAdaptionTips->setWordWrap(true);
        m_lbNetAdaptionTips->setGeometry(470, y, room, qMax(23, m_lbNetAdaptionTips->heightForWidth(room)));
    }
    m_btnSave->setGeometry(490, y + 62, 100, 23);
}

void CSysBasicConfig::setBasicConfig(const BasicConfig *config)
{
    if (!config)
        return;
    m_config = *config;
    // An interval of 0 is replaced by 10 in the copy only; the caller's configuration is not
    // changed.
    if (m_config[BasicPatrolInterval] == 0)
        m_config[BasicPatrolInterval] = 10;
    m_cbxLanguage->setCurrentIndex(m_config[BasicLanguage]);
    m_cbxVideoOutput->setCurrentIndex(m_config[BasicVideoOutput]);
    m_cbxPlayMode->setCurrentIndex(isPlatformLogin() ? 0 : m_config[BasicPlayMode]);
    // Must come before the multithread box: a change here runs
    // onHardwareAccel_currentIndexChanged, which overwrites that box. With stored values 0 and 0,
    // going from mode 1 to 0 first switches multithreading to 1, and the next line puts the stored
    // 0 back.
    m_cbxHwaccelMode->setCurrentIndex(m_config[BasicHwAccel]);
    m_cbxMultiThreadDecode->setCurrentIndex(m_config[BasicMultiThreadDecode]);
    m_cbxNVRFastFrameType->setCurrentIndex(m_config[BasicNvrFastFrames]);
    m_cbxm_lbNetworkAdaption->setCurrentIndex(m_config[BasicNetSegmentAdapt]);
    m_edtPatrolInterval->setText(QString::number(m_config[BasicPatrolInterval]));
}

// The interval is handed in as a number, so OnSaveBtnClicked can check it first. The braces zero
// any entry that is not assigned here.
BasicConfig CSysBasicConfig::configFromControls(int patrol) const
{
    BasicConfig config{};
    config[BasicLanguage] = m_cbxLanguage->currentIndex();
    config[BasicPatrolInterval] = patrol;
    config[BasicVideoOutput] = m_cbxVideoOutput->currentIndex();
    config[BasicPlayMode] = m_cbxPlayMode->currentIndex();
    config[BasicHwAccel] = m_cbxHwaccelMode->currentIndex();
    config[BasicMultiThreadDecode] = m_cbxMultiThreadDecode->currentIndex();
    config[BasicNvrFastFrames] = m_cbxNVRFastFrameType->currentIndex();
    config[BasicNetSegmentAdapt] = m_cbxm_lbNetworkAdaption->currentIndex();
    return config;
}

void CSysBasicConfig::OnSaveBtnClicked()
{
    // toInt gives 0 for empty or non-numeric text, so "", "abc", "0" and "-5" are all refused by
    // the one test below, before anything is stored.
    const int patrol = m_edtPatrolInterval->text().toInt();
    m_messageBox->setTitle(tr("Hint"));
    if (patrol <= 0) {
        // Say which value was refused and what it may be.
        m_messageBox->setText(tr("Save failure") + QLatin1Char('\n')
                              + tr("%1: a whole number above 0").arg(m_lbPatrolInterval->text()));
        m_messageBox->show();
        return;
    }
    const BasicConfig config = configFromControls(patrol);
    const int result = setSysConfig(CfgBasic, &config);
    // After a failed save m_config still holds the last configuration that was loaded or stored,
    // while the controls keep what the user entered.
    if (result == 0)
        m_config = config;
    m_messageBox->setText(result == 0 ? tr("Save successfully") : tr("Save failure"));
    m_messageBox->show();
    emit patrolSettingsSaved();
}

void CSysBasicConfig::onHardwareAccel_currentIndexChanged(int index)
{
    // Index 1 forces multithreaded decoding off and locks its box; index 0 turns it on and unlocks
    // it, whatever was chosen before. An index of -1, an empty selection, changes nothing.
    if (index == 1) {
        m_cbxMultiThreadDecode->setCurrentIndex(0);
        m_lbMultiThreadDecode->setEnabled(false);
        m_cbxMultiThreadDecode->setEnabled(false);
    } else if (index == 0) {
        m_cbxMultiThreadDecode->setCurrentIndex(1);
        m_lbMultiThreadDecode->setEnabled(true);
        m_cbxMultiThreadDecode->setEnabled(true);
    }
}

void CSysBasicConfig::disableHwAccel()
{
    // Has to precede configFromControls: if the mode was 1, the handler runs within this call and
    // switches multithreading to 1, so the configuration read next holds both changes. The result
    // is stored at once, without a message box.
    m_cbxHwaccelMode->setCurrentIndex(0);
    const BasicConfig config = configFromControls(m_edtPatrolInterval->text().toInt());
    if (setSysConfig(CfgBasic, &config) == 0)
        m_config = config;
}
