// Stream descriptions taken from the headers handed to LM_OpenStream.
#ifndef LUMENO_LMSTREAM_H
#define LUMENO_LMSTREAM_H

#include <cstdint>
#include <string>
#include <vector>

namespace lumeno {

enum class Codec { None, H264, H265, G711A, G711U, AAC, PCM };

const char* codecName(Codec codec);
bool isVideo(Codec codec);

struct StreamConfig {
    Codec codec = Codec::None;
    // video
    int width = 0, height = 0, frameRate = 0, keyFrameInterval = 0;
    std::vector<uint8_t> extraData;
    // audio
    int sampleRate = 0, sampleBits = 0, channels = 0, bitRate = 0, samplesPerFrame = 0;
};

// Reads one of the four header forms (told apart by size) of the given
// kind. Answers LM_OK or an LM_ERR_* code with the reason in *why.
int parseStreamHeader(const void* header, int size, int kind, StreamConfig* out, std::string* why);

// Whether an Annex B access unit holds a random access point (an IDR or
// IRAP picture, or parameter sets, which precede one).
bool isKeyAccessUnit(Codec codec, const uint8_t* data, size_t size);

} // namespace lumeno

#endif
