// Fuzz target: arbitrary bytes as the texts the device page reads from a
// device or from a file one wrote: a camera's device-type answer (1030)
// that checks the stored channel layout (first byte even), or the head of a
// configuration file picked for upload, whose owner is checked against the
// chosen devices (odd; bit 1: read from a file of the target's own, cut at
// 64 KiB as the dialog reads it). The rest is the text.
#include "channellayoutanswer.h"
#include "configfileowner.h"
#include "fuzzsupport.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    const QByteArray text = fuzzsupport::text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        ChannelLayoutAnswer::read(text);
        return 0;
    }
    if (!(data[0] & 2)) {
        ConfigFileOwner::fromHead(text);
        return 0;
    }
    static const QString path = fuzzsupport::privatePath(QStringLiteral("config.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size()) {
        file.close();
        ConfigFileOwner::fromFile(path);
    }
    return 0;
}
