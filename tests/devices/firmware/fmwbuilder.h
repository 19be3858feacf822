// Writes firmware packages for tests: valid ones, and helpers to reseal a
// package after a deliberate change so that only the intended check fails.
#pragma once

#include "fmwpkg.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace fmwtest {

struct Package
{
    std::string magic = FMW_MAGIC_FIRMWARE;
    int32_t type = 1;
    // (tag, bytes); each text is stored with a terminating zero unless the
    // bytes already end without one on purpose (rawTexts).
    std::vector<std::pair<int32_t, std::string>> texts;
    std::vector<std::string> images;
    bool rawTexts = false;
};

inline uint32_t crc(const std::vector<uint8_t> &b, size_t from, size_t len)
{
    return crc32_compute(b.data() + from, int(len));
}

inline fmw_header_fa *fixedArea(std::vector<uint8_t> &b)
{
    return reinterpret_cast<fmw_header_fa *>(b.data());
}

// Sum of the stored text sizes, read back from the marks.
inline uint32_t textBytes(const std::vector<uint8_t> &b)
{
    fmw_header_fa fa;
    std::memcpy(&fa, b.data(), sizeof fa);
    uint32_t sum = 0;
    for (int i = 0; i < fa.va_nums && size_t(FMW_FIXED_AREA_SIZE + (i + 1) * FMW_MARK_SIZE) <= b.size(); ++i) {
        fmw_va_mark m;
        std::memcpy(&m, b.data() + FMW_FIXED_AREA_SIZE + i * FMW_MARK_SIZE, sizeof m);
        if (m.size > 0)
            sum += uint32_t(m.size);
    }
    return sum;
}

// Recomputes the three header CRCs and the file CRC over the bytes as they
// stand (marks and texts laid out back to back after the fixed area).
inline void reseal(std::vector<uint8_t> &b)
{
    fmw_header_fa fa;
    std::memcpy(&fa, b.data(), sizeof fa);
    const size_t marks = fa.va_nums > 0 ? size_t(fa.va_nums) * FMW_MARK_SIZE : 0;
    const size_t markEnd = std::min(b.size(), FMW_FIXED_AREA_SIZE + marks);
    const size_t headerEnd = std::min(b.size(), FMW_FIXED_AREA_SIZE + marks + textBytes(b));
    fa.header_fa_crc = crc(b, 24, FMW_FIXED_AREA_SIZE - 24);
    if (FMW_FIXED_AREA_SIZE + marks <= b.size())
        fa.header_vamark_crc = crc(b, FMW_FIXED_AREA_SIZE, marks);
    std::memcpy(b.data(), &fa, sizeof fa);
    std::vector<uint8_t> hdr(b.begin() + 24, b.begin() + FMW_FIXED_AREA_SIZE);
    hdr.insert(hdr.end(), b.begin() + FMW_FIXED_AREA_SIZE, b.begin() + long(std::max(markEnd, headerEnd)));
    fa.header_crc = crc32_compute(hdr.data(), int(hdr.size()));
    std::memcpy(b.data(), &fa, sizeof fa);
    fa.file_crc = crc(b, 12, b.size() - 12);
    std::memcpy(b.data(), &fa, sizeof fa);
}

inline std::vector<uint8_t> build(const Package &p)
{
    const int32_t n = int32_t(p.texts.size());
    std::vector<uint8_t> out(FMW_FIXED_AREA_SIZE + size_t(n) * FMW_MARK_SIZE);
    fmw_header_fa fa{};
    std::memcpy(fa.magic, p.magic.data(), std::min<size_t>(8, p.magic.size()));
    fa.type = p.type;
    fa.va_nums = n;
    fa.img_nums = int32_t(p.images.size());
    for (int i = 0; i < n; ++i) {
        std::string t = p.texts[size_t(i)].second;
        if (!p.rawTexts)
            t.push_back('\0');
        fmw_va_mark m{p.texts[size_t(i)].first, int32_t(out.size()), int32_t(t.size())};
        if (p.texts[size_t(i)].second.empty() && !p.rawTexts)
            m.size = 0, m.start = 0, t.clear();
        std::memcpy(out.data() + FMW_FIXED_AREA_SIZE + i * FMW_MARK_SIZE, &m, sizeof m);
        out.insert(out.end(), t.begin(), t.end());
    }
    fa.header_size = uint32_t(out.size());
    for (size_t k = 0; k < p.images.size() && k < FMW_MAX_IMAGES; ++k) {
        const std::string &img = p.images[k];
        fa.img[k].param[0] = uint8_t(k + 1);
        fa.img[k].offset = int32_t(out.size());
        fa.img[k].size = uint32_t(img.size());
        fa.img[k].crc = crc32_compute(img.data(), int(img.size()));
        out.insert(out.end(), img.begin(), img.end());
    }
    fa.fmw_size = uint32_t(out.size());
    std::memcpy(out.data(), &fa, sizeof fa);
    reseal(out);
    return out;
}

// A typical camera package: identity text under tag 4, two images.
inline Package cameraPackage()
{
    Package p;
    p.texts = {{1, "V5.2.1"}, {FMW_TAG_IDENTITY, "X_B_Y"}, {7, "kernel"}, {8, "rootfs"}};
    p.images = {std::string(3000, 'k'), std::string(1500, 'r')};
    return p;
}

} // namespace fmwtest

namespace fmwtest {

// "FIRMWARE88" packages: the 1556-byte header (CRC at 8, file size at 12,
// part flags at 16, part sizes at 24 / 292 / 564, target text at 296), then
// the parts the flags name.
constexpr size_t kF88HeaderSize = 1556;

inline void putU32(std::vector<uint8_t> &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Recomputes the header CRC over the header as it stands.
inline void resealFirmware88(std::vector<uint8_t> &b)
{
    putU32(b, 8, 0);
    putU32(b, 8, crc32_compute(b.data(), int(kF88HeaderSize)));
}

inline std::vector<uint8_t> buildFirmware88(const std::string &target,
                                            const std::vector<std::string> &parts = {std::string(700, 'p')})
{
    std::vector<uint8_t> b(kF88HeaderSize, 0);
    std::memcpy(b.data(), "FIRMWARE", 8);
    const size_t sizeAt[3] = {24, 292, 564};
    uint32_t total = uint32_t(kF88HeaderSize);
    for (size_t i = 0; i < parts.size() && i < 3; ++i) {
        b[16] = uint8_t(b[16] | (1u << i));
        putU32(b, sizeAt[i], uint32_t(parts[i].size()));
        total += uint32_t(parts[i].size());
    }
    std::memcpy(b.data() + 296, target.data(), std::min<size_t>(target.size(), 564 - 296 - 1));
    putU32(b, 12, total);
    for (size_t i = 0; i < parts.size() && i < 3; ++i)
        b.insert(b.end(), parts[i].begin(), parts[i].end());
    resealFirmware88(b);
    return b;
}

} // namespace fmwtest
