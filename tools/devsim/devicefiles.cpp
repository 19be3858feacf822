// What a device keeps of the files and settings a client hands it: the
// alarm sound and the last time-sync values.
#include "device.h"

namespace devsim {

namespace {

constexpr int kErrInvalidArg = -2;
// Raw PCM, 8000 samples/s, 16 bits, mono: at most a minute.
constexpr int kMaxAlarmSoundBytes = 60 * 8000 * 2;

} // namespace

void Device::countTimeSync(int enabled, int maxError, int interval)
{
    ++m_status.timeSyncs;
    m_status.lastTimeSyncEnabled = enabled;
    m_status.lastTimeSyncMaxError = maxError;
    m_status.lastTimeSyncInterval = interval;
}

int Device::acceptAudioUpload(const QByteArray &pcm)
{
    // Whole 16-bit samples only, and not more than the device can hold.
    if (pcm.isEmpty() || pcm.size() % 2 != 0 || pcm.size() > kMaxAlarmSoundBytes)
        return kErrInvalidArg;
    ++m_status.audioUploads;
    m_status.lastAudioUpload = pcm;
    return 0;
}

} // namespace devsim
