/*
 * Shows the NVR's general settings as a form and writes them back as one text. requestData asks
 * for the values, onAnswer passes the reply to parseGeneralConfig, and that fills the widgets and
 * calls markAnswered once the text has proved usable. Apply runs the other way: buildSaveText
 * turns the widgets into the set text and onSaveBtnClicked sends it. Two values are also held
 * outside the widgets between these steps: m_language, which has no widget, and m_resolution,
 * which must outlive a refill of its combo box.
 */
#include "qsyscnfgeneralsetting.h"

#include "nvranswer.h"
#include "nvrform.h"
#include "pagewidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QSysCnfGeneralSetting::QSysCnfGeneralSetting(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    m_labelTransparency = NvrForm::rowLabel(this, "m_labelTransparency", tr("Transparency"));
    m_cbxTransparency = NvrForm::combo(this, "m_cbxTransparency", {tr("Opaque"), tr("Translucent"), tr("Transparent")});
    m_labelDeviceID = NvrForm::rowLabel(this, "m_labelDeviceID", tr("Device ID"));
    m_lineEditDeviceID = NvrForm::lineEdit(this, "m_lineEditDeviceID");
    m_lineEditDeviceID->setText(QStringLiteral("0"));
    // Shown but not editable: the ID goes back in buildSaveText as it was read, with "0" standing
    // here until an answer brings one.
    m_lineEditDeviceID->setEnabled(false);
    m_labelResolution = NvrForm::rowLabel(this, "m_labelResolution", tr("Resolution"));
    // Starting list, used until an answer with a ResolutionList replaces it.
    m_cbxResolution = NvrForm::combo(this, "m_cbxResolution",
                                     {QStringLiteral("1024*768"), QStringLiteral("1280*800"), QStringLiteral("1280*1024"),
                                      QStringLiteral("1366*768"), QStringLiteral("1440*900"), QStringLiteral("1920*1080"),
                                      QStringLiteral("3840*2160")});
    m_labelBootWizard = NvrForm::rowLabel(this, "m_labelBootWizard", tr("Wizard For Startup"));
    m_cbxBootWizard = NvrForm::combo(this, "m_cbxBootWizard", {tr("Disable"), tr("Enable")});
    m_labelLine = new QLabel(this);
    m_btnSave = NvrForm::button(this, "m_btnSave", tr("Apply"));
    setTabOrder(m_cbxTransparency, m_lineEditDeviceID);
    setTabOrder(m_lineEditDeviceID, m_cbxResolution);
    setTabOrder(m_cbxResolution, m_cbxBootWizard);
    setTabOrder(m_cbxBootWizard, m_btnSave);
    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfGeneralSetting::onSaveBtnClicked);
}

void QSysCnfGeneralSetting::layoutUi()
{
    m_labelTransparency->setGeometry(100, 70, 120, 22);
    m_cbxTransparency->setGeometry(235, 70, 220, 22);
    m_labelDeviceID->setGeometry(100, 102, 120, 22);
    m_lineEditDeviceID->setGeometry(235, 102, 220, 22);
    m_labelResolution->setGeometry(100, 134, 120, 22);
    m_cbxResolution->setGeometry(235, 134, 220, 22);
    m_labelBootWizard->setGeometry(100, 166, 120, 22);
    m_cbxBootWizard->setGeometry(235, 166, 220, 22);
    m_labelLine->setGeometry(50, 208, 600, 1);
    styleSeparator(m_labelLine);
    // The left edge sits on the combo box's right one: 235 + 220 - 1 = 454.
    m_btnSave->setGeometry(m_cbxBootWizard->geometry().right(), 218, 75, 23);
}

void QSysCnfGeneralSetting::requestData(DRV_DEV_INFO *)
{
    getConfig(kGet);
}

// The command needs no check, since answerCommands names kGet alone.
void QSysCnfGeneralSetting::onAnswer(int, const char *text)
{
    parseGeneralConfig(text);
}

QStringList QSysCnfGeneralSetting::parseResolutionList(const QByteArray &list)
{
    QStringList items;
    QByteArray rest = list;
    while (!rest.isEmpty()) {
        const int comma = rest.indexOf(',');
        // Covers both "no comma" (-1) and "comma first" (0). So "a,,b," yields only "a": once "a,"
        // is removed the rest starts with a comma.
        if (comma <= 0)
            break;
        items.append(QString::fromLatin1(rest.left(comma)));
        rest.remove(0, comma + 1);
    }
    return items;
}

void QSysCnfGeneralSetting::parseGeneralConfig(const char *text)
{
    NvrElement root;
    // Without a device, or with a text that has no plain childless root, the form keeps its values
    // and is not marked as answered.
    if (!device() || !NvrAnswer::readRoot(text, &root) || root.hasChildren)
        return;
    for (const NvrAttribute &a : qAsConst(root.attributes)) {
        if (a.name == "Language") {
            m_language = a.value.left(15);
        } else if (a.name == "Transparency") {
            // Anything but "0" or "1" shows as Transparent and is therefore saved as 2.
            m_cbxTransparency->setCurrentIndex(a.value == "0" ? 0 : a.value == "1" ? 1 : 2);
        } else if (a.name == "DevID") {
            m_lineEditDeviceID->setText(QString::fromUtf8(a.value));
        } else if (a.name == "Resolution") {
            // Kept because the list may follow in the same text: clearing the combo box would lose
            // the choice, so the ResolutionList branch selects it again.
            m_resolution = QString::fromLatin1(a.value);
            selectText(m_cbxResolution, m_resolution);
        } else if (a.name == "GuideEnable") {
            m_cbxBootWizard->setCurrentIndex(a.value == "1" ? 1 : 0);
        } else if (a.name == "ResolutionList") {
            m_cbxResolution->clear();
            m_cbxResolution->addItems(parseResolutionList(a.value));
            selectText(m_cbxResolution, m_resolution);
        }
    }
    markAnswered();
}

QByteArray QSysCnfGeneralSetting::buildSaveText() const
{
    // The combo index is itself the transparency value, so the order of the items in the
    // constructor must stay 0, 1, 2.
    return NvrText::Builder("GeneralConfig")
        .add("Language", QString::fromLatin1(m_language))
        .add("Transparency", m_cbxTransparency->currentIndex())
        .add("DevID", m_lineEditDeviceID->text())
        .add("Resolution", m_cbxResolution->currentText())
        .add("GuideEnable", m_cbxBootWizard->currentIndex() == 1 ? 1 : 0)
        .closedWithLf();
}

void QSysCnfGeneralSetting::onSaveBtnClicked()
{
    if (!deviceToSave())
        return;
    showResult(setConfig(kSet, buildSaveText()));
}
