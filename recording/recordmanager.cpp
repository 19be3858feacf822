#include "recordmanager.h"

#include "devinfo.h"
#include "logger.h"
#include "sdkcore.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kMaxSchemes = 256;
const char kDefaultSchemeName[] = "Default Strategy";

RecordEngine *makeRecordManager()
{
    return new RecordManager;
}

} // namespace

RecordManager::RecordManager() = default;

RecordManager::~RecordManager()
{
    QMutexLocker lock(&m_mutex);
    qDeleteAll(m_schemes);
    m_schemes.clear();
}

RecordManager *RecordManager::fromSdk()
{
    return g_sdkCore ? dynamic_cast<RecordManager *>(g_sdkCore->recorder()) : nullptr;
}

int RecordManager::initDefaultScheme(RecordScheme *scheme)
{
    if (!scheme)
        return -1;
    std::memset(scheme, 0, sizeof *scheme);
    scheme->iTimeFile = 10;
    scheme->reserved8256 = 3;
    scheme->reserved8260 = 30;
    scheme->iRecordAudio = 1;
    // Every minute of every day.
    for (RecordSchemeDay &day : scheme->days) {
        day.iCount = 1;
        day.ranges[0].start = 0;
        day.ranges[0].end = 1440;
    }
    return 0;
}

int RecordManager::loadSchemes(const QByteArray &user)
{
    if (user.isEmpty())
        return -1;
    std::vector<RecordScheme> rows(kMaxSchemes);
    int32_t count = kMaxSchemes;
    const int rc = cms_db_getRecordScheme(user.constData(), rows.data(), &count);
    if (rc != 0) {
        // Nothing is known about the stored schemes: the list in memory
        // stays, and no default is written over a scheme that may exist.
        writeLog(0, "loadSchemes, cms_db_getRecordScheme return %d, user=%s", rc, user.constData());
        return rc;
    }
    count = qBound(0, count, kMaxSchemes);

    QMutexLocker lock(&m_mutex);
    qDeleteAll(m_schemes);
    m_schemes.clear();
    m_user = user;
    for (int i = 0; i < count; ++i)
        m_schemes.append(new RecordScheme(rows[size_t(i)]));
    if (m_schemes.isEmpty()) {
        auto scheme = std::make_unique<RecordScheme>();
        initDefaultScheme(scheme.get());
        std::memcpy(scheme->schName, kDefaultSchemeName, sizeof kDefaultSchemeName);
        scheme->iSchType = 0;
        const int saved = cms_db_saveRecordScheme(user.constData(), scheme.get(), 1);
        if (saved != 0)
            writeLog(0, "loadSchemes, cms_db_saveRecordScheme return %d", saved);
        m_schemes.append(scheme.release());
    }
    return 0;
}

int RecordManager::inputRecordFrame(DRV_DEV_INFO *record, int, const uint8_t *, int, const RecordFrameInfo &)
{
    if (m_refused.fetch_add(1) == 0)
        writeLog(0, "inputRecordFrame, dev=%s: local recording is not available in this build",
                 record ? fieldText(record->devId).constData() : "");
    return -1;
}

bool RecordManager::stopDeviceRecord(DRV_DEV_INFO *record)
{
    if (!record)
        return false;
    writeLog(2, "stopDeviceRecord, dev=%s-%d", fieldText(record->devId).constData(), record->channel);
    return true;
}

void RecordManager::getScheduleNames(QStringList &names) const
{
    QMutexLocker lock(&m_mutex);
    for (const RecordScheme *scheme : m_schemes)
        names.append(QString::fromUtf8(scheme->schName, int(strnlen(scheme->schName, sizeof scheme->schName))));
}

int RecordManager::schemeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_schemes.size();
}

int RecordManager::getScheme(const QByteArray &name, RecordScheme *out) const
{
    if (!out)
        return -1;
    QMutexLocker lock(&m_mutex);
    for (const RecordScheme *scheme : m_schemes) {
        if (QByteArray(scheme->schName, int(strnlen(scheme->schName, sizeof scheme->schName))) == name) {
            *out = *scheme;
            return 0;
        }
    }
    return -2;
}

void installRecordManagerForSdk()
{
    sdkServiceFactories().recorder = &makeRecordManager;
}
