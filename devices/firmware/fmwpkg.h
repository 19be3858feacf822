/*
 * Firmware package reader.
 *
 * A package opens with a 248-byte fixed area, then an array of 12-byte marks
 * (one per text), the texts, and up to eight images. Everything is checked
 * with CRC-32 before a handle is handed out. All integers are little-endian.
 *
 * Plain C, no dependency beyond the C runtime. Progress and failures are
 * printed on standard output.
 */
#ifndef FMWPKG_H
#define FMWPKG_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FMW_FIXED_AREA_SIZE 248
#define FMW_MARK_SIZE 12
#define FMW_MAX_IMAGES 8
#define FMW_MAGIC_FIRMWARE "HRXFMW22"
#define FMW_MAGIC_ALGORITHM "HRXALG22"
#define FMW_TAG_IDENTITY 4

/* Error codes of the openers. */
enum {
    FMW_OK = 0,
    FMW_E_NO_MEMORY = 1,
    FMW_E_FILE_TOO_SHORT = 2,
    FMW_E_OPEN = 3,
    FMW_E_CACHE_TOO_SHORT = 5,
    FMW_E_NO_SOURCE = 6,
    FMW_E_TWO_SOURCES = 7,
    FMW_E_READ_FIXED_AREA = 8,
    FMW_E_MAGIC = 9,
    FMW_E_FA_CRC = 10,
    FMW_E_MARK_MEMORY = 11,
    FMW_E_MARKS = 12,
    FMW_E_VAMARK_CRC = 13,
    FMW_E_HEADER_CRC = 14,
    FMW_E_FILE_CRC = 15,
    FMW_E_IMAGE_CRC = 16,
    FMW_E_INVALID_CACHE = 17,
    FMW_E_NULL_PATH = 18,
    FMW_E_EMPTY_PATH = 19
};

typedef struct fmw_img_entry {
    uint8_t param[8];
    int32_t offset;
    uint32_t size;
    uint32_t crc;
    uint8_t reserved[4];
} fmw_img_entry;

typedef struct fmw_header_fa {
    char magic[8];
    uint32_t file_crc;
    uint32_t header_crc;
    uint32_t header_fa_crc;
    uint32_t header_vamark_crc;
    uint32_t header_size;
    uint32_t fmw_size;
    int32_t type;
    uint8_t type_info[12];
    int32_t va_nums;
    int32_t img_nums;
    fmw_img_entry img[FMW_MAX_IMAGES];
} fmw_header_fa;

typedef struct fmw_va_mark {
    int32_t tag;
    int32_t start;
    int32_t size;
} fmw_va_mark;

/* A caller's CRC routine: (data, length, 0) -> CRC. */
typedef uint32_t (*fmw_crc_func)(const void *data, uint32_t length, uint32_t seed);

typedef struct fmw_header {
    fmw_header_fa stHdrFa;
    fmw_va_mark *pastVaMark;
    /* One pointer per mark; null when the mark's size is 0 or its text could
     * not be read. Each text is zero-terminated one byte past its size. */
    char **pastVaText;
    fmw_crc_func crc;
    /* Length of the file or memory block the package was read from; no
     * image or payload is read beyond it. */
    uint64_t sourceSize;
} fmw_header;

fmw_header *create_fmw_header(const char *path, int *error);
fmw_header *create_fmw_header_from_cache(const void *cache, uint32_t cacheSize, int checkPayload,
                                         int valid, fmw_crc_func crc, int *error);
int release_fmw_header(fmw_header *h);

const char *get_fmw_text_by_tag(const fmw_header *h, int tag);
int get_fmw_int_by_tag(const fmw_header *h, int tag);
const char *get_fmw_img_by_type(const fmw_header *h, int i_type, uint64_t *param, int *offset,
                                int *size, int *crc);
const char *get_fmw_img_by_index(const fmw_header *h, int index, int *count, uint64_t *param,
                                 int *offset, int *size, int *crc);
const uint8_t *get_fmw_type(const fmw_header *h, int *type);
uint32_t get_fmw_size(const fmw_header *h, int *headerSize);
uint32_t get_fmw_crc(const fmw_header *h, int *headerCrc);
int compare_fmw_header(const fmw_header *a, const fmw_header *b, int fixedAndMarksOnly);
const char *get_fmw_lib_version(void);

uint32_t compute_header_fa_crc(const fmw_header *h);
uint32_t compute_header_vamark_crc(const fmw_header *h);
uint32_t compute_header_crc(const fmw_header *h);
int check_img_crc(const fmw_header *h, const char *path, const void *cache);

uint32_t crc32_compute(const void *data, int length);
int compute_file_crc(const char *path, int offset, int64_t length, uint32_t *crc);
int64_t get_file_size(const char *path);
int get_time_string(char *buf, int bufSize, const char *format);
int fmw_fseek(void *stream, int64_t offset, int whence);
int64_t fmw_ftell(void *stream);
int fmw_remove(const char *path);
uint32_t align8_pad(uint32_t length);
uint32_t align16_pad(uint32_t length);
int to_lower(int c);
uint64_t hex_str_to_int(const char *text, uint32_t count);
fmw_header *fmw_new(void);

#ifdef __cplusplus
}
#endif

#endif
