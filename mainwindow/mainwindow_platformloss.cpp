// The platform connection lost and found again after a platform log-in: the
// device library reports the loss (notice 9001), the cloud devices go
// offline in the views (the panes say so), and the account logs in again
// with growing waits; once it is back the device list (with the devices'
// states) and the watched streams are asked for again.
#include "mainwindow.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "errortext.h"
#include "loginsession.h"
#include "loginthread.h"
#include "logger.h"
#include "platformrelogin.h"
#include "sdkcore.h"

#include <dravik.h>

#include <cstring>

void MainWindow::onPlatformLost(const QByteArray &reason)
{
    if (m_loginType != 1 || !g_sdkCore)
        return;
    writeLog(0, "platform connection lost (%s); logging in again", reason.left(200).constData());
    if (DeviceRegistry *registry = g_sdkCore->registry()) {
        DeviceRegistry::DeviceMap devices;
        registry->getDevices(devices);
        // A device record takes its channels with it (an NVR's, a lens's).
        for (DRV_DEV_INFO *record : qAsConst(devices)) {
            if (record && record->channel == 0
                && (record->kind == DeviceKindPlatformCamera || record->kind == DeviceKindPlatformNvr))
                handlePlatformDeviceStatus(fieldText(record->devId).constData(), false);
        }
    }
    m_live.showHint(tr("The connection to the cloud platform was lost. Logging in again..."));
    if (!m_platformRelogin) {
        // The account of this log-in; the attempt runs on a thread of its own.
        const QByteArray user(loggedInUser, int(strnlen(loggedInUser, sizeof loggedInUser)));
        const QByteArray password(loggedInPassword, int(strnlen(loggedInPassword, sizeof loggedInPassword)));
        m_platformRelogin = new PlatformRelogin([user, password] { return LoginThread::platformLogin(user, password); },
                                                this);
        connect(m_platformRelogin, &PlatformRelogin::attemptFailed, this, [](int result, int nextWaitMs) {
            writeLog(1, "platform log-in again failed with %d; next attempt in %d ms", result, nextWaitMs);
        });
        connect(m_platformRelogin, &PlatformRelogin::loggedIn, this, &MainWindow::onPlatformBack);
        connect(m_platformRelogin, &PlatformRelogin::gaveUp, this, [this](int result) {
            writeLog(0, "platform log-in again refused with %d; no further attempt", result);
            m_live.showHint(tr("The cloud platform refused the log-in: %1").arg(getErrorText(result)));
        });
    }
    m_platformRelogin->start();
}

void MainWindow::onPlatformBack()
{
    if (m_closing || !g_sdkCore)
        return;
    writeLog(1, "platform logged in again after %d attempt(s)", m_platformRelogin ? m_platformRelogin->attempts() : 0);
    // The list brings the devices' states; the panes and recordings that
    // still show a cloud device are watched again.
    const int listed = QX_RequestDeviceList("");
    if (listed != 0)
        writeLog(0, "platform device list not asked for: %d", listed);
    g_sdkCore->rewatchPlatformStreams();
    m_live.showHint(tr("The connection to the cloud platform is back"));
}
