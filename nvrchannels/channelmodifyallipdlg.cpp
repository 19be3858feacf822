/*
 * Collects a start address, a netmask and a gateway, checks them, and passes them to the manager
 * widget, which carries out the batch change. setNvr has to run before the dialog is shown,
 * because it fills the edits from the NVR. OK stops at the first failed check, leaves a hint and
 * keeps the dialog open; once the checks pass, the request is handed over and the dialog closes.
 */
#include "channelmodifyallipdlg.h"

#include "channeladdress.h"
#include "mainchannelmanagewidget.h"
#include "titlestrip.h"

#include "dialogform.h"
#include "devinfo.h"

#include <QLineEdit>

ChannelModifyAllIPDlg::ChannelModifyAllIPDlg(MainChannelManageWidget *manager)
    : DropShadowWidget(manager), m_manager(manager)
{
    setObjectName(QStringLiteral("ChannelModifyAllIPDlg"));
    setWindowTitle(tr("ChannelModifyAllIPDlg"));
    setFixedSize(452, 212);
    m_form.title = formLabel(this, "m_lblTextTitle", tr("Batch Modify IP"), QRect(90, 5, 261, 22));
    m_form.title->setAlignment(Qt::AlignCenter);
    m_form.build(this, "m_StartIPAddrlineEdit", 452);
    m_form.hint = formLabel(this, "m_lblTextInfo", QString(), QRect(20, 150, 411, 16));
    m_form.ok = formButton(this, "m_OKBtn", tr("OK"), QRect(310, 180, 61, 23));
    m_form.cancel = formButton(this, "m_CancelBtn", tr("Quit"), QRect(380, 180, 61, 23));
    connect(m_form.close, &QPushButton::clicked, this, &ChannelModifyAllIPDlg::onbtnCloseclicked);
    connect(m_form.ok, &QPushButton::clicked, this, &ChannelModifyAllIPDlg::onbtnOkClicked);
    connect(m_form.cancel, &QPushButton::clicked, this, &ChannelModifyAllIPDlg::onbtnCancleClicked);
}

void ChannelModifyAllIPDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    paintTitleStrip(this);
}

void ChannelModifyAllIPDlg::setNvr(DRV_DEV_INFO *nvr)
{
    if (!nvr)
        return;
    m_nvr = nvr;
    const QString devId = QString::fromLatin1(textOf(nvr->devId));
    const int dot = devId.lastIndexOf(QLatin1Char('.'));
    // Proposes an address ending in 11 beside the NVR: the text up to the last dot is kept, so a
    // devId ending in 7.20 gives 7.11. Without a dot the edit stays empty, which OK then reports
    // as a missing address.
    m_form.address->setText(dot < 0 ? QString() : (devId.left(dot + 1) + QStringLiteral("11")).left(31));
    m_form.netmask->setText(QString::fromLatin1(nvr->netInfoNetmask()));
    m_form.gateway->setText(QString::fromLatin1(nvr->netInfoGateway()));
}

void ChannelModifyAllIPDlg::onbtnOkClicked()
{
    const QString address = m_form.address->text();
    const QString netmask = m_form.netmask->text();
    const QString gateway = m_form.gateway->text();
    QString error;
    if (address.isEmpty())
        error = tr("The IP address can not be null");
    else if (netmask.isEmpty())
        error = tr("The Subnet mask can not be null");
    else if (gateway.isEmpty())
        error = tr("The Gateway can not be null");
    else if (address == gateway)
        error = tr("The IP address is the same as the gateway");
    else
        error = ChannelAddress::subnetError(address, netmask, gateway);
    if (!error.isEmpty()) {
        m_form.hint->setText(error);
        return;
    }
    // checkAddress writes its own hint, and the chain ends at the first bad text, so the hint
    // belongs to that field.
    if (!checkAddress(address) || !checkAddress(netmask) || !checkAddress(gateway))
        return;
    char normalised[64] = {};
    // Zero means the address is free. Of the whole batch, this asks about the start address alone.
    if (m_manager->checkIpAvailable(normalised, address.toLatin1().constData()) != 0) {
        m_form.hint->setText(tr("The IP address is occupied"));
        return;
    }
    m_manager->batchModifyIp(address, netmask, gateway);
    onbtnCloseclicked();
}

void ChannelModifyAllIPDlg::onbtnCancleClicked()
{
    onbtnCloseclicked();
}

// OK, Cancel and the title button all end here, so no old hint is left for the next opening.
void ChannelModifyAllIPDlg::onbtnCloseclicked()
{
    m_form.hint->clear();
    reject();
    close();
}
