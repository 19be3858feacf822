// Fuzz target: arbitrary bytes as a firmware package in memory, with and
// without the payload check, then every look-up on what was accepted.
#include "fmwpkg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (int check = 0; check < 2; ++check) {
        int err = 0;
        fmw_header *h = create_fmw_header_from_cache(data, uint32_t(size), check, 1, nullptr, &err);
        if (!h)
            continue;
        get_fmw_text_by_tag(h, FMW_TAG_IDENTITY);
        for (int t = 1; t < (1 << 16); t <<= 1)
            get_fmw_img_by_type(h, t, nullptr, nullptr, nullptr, nullptr);
        for (int i = -1; i < 10; ++i)
            get_fmw_img_by_index(h, i, nullptr, nullptr, nullptr, nullptr, nullptr);
        check_img_crc(h, nullptr, data);
        compare_fmw_header(h, h, 0);
        release_fmw_header(h);
    }
    return 0;
}
