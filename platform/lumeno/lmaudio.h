// G.711 tables and the talk-audio AAC encoder.
#ifndef LUMENO_LMAUDIO_H
#define LUMENO_LMAUDIO_H

#include <cstddef>
#include <cstdint>

namespace lumeno {

uint8_t linearToAlaw(int16_t sample);
uint8_t linearToUlaw(int16_t sample);
int16_t alawToLinear(uint8_t code);
int16_t ulawToLinear(uint8_t code);

// Decodes n codes into n little-endian 16-bit samples (2n bytes).
void decodeAlaw(const uint8_t* in, size_t n, uint8_t* out);
void decodeUlaw(const uint8_t* in, size_t n, uint8_t* out);

} // namespace lumeno

#endif
