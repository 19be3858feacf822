/*
 * Requests the record and alarm answers under one login handle and later uses that same handle to
 * tell whether the store's record settings belong to this device. A derived page calls
 * recordConfigRead before it touches the store, and save afterwards.
 */
#include "storagepage.h"

#include "recordconfigdocument.h"
#include "remoteconfigstore.h"

#include <QCoreApplication>

namespace {

constexpr int kGetRecordConfig = 700;
constexpr int kGetAlarmConfig = 800;

} // namespace

StoragePage::StoragePage(QWidget *parent)
    : FormPage(parent)
{
}

void StoragePage::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kGetRecordConfig);
    requestGet(kGetAlarmConfig);
}

void StoragePage::showResult(RemoteCfg_Widget *page, int64_t result)
{
    if (result < 0)
        showNotice(page, tr("Error"), tr("Configuration failed"));
    else
        showNotice(page, QString(), tr("Configuration successful"));
}

bool StoragePage::recordConfigRead()
{
    if (m_loginHandle < 0)
        return true;  // the save goes on and is refused as "Configuration failed"
    // Settings that came in over another login have a different owner and are not accepted.
    if (RemoteConfigStore::instance().groupOwner(RemoteConfigStore::GroupRecord) == m_loginHandle)
        return true;
    notify(tr("The device's record settings have not been read yet. Wait for them and save again."));
    return false;
}

void StoragePage::save()
{
    saveRecordConfig(this, m_loginHandle, m_channel);
}
