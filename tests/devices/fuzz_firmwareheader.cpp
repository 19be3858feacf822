// Fuzz target: arbitrary bytes as a firmware file of the second header form
// ("FIRMWARE88"), read by the batch upgrade as it checks a package for a
// device: the file under a folder of the target's own, its header read and
// its target text matched against a camera with a file-system identity and
// one with only a model. The first byte sets up the header the way a real
// file has it, so that the checks behind the CRC are reached: bit 0 writes
// the header's CRC, bit 1 the file's real size into its size field, bit 2
// the magic; the rest is the file.
#include "devinfo.h"
#include "firmwarefileheader.h"
#include "fmwpkg.h"
#include "fuzzsupport.h"
#include "upgradefile.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void putU32(QByteArray *bytes, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[offset + i] = char(value >> (8 * i));
}


} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzzsupport::quiet();
    QByteArray file = fuzzsupport::text(data + 1, size - 1);
    if (file.size() >= FirmwareFileHeader::kSize) {
        if (data[0] & 4)
            std::memcpy(file.data(), "FIRMWARE", 8);
        if (data[0] & 2)
            putU32(&file, FirmwareFileHeader::kFileSizeOffset, uint32_t(file.size()));
        if (data[0] & 1) {
            QByteArray header = file.left(FirmwareFileHeader::kSize);
            putU32(&header, FirmwareFileHeader::kCrcOffset, 0);
            putU32(&file, FirmwareFileHeader::kCrcOffset, crc32_compute(header.constData(), header.size()));
        }
    }

    // The header on its own, as the buffer and as a file of another size.
    int32_t parts[3] = {};
    FirmwareFileHeader header;
    const auto *bytes = reinterpret_cast<const uint8_t *>(file.constData());
    if (readFirmwareFileHeader(bytes, file.size(), file.size(), &parts[0], &parts[1], &parts[2], &header) == 0)
        header.targetText(nullptr);
    readFirmwareFileHeader(bytes, file.size(), int64_t(file.size()) + 1, nullptr, nullptr, nullptr, &header);

    static const QString path = fuzzsupport::privatePath(QStringLiteral("package.bin"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
        return 0;
    out.close();
    const upgradefile::Package package = upgradefile::inspect(QFile::encodeName(path));
    DRV_DEV_INFO identified;
    std::strcpy(identified.fileSystemId, "HX-IPC-7100");
    DRV_DEV_INFO modelOnly;
    std::strcpy(modelOnly.model, "HX3-IPC V1.2");
    upgradefile::matchDevice(package, &identified);
    upgradefile::matchDevice(package, &modelOnly);
    return 0;
}
