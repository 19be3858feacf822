/*
 * Builds and places the widgets of a record-mode form. The constructor creates them all and ends
 * with layoutUi, which derives the lower part of the page from the positions of the channel boxes.
 * requestData sends the one command of the page, and the Apply button is connected to a slot with
 * an empty body.
 */
#include "qsyscnfrecordplan.h"


#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QSysCnfRecordPlan::QSysCnfRecordPlan(int pageId, CNVRConfig *window)
    : NvrConfigPage(pageId, window)
{
    setObjectName(QStringLiteral("QSysCnfRecordPlan"));
    resize(660, 304);
    m_labelIPChannel = new QLabel(tr("IP Channel"), this);
    m_labelIPChannel->setObjectName(QStringLiteral("m_labelIPChannel"));
    m_labelIPChannel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cbxIPChannel = new QComboBox(this);
    m_cbxIPChannel->setObjectName(QStringLiteral("m_cbxIPChannel"));
    // The list is fixed at 1 to 12 and does not depend on an NVR; the copy targets below have
    // kChannelBoxes entries.
    for (int i = 1; i <= 12; ++i)
        m_cbxIPChannel->addItem(QString::number(i));
    m_cbxIPChannel->setCurrentIndex(0);
    m_SplitLine1 = new QLabel(this);
    m_SplitLine1->setObjectName(QStringLiteral("m_SplitLine1"));
    m_radioBtnNoRecord = new QRadioButton(tr("NoRecord"), this);
    m_radioBtnNoRecord->setObjectName(QStringLiteral("m_radioBtnNoRecord"));
    m_radioBtnTimeRecord = new QRadioButton(tr("TimeRecord"), this);
    m_radioBtnTimeRecord->setObjectName(QStringLiteral("m_radioBtnTimeRecord"));
    QPalette blue = m_radioBtnTimeRecord->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 200));
    m_radioBtnTimeRecord->setPalette(blue);
    m_radioBtnNoRecord->setChecked(true);
    m_labelCopySetTo = new QLabel(tr("Copy Setting to"), this);
    m_labelCopySetTo->setObjectName(QStringLiteral("m_labelCopySetTo"));
    m_checkBoxAllChannel = new QCheckBox(tr("All Channels"), this);
    m_checkBoxAllChannel->setObjectName(QStringLiteral("m_checkBoxAllChannel"));
    for (int i = 0; i < kChannelBoxes; ++i) {
        // Padded to two digits: i = 0 gives the text "01" and, below, the object name
        // "m_checkBox01".
        auto *box = new QCheckBox(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), this);
        box->setObjectName(QStringLiteral("m_checkBox%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Ticks the box of the channel selected at this moment, the first one. Later selections do
        // not move the tick, as the channel box has no slot.
        box->setChecked(i == m_cbxIPChannel->currentIndex());
        m_channelBoxes[size_t(i)] = box;
    }
    m_SplitLine2 = new QLabel(this);
    m_SplitLine2->setObjectName(QStringLiteral("m_SplitLine2"));
    m_btnSave = new QPushButton(tr("Apply"), this);
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));
    connect(m_btnSave, &QPushButton::clicked, this, &QSysCnfRecordPlan::onSaveBtnClicked);
    layoutUi();
}

QSysCnfRecordPlan::~QSysCnfRecordPlan() = default;

void QSysCnfRecordPlan::layoutUi()
{
    m_labelIPChannel->setGeometry(200, 20, 80, 22);
    m_cbxIPChannel->setGeometry(295, 20, 220, 22);
    m_SplitLine1->setGeometry(20, 52, 750, 1);
    m_radioBtnNoRecord->setGeometry(100, 202, 90, 22);
    m_radioBtnTimeRecord->setGeometry(195, 202, 110, 22);
    m_labelCopySetTo->setGeometry(50, 229, 120, 22);
    m_checkBoxAllChannel->setGeometry(50, 256, 120, 22);
    // Sixteen boxes to a row: n = 17 is column 1 of row 1, at x 87 and y 314.
    for (int n = 0; n < kChannelBoxes; ++n)
        m_channelBoxes[size_t(n)]->setGeometry(50 + 37 * (n % 16), 288 + 26 * (n / 16), 36, 16);
    // The last row starts at y 340, which puts the line at 371 and the Apply button at 381. A
    // change of kChannelBoxes moves both, but box 15 must exist for the button's x.
    const QRect lastRow = m_channelBoxes[kChannelBoxes - 1]->geometry();
    m_SplitLine2->setGeometry(20, lastRow.top() + 31, 750, 1);
    m_btnSave->setGeometry(m_channelBoxes[15]->geometry().right() - 75, m_SplitLine2->y() + 10, 75, 23);
    styleSeparator(m_SplitLine1);
    styleSeparator(m_SplitLine2);
}

// Ignores the device passed in and leaves the sending to getConfig.
void QSysCnfRecordPlan::requestData(DRV_DEV_INFO *)
{
    getConfig(3600);
}

void QSysCnfRecordPlan::onSaveBtnClicked()
{
    // The record plan is not read from the device, so there is nothing to write.
}
