/*
 * Shows the camera's 3D-locate switch and track time and sends the user's choice back.
 * setLocateCfg fills both boxes from a reported configuration; the save handler sends their
 * values, and only after the camera accepts them does it update the device record and ask for the
 * configuration again. The device's locateStatus is thus written from both directions, by reports
 * and by saves.
 */
#include "ptzlocatewidget.h"

#include "devinfo.h"
#include "ptzcommands.h"
#include "qnvrwebmessagebox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PTZLocateWidget::PTZLocateWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PTZLocateWidget"));
    resize(205, 213);
    auto *vertical = new QVBoxLayout(this);
    vertical->setSpacing(2);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->addSpacerItem(new QSpacerItem(188, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    m_lbLocateStatus = new QLabel(tr("3D Locate Status"), this);
    m_lbLocateStatus->setObjectName(QStringLiteral("m_lbLocateStatus"));
    m_cbbLocateStatus = new QComboBox(this);
    m_cbbLocateStatus->setObjectName(QStringLiteral("m_cbbLocateStatus"));
    m_lbTrackTime = new QLabel(tr("Track Time"), this);
    m_lbTrackTime->setObjectName(QStringLiteral("m_lbTrackTime"));
    m_cbbTrackTime = new QComboBox(this);
    m_cbbTrackTime->setObjectName(QStringLiteral("m_cbbTrackTime"));
    grid->addWidget(m_lbLocateStatus, 0, 0);
    grid->addWidget(m_cbbLocateStatus, 0, 1);
    grid->addWidget(m_lbTrackTime, 1, 0);
    grid->addWidget(m_cbbTrackTime, 1, 1);
    vertical->addLayout(grid, 4);
    vertical->addSpacerItem(new QSpacerItem(168, 69, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addSpacerItem(new QSpacerItem(88, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnSave = new QPushButton(tr("save"), this);
    m_btnSave->setObjectName(QStringLiteral("m_btnSave"));
    m_btnSave->setMinimumSize(75, 23);
    row->addWidget(m_btnSave);
    vertical->addLayout(row, 1);
    vertical->addSpacerItem(new QSpacerItem(178, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The layout's items are 0 top spacer, 1 grid, 2 middle spacer, 3 button row and 4 bottom
    // spacer; an item added in between shifts these indexes.
    vertical->setStretch(0, 1);
    vertical->setStretch(2, 4);
    vertical->setStretch(4, 1);

    PtzTabs::setPageBackground(this);
    m_messageBox = new QNvrWebMessageBox(this);
    // The item order matters: the index is used directly as the status, 0 for close and 1 for
    // open.
    m_cbbLocateStatus->addItem(tr("close "));
    m_cbbLocateStatus->addItem(tr("open"));
    // Connected by hand because the slot's name does not follow the on_object_signal pattern.
    connect(m_btnSave, &QPushButton::clicked, this, &PTZLocateWidget::onBtnSaveclicked);
}

void PTZLocateWidget::setLocateCfg(const PTZ_LOCATE_CFG *cfg)
{
    if (!cfg)
        return;
    // A status without an item clears the selection instead of showing a wrong one.
    m_cbbLocateStatus->setCurrentIndex(cfg->status >= 0 && cfg->status < m_cbbLocateStatus->count() ? cfg->status : -1);
    // Without a positive step the loop below could not advance towards time_max, so the old time
    // entries stay.
    if (cfg->time_step <= 0)
        return;
    if (DRV_DEV_INFO *device = m_device.get())
        device->locateStatus = cfg->status;
    m_cbbTrackTime->clear();
    // From 5 to 20 by 5 this offers 5, 10, 15 and 20. The 64-bit counter keeps the last addition
    // from overflowing when time_max is near the int limit, and kMaxRows bounds the list for a
    // huge range.
    for (qint64 t = cfg->time_min; t <= cfg->time_max && m_cbbTrackTime->count() < PtzTabs::kMaxRows;
         t += cfg->time_step)
        m_cbbTrackTime->addItem(QString::number(t));
    // When the current time is not on a step, the box stays on its first entry, which Qt selects
    // when filling an empty box.
    const int now = m_cbbTrackTime->findText(QString::number(cfg->time_now));
    if (now >= 0)
        m_cbbTrackTime->setCurrentIndex(now);
}

void PTZLocateWidget::onBtnSaveclicked()
{
    DRV_DEV_INFO *device = m_device.get();
    if (!device)
        return;
    // No selection (-1) is sent as 0, close; an empty time box likewise gives 0.
    const int status = qMax(0, m_cbbLocateStatus->currentIndex());
    const int timeNow = m_cbbTrackTime->currentText().toInt();
    const int result = PtzTabs::send(device, PtzCommands::setLocateCfg(status, timeNow));
    if (result != 0) {
        PtzTabs::showHint(this, PtzTabs::failureText(result));
        return;
    }
    device->locateStatus = status;
    m_messageBox->setTitle(QString());
    m_messageBox->setText(tr("Successfully saved"));
    m_messageBox->show();
    PtzTabs::send(device, PtzCommands::getLocateCfg()); // a failure is logged
}
