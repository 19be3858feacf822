/*
 * Validates the fixed-size header of a firmware package held in a byte buffer.
 * readFirmwareFileHeader copies the bytes into the caller's struct and judges that copy, so the
 * accessors work without the buffer afterwards. They decode little-endian fields from the raw
 * bytes on demand and do no validation of the values, which is why a caller should first see a
 * return of 0.
 */
#include "firmwarefileheader.h"

#include "fmwpkg.h"
#include "logger.h"

#include <cstring>

namespace {

constexpr char kMagic[] = "FIRMWARE88";
constexpr int kMagicBytes = 8;

uint32_t readU32(const uint8_t *p)
{
    // Widening before the shift keeps the top byte out of a signed int's sign bit. Bytes 14 06 00
    // 00 (hex) give 0x614, which is 1556.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

// Before C++17, indexing the array at run time needs this definition outside the class.
constexpr int FirmwareFileHeader::kPartSizeOffsets[3];

uint32_t FirmwareFileHeader::crc() const
{
    return readU32(bytes + kCrcOffset);
}

int32_t FirmwareFileHeader::fileSize() const
{
    return int32_t(readU32(bytes + kFileSizeOffset));
}

int32_t FirmwareFileHeader::partSize(int part) const
{
    return part >= 0 && part < 3 ? int32_t(readU32(bytes + kPartSizeOffsets[part])) : 0;
}

const char *FirmwareFileHeader::targetText(int *length) const
{
    const char *text = reinterpret_cast<const char *>(bytes + kTargetTextOffset);
    // The text may fill its area without a NUL, so callers need the length (at most 1556 - 296 =
    // 1260). The pointer is valid as long as the header object.
    const void *nul = std::memchr(text, 0, size_t(kSize - kTargetTextOffset));
    if (length)
        *length = nul ? int(static_cast<const char *>(nul) - text) : kSize - kTargetTextOffset;
    return text;
}

int readFirmwareFileHeader(const uint8_t *buffer, int bufferSize, int64_t totalSize, int32_t *partSize1,
                           int32_t *partSize2, int32_t *partSize3, FirmwareFileHeader *header)
{
    int32_t *sizes[3] = {partSize1, partSize2, partSize3};
    for (int32_t *s : sizes) {
        if (s)
            *s = 0;
    }
    if (!buffer || !header || bufferSize < FirmwareFileHeader::kSize) {
        writeLog(0, "header error: %d bytes are no firmware header\n", bufferSize);
        return -1;
    }
    std::memcpy(header->bytes, buffer, FirmwareFileHeader::kSize);

    // The field is cleared in a second copy, so the caller's header keeps the stored CRC.
    FirmwareFileHeader zeroed = *header;
    std::memset(zeroed.bytes + FirmwareFileHeader::kCrcOffset, 0, 4);
    if (crc32_compute(zeroed.bytes, FirmwareFileHeader::kSize) != header->crc()) {
        writeLog(0, "crc error\n");
        return -1;
    }
    if (header->fileSize() != totalSize)
        writeLog(0, "size error(header->file_size = %d, total_size = %lld\n", header->fileSize(),
                 static_cast<long long>(totalSize));
    if (std::memcmp(header->bytes, kMagic, kMagicBytes) != 0) {
        writeLog(0, "magic number error\n");
        return -1;
    }
    // 64 bits, so three large sizes cannot overflow the sum. Flags 0x05 with sizes 100 and 200 for
    // parts 1 and 3 need a file size of 1556 + 100 + 200 = 1856; part 2's field is then ignored.
    int64_t sum = FirmwareFileHeader::kSize;
    for (int part = 0; part < 3; ++part) {
        if (!(header->flags() & (1u << part)))
            continue;
        const int32_t size = header->partSize(part);
        if (size < 0) {
            writeLog(0, "size error\n");
            return -1;
        }
        sum += size;
        if (sizes[part])
            *sizes[part] = size;
    }
    if (sum != header->fileSize()) {
        writeLog(0, "size error\n");
        return -1;
    }
    return 0;
}
