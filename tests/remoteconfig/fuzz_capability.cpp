// Fuzz target: arbitrary bytes as a device's capability answer (1020) and
// algorithm list (1428), read into one capability record as the main window
// reads them at log-in. The first byte picks the order: bit 0 the list
// first, bit 1 the capability answer read a second time; the rest is split
// at the first NUL into the two texts (no NUL: both get the whole text).
#include "devicecapability.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

namespace {

// A handle no device holds: the algorithm-list request the service key asks
// for fails at once.
constexpr int64_t kHandle = 9001;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const fuzzsupport::TwoTexts texts = fuzzsupport::twoTexts(data + 1, size - 1);
    const QByteArray &capabilities = texts.first;
    const QByteArray &algorithms = texts.second;
    DeviceCapability record;
    if (data[0] & 1)
        record.parseAlgorithmList(kHandle, algorithms.constData());
    record.parseSystemConfig(kHandle, capabilities.constData());
    if (data[0] & 2)
        record.parseSystemConfig(kHandle, capabilities.constData());
    if (!(data[0] & 1))
        record.parseAlgorithmList(kHandle, algorithms.constData());
    record.hasHighParabola();
    DeviceCapability copy = record;
    copy.flag("SupportAlgorithmService");
    return 0;
}
