/*
 * Shows and changes the language of the camera's own menus. getRemoteConfigCmd stores the login
 * handle and requests the setting; onRefreshUI takes the answer, builds the page on its first call
 * and selects the matching list entry. Save turns the selected index back into the camera's word
 * and sends it. Both directions go through kLanguageValues, so the list and the table must keep
 * the same order.
 */
#include "sy_devlanguage_widget.h"

#include "answerdocument.h"
#include "configtextbuilder.h"
#include "pagekit.h"
#include "pagewidgets.h"
#include "pushbutton.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {
constexpr int kLanguageGet = 205;
constexpr int kLanguageSet = 227;
// The camera's language values, by list index.
const char *const kLanguageValues[] = {"zh_cn", "zh_tw", "en_us"};
} // namespace

SY_DevLanguage_Widget::SY_DevLanguage_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

SY_DevLanguage_Widget::~SY_DevLanguage_Widget() = default;

void SY_DevLanguage_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kLanguageGet);
}

void SY_DevLanguage_Widget::initUI()
{
    QGroupBox *group = pagekit::makeRoomyGroup(tr("Device language settings"), this, 550, 75);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(20, 20, 20, 0);
    grid->setAlignment(Qt::AlignTop);
    // The entries stand in the order of kLanguageValues, because only the index links a caption to
    // its value: index 1 shows Traditional Chinese and is saved as zh_tw.
    m_comboLanguage = makeCombo(group, {tr("Chinese"), tr("Traditional Chinese"), tr("EngLish")}, 200);
    m_comboLanguage->setObjectName(QStringLiteral("m_comboLanguage"));
    grid->addWidget(new QLabel(tr("List of languages"), group), 0, 0);
    grid->addWidget(m_comboLanguage, 0, 1);

    PushButton *save = makeSkinButton(tr("Save"), this, "m_btnSave");
    connect(save, &QPushButton::clicked, this, &SY_DevLanguage_Widget::onLanguageSetBtnClicked);
    makePageColumn(this, {group, makeButtonStrip(this, {save})});
}

void SY_DevLanguage_Widget::onRefreshUI(const char *text, int command)
{
    // The page is built before the answer is checked, so even an unusable answer leaves a page on
    // screen.
    if (!m_uiBuilt) {
        initUI();
        m_uiBuilt = true;
    }
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "MiscConfig", &doc);
    if (root.isNull() || command != kLanguageGet || !root.hasAttribute(QStringLiteral("Language")))
        return;
    const QString value = root.attribute(QStringLiteral("Language"));
    // A value that matches none of the three leaves the selection as it is.
    for (int i = 0; i < 3; ++i) {
        if (value == QLatin1String(kLanguageValues[i]))
            m_comboLanguage->setCurrentIndex(i);
    }
}

void SY_DevLanguage_Widget::onLanguageSetBtnClicked()
{
    if (!m_uiBuilt)
        return;
    qDebug("wbn LanguageSet onSaveBtnClicked 0000");
    const int index = m_comboLanguage->currentIndex();
    ConfigTextBuilder text("MiscConfig", ConfigTextBuilder::CRLF);
    // Without a selection the index is -1; the range check keeps it from reading outside the
    // table.
    text.add("Language", index >= 0 && index < 3 ? QString::fromLatin1(kLanguageValues[index]) : QString());
    qDebug().noquote() << "wbn LanguageSet loginId =" << m_loginHandle << " req = " << QString::fromUtf8(text.text());
    saveConfig(kLanguageSet, text.text());
}
