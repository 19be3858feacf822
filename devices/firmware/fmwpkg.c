/*
 * Firmware package reader: opening, verification and look-ups.
 *
 * Every offset and size in a package is outside input. Nothing is read past
 * the file or memory block it came from, and a text is always zero-terminated
 * one byte past its stated size.
 */
#define _FILE_OFFSET_BITS 64
/* Both macros must stand before the first include. They make the C library declare fseeko, ftello
   and localtime_r in strict C modes and ask for 64-bit file offsets. */
#define _POSIX_C_SOURCE 200809L

#include "fmwpkg.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the package layout is read in place and needs a little-endian host"
#endif

/* The fixed area and the marks are copied from the package straight into these structs, so padding
   or a changed field would shift everything behind it. The build stops here instead. */
_Static_assert(sizeof(fmw_img_entry) == 24, "image entry layout");
_Static_assert(sizeof(fmw_header_fa) == FMW_FIXED_AREA_SIZE, "fixed area layout");
_Static_assert(sizeof(fmw_va_mark) == FMW_MARK_SIZE, "mark layout");

/* The header CRCs leave out the first 24 bytes of the fixed area, and kCrcFixedBytes is what
   remains of it. Files are summed in pieces of kChunk bytes. */
enum { kCrcStart = 24, kCrcFixedBytes = FMW_FIXED_AREA_SIZE - kCrcStart, kChunk = 1024 };

static const uint32_t kCrcTable[256] = {
    0x00000000u, 0x77073096u, 0xee0e612cu, 0x990951bau, 0x076dc419u, 0x706af48fu,
    0xe963a535u, 0x9e6495a3u, 0x0edb8832u, 0x79dcb8a4u, 0xe0d5e91eu, 0x97d2d988u,
    0x09b64c2bu, 0x7eb17cbdu, 0xe7b82d07u, 0x90bf1d91u, 0x1db71064u, 0x6ab020f2u,
    0xf3b97148u, 0x84be41deu, 0x1adad47du, 0x6ddde4ebu, 0xf4d4b551u, 0x83d385c7u,
    0x136c9856u, 0x646ba8c0u, 0xfd62f97au, 0x8a65c9ecu, 0x14015c4fu, 0x63066cd9u,
    0xfa0f3d63u, 0x8d080df5u, 0x3b6e20c8u, 0x4c69105eu, 0xd56041e4u, 0xa2677172u,
    0x3c03e4d1u, 0x4b04d447u, 0xd20d85fdu, 0xa50ab56bu, 0x35b5a8fau, 0x42b2986cu,
    0xdbbbc9d6u, 0xacbcf940u, 0x32d86ce3u, 0x45df5c75u, 0xdcd60dcfu, 0xabd13d59u,
    0x26d930acu, 0x51de003au, 0xc8d75180u, 0xbfd06116u, 0x21b4f4b5u, 0x56b3c423u,
    0xcfba9599u, 0xb8bda50fu, 0x2802b89eu, 0x5f058808u, 0xc60cd9b2u, 0xb10be924u,
    0x2f6f7c87u, 0x58684c11u, 0xc1611dabu, 0xb6662d3du, 0x76dc4190u, 0x01db7106u,
    0x98d220bcu, 0xefd5102au, 0x71b18589u, 0x06b6b51fu, 0x9fbfe4a5u, 0xe8b8d433u,
    0x7807c9a2u, 0x0f00f934u, 0x9609a88eu, 0xe10e9818u, 0x7f6a0dbbu, 0x086d3d2du,
    0x91646c97u, 0xe6635c01u, 0x6b6b51f4u, 0x1c6c6162u, 0x856530d8u, 0xf262004eu,
    0x6c0695edu, 0x1b01a57bu, 0x8208f4c1u, 0xf50fc457u, 0x65b0d9c6u, 0x12b7e950u,
    0x8bbeb8eau, 0xfcb9887cu, 0x62dd1ddfu, 0x15da2d49u, 0x8cd37cf3u, 0xfbd44c65u,
    0x4db26158u, 0x3ab551ceu, 0xa3bc0074u, 0xd4bb30e2u, 0x4adfa541u, 0x3dd895d7u,
    0xa4d1c46du, 0xd3d6f4fbu, 0x4369e96au, 0x346ed9fcu, 0xad678846u, 0xda60b8d0u,
    0x44042d73u, 0x33031de5u, 0xaa0a4c5fu, 0xdd0d7cc9u, 0x5005713cu, 0x270241aau,
    0xbe0b1010u, 0xc90c2086u, 0x5768b525u, 0x206f85b3u, 0xb966d409u, 0xce61e49fu,
    0x5edef90eu, 0x29d9c998u, 0xb0d09822u, 0xc7d7a8b4u, 0x59b33d17u, 0x2eb40d81u,
    0xb7bd5c3bu, 0xc0ba6cadu, 0xedb88320u, 0x9abfb3b6u, 0x03b6e20cu, 0x74b1d29au,
    0xead54739u, 0x9dd277afu, 0x04db2615u, 0x73dc1683u, 0xe3630b12u, 0x94643b84u,
    0x0d6d6a3eu, 0x7a6a5aa8u, 0xe40ecf0bu, 0x9309ff9du, 0x0a00ae27u, 0x7d079eb1u,
    0xf00f9344u, 0x8708a3d2u, 0x1e01f268u, 0x6906c2feu, 0xf762575du, 0x806567cbu,
    0x196c3671u, 0x6e6b06e7u, 0xfed41b76u, 0x89d32be0u, 0x10da7a5au, 0x67dd4accu,
    0xf9b9df6fu, 0x8ebeeff9u, 0x17b7be43u, 0x60b08ed5u, 0xd6d6a3e8u, 0xa1d1937eu,
    0x38d8c2c4u, 0x4fdff252u, 0xd1bb67f1u, 0xa6bc5767u, 0x3fb506ddu, 0x48b2364bu,
    0xd80d2bdau, 0xaf0a1b4cu, 0x36034af6u, 0x41047a60u, 0xdf60efc3u, 0xa867df55u,
    0x316e8eefu, 0x4669be79u, 0xcb61b38cu, 0xbc66831au, 0x256fd2a0u, 0x5268e236u,
    0xcc0c7795u, 0xbb0b4703u, 0x220216b9u, 0x5505262fu, 0xc5ba3bbeu, 0xb2bd0b28u,
    0x2bb45a92u, 0x5cb36a04u, 0xc2d7ffa7u, 0xb5d0cf31u, 0x2cd99e8bu, 0x5bdeae1du,
    0x9b64c2b0u, 0xec63f226u, 0x756aa39cu, 0x026d930au, 0x9c0906a9u, 0xeb0e363fu,
    0x72076785u, 0x05005713u, 0x95bf4a82u, 0xe2b87a14u, 0x7bb12baeu, 0x0cb61b38u,
    0x92d28e9bu, 0xe5d5be0du, 0x7cdcefb7u, 0x0bdbdf21u, 0x86d3d2d4u, 0xf1d4e242u,
    0x68ddb3f8u, 0x1fda836eu, 0x81be16cdu, 0xf6b9265bu, 0x6fb077e1u, 0x18b74777u,
    0x88085ae6u, 0xff0f6a70u, 0x66063bcau, 0x11010b5cu, 0x8f659effu, 0xf862ae69u,
    0x616bffd3u, 0x166ccf45u, 0xa00ae278u, 0xd70dd2eeu, 0x4e048354u, 0x3903b3c2u,
    0xa7672661u, 0xd06016f7u, 0x4969474du, 0x3e6e77dbu, 0xaed16a4au, 0xd9d65adcu,
    0x40df0b66u, 0x37d83bf0u, 0xa9bcae53u, 0xdebb9ec5u, 0x47b2cf7fu, 0x30b5ffe9u,
    0xbdbdf21cu, 0xcabac28au, 0x53b39330u, 0x24b4a3a6u, 0xbad03605u, 0xcdd70693u,
    0x54de5729u, 0x23d967bfu, 0xb3667a2eu, 0xc4614ab8u, 0x5d681b02u, 0x2a6f2b94u,
    0xb40bbe37u, 0xc30c8ea1u, 0x5a05df1bu, 0x2d02ef8du,
};

/* Takes and returns the raw running value: callers start with 0xFFFFFFFF and invert once at the
   end. That lets a file be fed in pieces, with the same result as one call over the whole,
   provided the pieces come in order. */
static uint32_t crc32_update(uint32_t crc, const uint8_t *p, uint64_t n)
{
    while (n--)
        crc = kCrcTable[(crc ^ *p++) & 0xFFu] ^ (crc >> 8);
    return crc;
}

/* Zero bytes also give 0, because the start value is inverted unchanged. A result of 0 therefore
   does not tell bad arguments from empty data. */
uint32_t crc32_compute(const void *data, int length)
{
    if (!data || length < 0)
        return 0;
    return ~crc32_update(0xFFFFFFFFu, (const uint8_t *)data, (uint64_t)length);
}

/* A CRC function given when the package was opened from memory takes the place of the built-in
   one. Sums made through compute_file_crc do not come through here and use the built-in one. */
static uint32_t crc_with(const fmw_header *h, const void *data, uint32_t length)
{
    if (h && h->crc)
        return h->crc(data, length, 0);
    return ~crc32_update(0xFFFFFFFFu, (const uint8_t *)data, length);
}

/* Where a package is read from: a file or a memory block. */
typedef struct fmw_source {
    const char *path;
    /* Open while the header is read. deserialize closes it and sets it to null after the header,
       and open_package closes it if an earlier step failed. */
    FILE *file;
    /* Borrowed from the caller and not freed here. */
    const uint8_t *cache;
    uint64_t size;
} fmw_source;

/* Reads up to len bytes at offset, never past the source; returns the count. */
static uint64_t source_read(const fmw_source *src, int64_t offset, void *buf, uint64_t len)
{
    /* This must come before the subtraction below, which would wrap for an offset past the end.
       With size 100, offset 90 and len 20, the count becomes 10. */
    if (offset < 0 || (uint64_t)offset >= src->size)
        return 0;
    if (len > src->size - (uint64_t)offset)
        len = src->size - (uint64_t)offset;
    if (src->cache) {
        memcpy(buf, src->cache + offset, len);
        return len;
    }
    if (fseeko(src->file, offset, SEEK_SET) != 0)
        return 0;
    /* A read error or a file that has shrunk gives a smaller count, so callers compare it with
       what they asked for. */
    return fread(buf, 1, len, src->file);
}

/* Compares size with the room left instead of adding offset and size, so large values cannot wrap
   around. With total 100 and offset 90, a size of 10 fits and 11 does not; offset 100 fits only
   with size 0. */
static int range_inside(int64_t offset, uint64_t size, uint64_t total)
{
    return offset >= 0 && (uint64_t)offset <= total && size <= total - (uint64_t)offset;
}

/* Leaves the stream at its start, which deserialize relies on when it reads the fixed area right
   after. A failed seek or tell gives -1. */
static int64_t file_length(FILE *f)
{
    if (fseeko(f, 0, SEEK_END) != 0)
        return -1;
    const int64_t len = ftello(f);
    rewind(f);
    return len;
}

/* Sums length bytes from offset with the built-in CRC; a negative length, or one past the end,
   means up to the end of the file. *crc is written only when 0 is returned. */
int compute_file_crc(const char *path, int offset, int64_t length, uint32_t *crc)
{
    if (!path || !crc)
        return -1;
    printf("open file (%s), offset[%u]\n", path, (unsigned)offset);
    FILE *f = fopen(path, "rb");
    if (!f) {
        printf("failed open file (%s)\n", path);
        return -1;
    }
    const int64_t total = file_length(f);
    if (offset < 0 || total < 0 || fseeko(f, offset, SEEK_SET) != 0) {
        fclose(f);
        return -1;
    }
    /* An offset at or past the end leaves no bytes, and the CRC of no bytes is 0. */
    const uint64_t avail = total > offset ? (uint64_t)(total - offset) : 0;
    uint64_t want = (length < 0 || (uint64_t)length > avail) ? avail : (uint64_t)length;
    uint8_t buf[kChunk];
    uint32_t c = 0xFFFFFFFFu;
    /* The odd remainder goes first, so that the later pieces are full ones: 2500 bytes are read as
       452, 1024 and 1024. */
    uint64_t chunk = want % kChunk ? want % kChunk : kChunk;
    while (want > 0) {
        if (chunk > want)
            chunk = want;
        const size_t got = fread(buf, 1, chunk, f);
        c = crc32_update(c, buf, got);
        if (got < chunk)
            break;
        want -= chunk;
        chunk = kChunk;
    }
    fclose(f);
    *crc = ~c;
    return 0;
}

/* deserialize compares this with header_fa_crc before va_nums is used to size any memory. */
uint32_t compute_header_fa_crc(const fmw_header *h)
{
    if (!h)
        return 0;
    printf("compute header_fa crc for bytes[%lu]\n", (unsigned long)kCrcFixedBytes);
    return crc_with(h, (const uint8_t *)&h->stHdrFa + kCrcStart, kCrcFixedBytes);
}

/* A negative count gives 0; cast to unsigned, it would become a huge size. */
static uint32_t mark_bytes(const fmw_header *h)
{
    return h->stHdrFa.va_nums > 0 ? (uint32_t)h->stHdrFa.va_nums * FMW_MARK_SIZE : 0;
}

/* Gives 0 when there are no marks. On opening it runs before the texts are read, so that a mark's
   start and size are used only after the sum over the marks has matched. */
uint32_t compute_header_vamark_crc(const fmw_header *h)
{
    if (!h)
        return 0;
    printf("compute compute_header_vamark_crc for bytes[%u]\n", mark_bytes(h));
    if (!h->pastVaMark || mark_bytes(h) == 0)
        return 0;
    return crc_with(h, h->pastVaMark, mark_bytes(h));
}

/* The header CRC over the fixed area's checked bytes, the marks and the
 * texts. *ok is 0 when the concatenation cannot be built exactly as
 * header_size says (a text missing, or sizes that do not add up). */
static uint32_t header_crc(const fmw_header *h, int *ok)
{
    const fmw_header_fa *fa = &h->stHdrFa;
    /* A header_size below 24 counts as 0 instead of wrapping to a huge number. */
    const uint32_t declared = fa->header_size >= kCrcStart ? fa->header_size - kCrcStart : 0;
    printf("compute header crc for bytes[%u],  all header size[%u]\n", declared, fa->header_size);
    *ok = 0;
    /* Adds up the fixed bytes, the marks and each text of non-zero size. A text that could not be
       read has a null pointer and makes the header incomplete. */
    uint64_t need = kCrcFixedBytes + (uint64_t)mark_bytes(h);
    int complete = h->pastVaMark != NULL || mark_bytes(h) == 0;
    for (int i = 0; i < fa->va_nums && h->pastVaMark; ++i) {
        const int32_t size = h->pastVaMark[i].size;
        if (size == 0)
            continue;
        if (size < 0 || !h->pastVaText || !h->pastVaText[i])
            complete = 0;
        else
            need += (uint64_t)size;
    }
    uint32_t crc = 0;
    uint64_t used = 0;
    /* Requiring equality with declared also bounds the allocation: need then fits in 32 bits, and
       so does the cast of used below. */
    uint8_t *buf = (complete && need == declared) ? malloc(need) : NULL;
    if (buf) {
        memcpy(buf, (const uint8_t *)fa + kCrcStart, kCrcFixedBytes);
        used = kCrcFixedBytes;
        if (mark_bytes(h)) {
            memcpy(buf + used, h->pastVaMark, mark_bytes(h));
            used += mark_bytes(h);
        }
        /* Without marks va_nums is not positive, so the loop does not touch a null pastVaMark. The
           order of the texts is that of their marks, not of their start offsets. */
        for (int i = 0; i < fa->va_nums; ++i) {
            const int32_t size = h->pastVaMark[i].size;
            if (size > 0) {
                memcpy(buf + used, h->pastVaText[i], (size_t)size);
                used += (uint64_t)size;
            }
        }
        crc = crc_with(h, buf, (uint32_t)used);
        free(buf);
        *ok = 1;
    }
    printf("compute header crc for bytes[%u], size[%u]\n", (unsigned)used, declared);
    return crc;
}

/* Drops the ok flag, so a header that could not be put together gives 0 here just as a null one
   does. */
uint32_t compute_header_crc(const fmw_header *h)
{
    int ok = 0;
    return h ? header_crc(h, &ok) : 0;
}

/* CRC of every image in use. Returns 0, or -1 at the first mismatch (an
 * image reaching past the source is a mismatch). */
static int check_images(const fmw_header *h, const char *path, const uint8_t *cache,
                        uint64_t total, int quitMessage)
{
    unsigned checked = 0;
    for (int k = 0; k < FMW_MAX_IMAGES; ++k) {
        const fmw_img_entry *img = &h->stHdrFa.img[k];
        /* Size 0 means the slot is not used. The loop covers all FMW_MAX_IMAGES slots and does not
           depend on img_nums. */
        if (img->size == 0)
            continue;
        uint32_t computed = 0;
        /* Tested before the image is touched, because offset and size come from the package. */
        const int inside = range_inside(img->offset, img->size, total);
        if (inside && path) {
            if (compute_file_crc(path, img->offset, img->size, &computed) != 0)
                computed = ~img->crc;
        } else if (inside && cache) {
            computed = crc_with(h, cache + img->offset, img->size);
        } else {
            /* The inverted CRC can never equal the stored one, so an image out of range, or one
               that cannot be read, ends in the mismatch branch below. */
            computed = ~img->crc;
        }
        printf("img[%u] crc[%u], compute crc[%u], size[%u]\n", (unsigned)k, img->crc, computed,
               img->size);
        if (computed != img->crc) {
            printf("compute header crc[%u] for img[%d].crc[%u]\n", computed, k, img->crc);
            if (quitMessage)
                printf("Sorry, img file crc check is failed, so quit...\n");
            return -1;
        }
        ++checked;
    }
    printf("All of [%u] imgs crc checked OK...\n", checked);
    return 0;
}

/* The path wins when both sources are given. A cache comes without its size: it must be at least
   as long as the source the header was opened from, since sourceSize is used as its limit. */
int check_img_crc(const fmw_header *h, const char *path, const void *cache)
{
    if (!h || (!path && !cache))
        return -1;
    if (path) {
        const int64_t len = get_file_size(path);
        return check_images(h, path, NULL, len > 0 ? (uint64_t)len : 0, 0);
    }
    return check_images(h, NULL, (const uint8_t *)cache, h->sourceSize, 0);
}

/* Reads the marks that follow the fixed area, verifies them and then loads their texts. After an
   error the arrays stay in the header, and open_package frees them through release_fmw_header. */
static int read_marks_and_texts(fmw_header *h, const fmw_source *src)
{
    const int32_t vaNums = h->stHdrFa.va_nums;
    printf("_deserialized_packet va_nums[%u]...\n", (unsigned)vaNums);
    if (vaNums < 0) {
        printf("Sorry, malloc pastVaMark faliled, so quit...\n");
        return FMW_E_MARK_MEMORY;
    }
    const uint64_t bytes = (uint64_t)vaNums * FMW_MARK_SIZE;
    /* A package without marks is refused. The subtraction cannot wrap because deserialize has
       turned away sources smaller than the fixed area, and the bound keeps va_nums from asking for
       more memory than the source could fill. */
    if (vaNums == 0 || bytes > src->size - FMW_FIXED_AREA_SIZE) {
        printf("Sorry, read va mark area in header failed, so quit...\n");
        return FMW_E_MARKS;
    }
    h->pastVaMark = calloc((size_t)vaNums, FMW_MARK_SIZE);
    if (!h->pastVaMark) {
        printf("Sorry, malloc pastVaMark faliled, so quit...\n");
        return FMW_E_MARK_MEMORY;
    }
    /* calloc leaves the pointers null, so a text that is not loaded reads as missing and can still
       be passed to free. */
    h->pastVaText = calloc((size_t)vaNums, sizeof(char *));
    if (!h->pastVaText) {
        printf("Sorry, malloc pastVaText faliled, so quit...\n");
        return FMW_E_MARKS;
    }
    if (source_read(src, FMW_FIXED_AREA_SIZE, h->pastVaMark, bytes) != bytes) {
        printf("Sorry, read va mark area in header failed, so quit...\n");
        return FMW_E_MARKS;
    }
    const uint32_t markCrc = compute_header_vamark_crc(h);
    if (markCrc != h->stHdrFa.header_vamark_crc) {
        printf("Sorry, crc[%u] is not equal to header_vamark_crc[%u], so quit...\n", markCrc,
               h->stHdrFa.header_vamark_crc);
        return FMW_E_VAMARK_CRC;
    }
    /* A text that cannot be read does not end the loop; its pointer stays null. header_crc then
       finds the header incomplete, and opening fails with FMW_E_HEADER_CRC. */
    for (int i = 0; i < vaNums; ++i) {
        const fmw_va_mark *m = &h->pastVaMark[i];
        if (m->size == 0)
            continue;
        char *text = NULL;
        uint64_t got = 0;
        if (m->size > 0 && range_inside(m->start, (uint64_t)m->size, src->size)) {
            text = malloc((size_t)m->size + 1);
            if (text)
                got = source_read(src, m->start, text, (uint64_t)m->size);
        }
        if (!text || got != (uint64_t)m->size) {
            free(text);
            printf("Sorry, read variable area[%d] in header failed\n", i);
            continue;
        }
        text[m->size] = '\0';
        h->pastVaText[i] = text;
        printf("content[%d]  :%s, size[%u], start[%u], read[%lu]\n", i, text, (unsigned)m->size,
               (unsigned)m->start, (unsigned long)got);
    }
    return FMW_OK;
}

/* Checks the CRC over the package from byte 12 on, then each image. For a file the sum runs to the
   end of the file, for a cache to fmw_size: with fmw_size 1000 it covers 988 bytes. */
static int verify_payload(const fmw_header *h, const fmw_source *src)
{
    const fmw_header_fa *fa = &h->stHdrFa;
    uint32_t fileCrc = 0;
    if (src->path) {
        /* The file is opened again by its path. If that fails, the inverted CRC forces the
           mismatch below. */
        if (compute_file_crc(src->path, 12, -1, &fileCrc) != 0)
            fileCrc = ~fa->file_crc;
    } else {
        printf("fmw cache size[%lu], real fmw size[%u]\n", (unsigned long)src->size, fa->fmw_size);
        /* The lower bound keeps fmw_size - 12 from wrapping, and the upper one keeps the sum
           inside the block. The block may be longer than the package. */
        if (fa->fmw_size >= 12 && fa->fmw_size <= src->size)
            fileCrc = crc_with(h, src->cache + 12, fa->fmw_size - 12);
        else
            fileCrc = ~fa->file_crc;
    }
    if (fileCrc != fa->file_crc) {
        printf("Sorry, crc[%u] is not equal to file_crc[%u], so quit...\n", fileCrc, fa->file_crc);
        return FMW_E_FILE_CRC;
    }
    if (src->path)
        printf("fmw file[%s] crc[%u] checked ok, then check each img file crc...\n", src->path,
               fileCrc);
    else
        printf("fmw cache crc[%u] checked ok, then check each img file crc...\n", fileCrc);
    if (check_images(h, src->path, src->cache, src->size, 1) != 0)
        return FMW_E_IMAGE_CRC;
    return FMW_OK;
}

/* Works from the outside in: size, magic, CRC of the fixed area, marks, texts, CRC of the whole
   header, then the payload if asked for. Each step uses values that the steps before have
   verified, so the order must stay. An early return may leave the file open, and open_package
   closes it. */
static int deserialize(fmw_header *h, fmw_source *src, int checkPayload)
{
    fmw_header_fa *fa = &h->stHdrFa;
    uint64_t got = 0;
    if (src->path) {
        src->file = fopen(src->path, "rb");
        if (!src->file)
            return FMW_E_OPEN;
        const int64_t len = file_length(src->file);
        src->size = len > 0 ? (uint64_t)len : 0;
        if (src->size < FMW_FIXED_AREA_SIZE) {
            printf("Sorry, fmw[%s] size[%lu] is less than header fixed area size[%lu], so quit...\n",
                   src->path, (unsigned long)src->size, (unsigned long)FMW_FIXED_AREA_SIZE);
            return FMW_E_FILE_TOO_SHORT;
        }
        if (src->cache)
            return FMW_E_TWO_SOURCES;
        got = fread(fa, 1, FMW_FIXED_AREA_SIZE, src->file);
    } else {
        if (!src->cache)
            return FMW_E_NO_SOURCE;
        if (src->size < FMW_FIXED_AREA_SIZE) {
            printf("Sorry, fmw cache size[%lu] is less than header fixed area size[%lu], so quit...\n",
                   (unsigned long)src->size, (unsigned long)FMW_FIXED_AREA_SIZE);
            return FMW_E_CACHE_TOO_SHORT;
        }
        memcpy(fa, src->cache, FMW_FIXED_AREA_SIZE);
        got = FMW_FIXED_AREA_SIZE;
    }
    /* Kept for check_img_crc, which is given no size for a cache. */
    h->sourceSize = src->size;
    if (got != FMW_FIXED_AREA_SIZE) {
        printf("Sorry, read fixed area in header failed, so quit...\n");
        return FMW_E_READ_FIXED_AREA;
    }
    /* The package type decides which of the two magics must stand at the start: types up to 7 use
       the firmware one, higher types the algorithm one. */
    const char *magic = fa->type <= 7 ? FMW_MAGIC_FIRMWARE : FMW_MAGIC_ALGORITHM;
    if (memcmp(fa->magic, magic, sizeof fa->magic) != 0) {
        printf("Warning, magic number is not right\n");
        return FMW_E_MAGIC;
    }
    const uint32_t faCrc = compute_header_fa_crc(h);
    if (faCrc != fa->header_fa_crc) {
        printf("Sorry, crc[%u] is not equal to header_fa_crc[%u], so quit...\n", faCrc,
               fa->header_fa_crc);
        return FMW_E_FA_CRC;
    }
    int rc = read_marks_and_texts(h, src);
    if (rc != FMW_OK)
        return rc;
    int ok = 0;
    const uint32_t hdrCrc = header_crc(h, &ok);
    /* ok is needed beside the comparison: header_crc returns 0 when it cannot build the header,
       and a stored CRC of 0 would then match. */
    if (!ok || hdrCrc != fa->header_crc) {
        printf("Sorry, crc[%u] is not equal to header_crc[%u], so quit...\n", hdrCrc, fa->header_crc);
        return FMW_E_HEADER_CRC;
    }
    /* The payload check opens the file again by its path, so this stream is no longer needed.
       Setting it to null keeps open_package from closing it a second time. */
    if (src->file) {
        fclose(src->file);
        src->file = NULL;
    }
    if (!checkPayload) {
        printf("no need check payload crc...\n");
    } else if ((rc = verify_payload(h, src)) != FMW_OK) {
        return rc;
    }
    if (src->path)
        printf("OK, fmw file[%s] is a right fmw, return a handle now...\n", src->path);
    else
        printf("OK, fmw cache is a right fmw, return a handle now...\n");
    return FMW_OK;
}

/* Common end of both ways to open a package. The caller gets either a complete header to free with
   release_fmw_header, or null with everything read so far freed; *error receives the code in both
   cases, FMW_OK included. */
static fmw_header *open_package(fmw_source *src, int checkPayload, fmw_crc_func crc, int *error)
{
    fmw_header *h = fmw_new();
    int rc = FMW_E_NO_MEMORY;
    if (h) {
        /* Must be set before deserialize, whose header checks already go through it. */
        h->crc = crc;
        rc = deserialize(h, src, checkPayload);
    }
    if (src->file)
        fclose(src->file);
    if (src->path)
        printf("_deserialized_packet error[%d]...\n", rc);
    if (error)
        *error = rc;
    if (rc != FMW_OK) {
        release_fmw_header(h);
        return NULL;
    }
    return h;
}

/* Opens from a file, with the payload check on and the built-in CRC. */
fmw_header *create_fmw_header(const char *path, int *error)
{
    if (!path) {
        if (error)
            *error = FMW_E_NULL_PATH;
        return NULL;
    }
    if (!*path) {
        printf("Sorry, it's a empty firmware file name\n");
        if (error)
            *error = FMW_E_EMPTY_PATH;
        return NULL;
    }
    fmw_source src = { path, NULL, NULL, 0 };
    return open_package(&src, 1, NULL, error);
}

/* The header and its texts are copied, so the returned header does not point into the block. Image
   data is not copied: check_img_crc needs the block again. With checkPayload 0, only the header is
   verified. */
fmw_header *create_fmw_header_from_cache(const void *cache, uint32_t cacheSize, int checkPayload,
                                         int valid, fmw_crc_func crc, int *error)
{
    if (!valid) {
        if (error)
            *error = FMW_E_INVALID_CACHE;
        return NULL;
    }
    fmw_source src = { NULL, NULL, (const uint8_t *)cache, cacheSize };
    return open_package(&src, checkPayload, crc, error);
}

/* Also frees a header that was only partly read. The loop depends on va_nums, which must still be
   the count pastVaText was allocated with. */
int release_fmw_header(fmw_header *h)
{
    if (!h)
        return -1;
    if (h->pastVaText) {
        for (int i = 0; i < h->stHdrFa.va_nums; ++i)
            free(h->pastVaText[i]);
    }
    free(h->pastVaText);
    free(h->pastVaMark);
    free(h);
    return 0;
}

/* The zeroed pointers matter: the look-ups and release_fmw_header take null for "not read". */
fmw_header *fmw_new(void)
{
    return calloc(1, sizeof(fmw_header));
}

/* Gives 0 while no marks are loaded, even if va_nums says otherwise, so loops over the marks do
   not reach a null array. */
static int mark_count(const fmw_header *h)
{
    return h->pastVaMark ? h->stHdrFa.va_nums : 0;
}

/* The first mark with the tag wins if there are several. The text belongs to the header and is
   valid until release_fmw_header. Null means an unknown tag or a mark without a text. */
const char *get_fmw_text_by_tag(const fmw_header *h, int tag)
{
    if (!h)
        return NULL;
    for (int i = 0; i < mark_count(h); ++i) {
        if (h->pastVaMark[i].tag == tag)
            return h->pastVaText ? h->pastVaText[i] : NULL;
    }
    printf("Sorry, can not found tag[%d], va nums is %d...\n", tag, h->stHdrFa.va_nums);
    return NULL;
}

int get_fmw_int_by_tag(const fmw_header *h, int tag)
{
    (void)h;
    (void)tag;
    printf("Sorry, tag cannot support int type...\n");
    return 0;
}

/* k must be a valid slot; both callers test it. The outputs are filled even when null is returned,
   which here means that the image has no text, not that the image is missing. */
static const char *image_record(const fmw_header *h, int k, int textIndex, uint64_t *param,
                                int *offset, int *size, int *crc)
{
    const fmw_img_entry *img = &h->stHdrFa.img[k];
    if (param)
        memcpy(param, img->param, sizeof *param);
    if (offset)
        *offset = img->offset;
    if (size)
        *size = (int)img->size;
    if (crc)
        *crc = (int)img->crc;
    if (textIndex >= mark_count(h) || !h->pastVaText)
        return NULL;
    return h->pastVaText[textIndex];
}

/* v must not be 0, or the loop would never end. For 8 (binary 1000) the result is 3. */
static int lowest_bit(uint32_t v)
{
    int k = 0;
    while (!(v & 1u)) {
        v >>= 1;
        ++k;
    }
    return k;
}

const char *get_fmw_img_by_type(const fmw_header *h, int i_type, uint64_t *param, int *offset,
                                int *size, int *crc)
{
    if (!h)
        return NULL;
    /* Values below 256 carry the image as a bit in the low byte, higher ones as a bit above it,
       and the lowest set bit chosen is the slot. 2 gives slot 1 with text 3; 512 is shifted to 2
       and gives slot 1 with text 2. */
    const int low = i_type < 256;
    const uint32_t bits = i_type > 0 ? (low ? (uint32_t)i_type : (uint32_t)i_type >> 8) : 0;
    /* Zero and negative types have no bits. They take the slot past the last one, since lowest_bit
       must not see 0, and are refused below. */
    const int k = bits ? lowest_bit(bits) : FMW_MAX_IMAGES;
    if (k >= FMW_MAX_IMAGES) {
        printf("Sorry, i_type[%d] is invalide...\n", i_type);
        return NULL;
    }
    return image_record(h, k, low ? k + 2 : k + 1, param, offset, size, crc);
}

const char *get_fmw_img_by_index(const fmw_header *h, int index, int *count, uint64_t *param,
                                 int *offset, int *size, int *crc)
{
    if (!h)
        return NULL;
    const int32_t imgNums = h->stHdrFa.img_nums;
    /* Set before the index is tested, so a caller can learn the number of images even with an
       index out of range. */
    if (count)
        *count = imgNums;
    if (index < 0 || index >= imgNums || index >= FMW_MAX_IMAGES) {
        printf("Sorry, cannot support i_index[%d], over the ranage[0, %d]...\n", index, imgNums - 1);
        return NULL;
    }
    /* The same rule as in get_fmw_img_by_type: the image texts start at index 1 for type 256 and
       at index 2 for other types. */
    const int textIndex = h->stHdrFa.type == 256 ? index + 1 : index + 2;
    return image_record(h, index, textIndex, param, offset, size, crc);
}

/* The returned pointer lies inside the header and ends with it. */
const uint8_t *get_fmw_type(const fmw_header *h, int *type)
{
    if (!h)
        return NULL;
    if (type)
        *type = h->stHdrFa.type;
    return h->stHdrFa.type_info;
}

uint32_t get_fmw_size(const fmw_header *h, int *headerSize)
{
    if (!h)
        return 0;
    if (headerSize)
        *headerSize = (int)h->stHdrFa.header_size;
    return h->stHdrFa.fmw_size;
}

uint32_t get_fmw_crc(const fmw_header *h, int *headerCrc)
{
    if (!h)
        return 0;
    /* Passed out as int: a CRC above 0x7FFFFFFF shows up as negative and must be cast back to
       unsigned before comparing. */
    if (headerCrc)
        *headerCrc = (int)h->stHdrFa.header_crc;
    return h->stHdrFa.file_crc;
}

/* Returns 0 for equal and -1 for different or null headers. The cheap parts come first: fixed
   area, then marks, then the texts unless fixedAndMarksOnly is set. */
int compare_fmw_header(const fmw_header *a, const fmw_header *b, int fixedAndMarksOnly)
{
    if (!a || !b)
        return -1;
    if (memcmp(&a->stHdrFa, &b->stHdrFa, sizeof a->stHdrFa) != 0) {
        printf("Sorry, fmw_header stHdrFa is not equal...\n");
        return -1;
    }
    const int n = mark_count(a) < mark_count(b) ? mark_count(a) : mark_count(b);
    if (mark_count(a) != mark_count(b) ||
        (n > 0 && memcmp(a->pastVaMark, b->pastVaMark, (size_t)n * FMW_MARK_SIZE) != 0)) {
        printf("Sorry, fmw_header va_mark is not equal...\n");
        return -1;
    }
    if (fixedAndMarksOnly || n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        /* The marks are equal at this point, so the size from a holds for b as well. */
        const int32_t size = a->pastVaMark[i].size;
        if (size <= 0)
            continue;
        const char *ta = a->pastVaText ? a->pastVaText[i] : NULL;
        const char *tb = b->pastVaText ? b->pastVaText[i] : NULL;
        /* A text missing on one side is a difference; one missing on both sides is not. */
        if ((!ta) != (!tb) || (ta && memcmp(ta, tb, (size_t)size) != 0)) {
            printf("Sorry, fmw_header va_text[%u] is not equal...\n", (unsigned)i);
            return -1;
        }
    }
    return 0;
}

const char *get_fmw_lib_version(void)
{
    return "V1.0.11";
}

/* Returns 0 for a null path, a file that cannot be opened and an empty file alike, so 0 does not
   prove that the file exists. */
int64_t get_file_size(const char *path)
{
    if (!path)
        return 0;
    FILE *f = fopen(path, "rb");
    if (!f) {
        printf("Sorry, fp is NULL of %s\r\n", path);
        return 0;
    }
    const int64_t len = file_length(f);
    fclose(f);
    printf("file[%s]: size[%lu]\n", path, (unsigned long)(len > 0 ? len : 0));
    return len > 0 ? len : 0;
}

/* Refuses buffers under 64 bytes, whatever the format needs. The default format gives 14 digits in
   local time. */
int get_time_string(char *buf, int bufSize, const char *format)
{
    if (!buf)
        return -1;
    if (bufSize < 64) {
        printf("Sorry, buf_size should more than 64bytes\r\n");
        return -1;
    }
    const time_t now = time(NULL);
    struct tm local;
    localtime_r(&now, &local);
    /* strftime returns 0 when the text does not fit and leaves the buffer undefined, so it is made
       an empty string. The function still returns 0 then. */
    if (strftime(buf, (size_t)bufSize, format ? format : "%Y%m%d%H%M%S", &local) == 0)
        buf[0] = '\0';
    return 0;
}

/* stream must be a FILE pointer; the header's callers pass it as void. Offsets are 64-bit, unlike
   those of fseek where long has 32 bits. */
int fmw_fseek(void *stream, int64_t offset, int whence)
{
    return fseeko((FILE *)stream, offset, whence);
}

int64_t fmw_ftell(void *stream)
{
    return ftello((FILE *)stream);
}

int fmw_remove(const char *path)
{
    return remove(path);
}

/* The number of bytes to add to reach the next multiple of 8: 13 gives 3, and 16 gives 0, not 8. */
uint32_t align8_pad(uint32_t length)
{
    return length % 8 ? 8 - length % 8 : 0;
}

/* As align8_pad, for multiples of 16: 20 gives 12. */
uint32_t align16_pad(uint32_t length)
{
    return length % 16 ? 16 - length % 16 : 0;
}

/* Changes the letters A to Z and nothing else, whatever the locale, unlike tolower. */
int to_lower(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

/* count limits the characters looked at and includes a 0x prefix: "0x1F" gives 31 with count 4 but
   1 with count 3. Reading stops at the first character that is no hex digit. Beyond 16 significant
   digits the upper ones are lost. */
uint64_t hex_str_to_int(const char *text, uint32_t count)
{
    if (!text)
        return 0;
    uint32_t i = 0;
    if (strlen(text) > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        i = 2;
    uint64_t value = 0;
    /* The terminating zero is no hex digit, so a count larger than the text does not run past its
       end. The cast is needed because isxdigit is undefined for negative char values. */
    for (; i < count && isxdigit((unsigned char)text[i]); ++i) {
        const int c = to_lower((unsigned char)text[i]);
        value = value * 16 + (uint64_t)(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return value;
}
