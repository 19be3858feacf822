// Picture conversion to RGB and picture files.
#ifndef LUMENO_LMPICTURE_H
#define LUMENO_LMPICTURE_H

#include <cstdint>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace lumeno {

// Converts one picture to packed RGB24 (R, G, B; width * 3 bytes a row).
// Answers LM_OK or LM_ERR_PARAM.
int convertToRgb24(const uint8_t* const planes[4], const int lineSizes[4], AVPixelFormat format, int width,
                   int height, uint8_t* rgb);

// Converts into another planar layout (used for odd decoder outputs).
// dst must be allocated with the destination size and format.
int convertPicture(const AVFrame* src, AVFrame* dst);

// Writes the picture to path; the extension (.jpg/.jpeg, .bmp, .png)
// chooses the format, else format 1 JPEG, 2 BMP, 0 PNG.
int writePicture(const AVFrame* frame, const char* path, int format);

} // namespace lumeno

#endif
