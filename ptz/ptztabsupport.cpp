#include "ptztabsupport.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "ptzcontroller.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

DRV_DEV_INFO *PtzDeviceRef::get()
{
    if (!m_device)
        return nullptr;
    // A LAN channel record is registered under "<devId>-CH-<n>", every other
    // record (platform channels too) under its devId.
    DRV_DEV_INFO *registered = nullptr;
    if (g_sdkCore && g_sdkCore->registry()) {
        const DeviceRegistry *registry = g_sdkCore->registry();
        registry->findDevice(deviceKey(m_device), &registered);
        if (registered != m_device && m_device->channel > 0)
            registry->findDevice(channelKey(m_device, m_device->channel), &registered);
    }
    if (registered != m_device)
        m_device = nullptr;
    return m_device;
}

namespace PtzTabs {

int send(DRV_DEV_INFO *device, const QByteArray &text)
{
    const PtzController *controller = ptzController();
    if (!device || !controller)
        return -1;
    const int result = controller->ptzControlEx(device, text.constData());
    if (result != 0)
        writeLog(0, "ptzControlEx return error code=%d, device %s", result, fieldText(device->devId).constData());
    return result;
}

bool isListedPreset(const QByteArray &name)
{
    if (name.contains('s') || name.contains('o'))
        return false;
    return !name.contains('#') || name.startsWith('#');
}

QString presetNameOfRow(const QString &rowText)
{
    const int colon = rowText.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QString();
    QString name = rowText.mid(colon + 1);
    const int mark = name.indexOf(QLatin1Char('('));
    if (mark >= 0)
        name.truncate(mark);
    return name;
}

int boundedCount(int count)
{
    return qBound(0, count, kMaxRows);
}

QString failureText(int result)
{
    return QCoreApplication::translate("PtzTabs", "The device did not take the command (error %1)").arg(result);
}

void showHint(QWidget *owner, const QString &text)
{
    auto *box = owner->findChild<QNvrWebMessageBox *>(QStringLiteral("ptzHintBox"), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QNvrWebMessageBox(owner);
        box->setObjectName(QStringLiteral("ptzHintBox"));
    }
    box->setTitle(QCoreApplication::translate("PtzTabs", "Hint"));
    box->setText(text);
    box->show();
}

void showModalHint(QWidget *parent, const QString &text)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(QCoreApplication::translate("PtzTabs", "Hint"));
    box.setText(text);
    box.exec();
}

bool askYesNo(const QString &title, const QString &text)
{
    // Questions go through the program's message-box seam while a test
    // answers them.
    if (QNvrWebMessageBox::hasTestResponder()) {
        QNvrWebMessageBox box;
        box.setTitle(title);
        box.setCancelVisible(true);
        box.setText(text);
        return box.exec() == 1;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("PtzTabs", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("PtzTabs", "No"));
    return box.exec() == QMessageBox::Yes;
}

void paintTitleStrip(QWidget *dialog)
{
    QPainter painter(dialog);
    if (!painter.isActive())
        return;
    const QPixmap strip(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/drop_title.png"));
    painter.drawPixmap(QRect(0, 0, dialog->width(), 27), strip);
}

} // namespace PtzTabs
