// Fuzz target: any text a client sends as a set must be answered (accepted
// or refused) without crashing or corrupting the device's documents.
#include "deviceconfig.h"

#include <cstddef>
#include <cstdint>

using namespace devsim;

namespace {

DeviceConfig makeNvr()
{
    DeviceSpec spec;
    spec.id = QStringLiteral("nvr");
    spec.kind = DeviceKind::Nvr;
    spec.address = QStringLiteral("127.0.0.15");
    spec.serial = QStringLiteral("FUZZ");
    for (int i = 0; i < 4; ++i) {
        ChannelSpec c;
        c.ipAddress = QStringLiteral("10.0.0.%1").arg(i + 1);
        spec.channels.append(c);
    }
    DeviceConfig config;
    QString error;
    if (!config.load(spec, defaultFixtureDir(), &error))
        __builtin_trap();
    return config;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const DeviceConfig base = makeNvr();
    static const bool baseWellFormed = DeviceConfig::isWellFormed(base.document(3803));
    if (!baseWellFormed)
        __builtin_trap();
    static const int codes[] = {325, 3804, 3805, 3809, 3810, 3811, 2550, 320, 227};
    if (size < 1)
        return 0;
    DeviceConfig config = base;
    const int code = codes[data[0] % (sizeof codes / sizeof codes[0])];
    const QByteArray text(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const CommandAnswer answer = config.handle(CommandKind::Set, code, -1, text);
    // Refused sets change nothing; every channel list stays well-formed (the
    // unchanged list is checked once: parsing it for every input would cost
    // more than the set itself).
    if (answer.result != 0 && config.channelStates() != base.channelStates())
        __builtin_trap();
    static const QByteArray baseList = base.document(3803);
    const QByteArray list = config.document(3803);
    if (list != baseList && !DeviceConfig::isWellFormed(list))
        __builtin_trap();
    return 0;
}
