// Fuzz target: arbitrary bytes as a configuration answer to the store. The
// first byte picks the answer code (its low bits, among every code the store
// parses; bit 7: the answer is parsed a second time into the filled store);
// the rest is the answer's text.
#include "fuzzsupport.h"
#include "remoteconfigstore.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

constexpr int kCommands[] = {300, 305, 306, 311, 314, 315, 316, 600, 650, 1026, 1030, 1031, 1050, 500,
                             501, 700, 800, 1201, 1300, 1402, 1404, 1407, 1412, 1417, 1429, 1520, 1522};
constexpr int kCommandCount = int(std::size(kCommands));

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const int command = kCommands[(data[0] & 0x7F) % kCommandCount];
    const QByteArray text = fuzzsupport::text(data + 1, size - 1);
    RemoteConfigStore store;
    store.parseResponse(text.constData(), command, 1);
    if (data[0] & 0x80)
        store.parseResponse(text.constData(), command, 1);
    return 0;
}
