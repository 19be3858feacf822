#ifndef PAVOLEN_DEVICES_FIRMWAREFILEHEADER_H
#define PAVOLEN_DEVICES_FIRMWAREFILEHEADER_H

#include <cstdint>

// The 1556-byte header at the start of a "FIRMWARE88" package file: the
// package's CRC-32 (offset 8, computed over the header with that field taken
// as 0), the file size (offset 12), the flag byte of the parts present
// (offset 16), the sizes of parts 1 to 3 (offsets 24, 292, 564) and the text
// naming the devices the package is for (offset 296).
struct FirmwareFileHeader
{
    static constexpr int kSize = 1556;
    static constexpr int kCrcOffset = 8;
    static constexpr int kFileSizeOffset = 12;
    static constexpr int kFlagsOffset = 16;
    static constexpr int kPartSizeOffsets[3] = {24, 292, 564};
    static constexpr int kTargetTextOffset = 296;

    uint8_t bytes[kSize] = {};

    uint32_t crc() const;
    int32_t fileSize() const;
    uint8_t flags() const { return bytes[kFlagsOffset]; }
    int32_t partSize(int part) const; // part 0..2
    // The target text, cut at its NUL or at the end of the header.
    const char *targetText(int *length) const;
};

// Copies the header out of the first bytes of a package (buffer holds
// bufferSize bytes) and checks it: CRC, magic "FIRMWARE88" (first 8
// characters), and that the header and the parts its flags name add up to
// the file-size field. A file-size field other than totalSize is logged and
// passed over. The three part sizes are zeroed first and filled as they are
// read. 0 when the header holds, -1 otherwise (with a log line).
int readFirmwareFileHeader(const uint8_t *buffer, int bufferSize, int64_t totalSize, int32_t *partSize1,
                           int32_t *partSize2, int32_t *partSize3, FirmwareFileHeader *header);

#endif
