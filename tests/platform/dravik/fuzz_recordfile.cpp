// Fuzz target: arbitrary bytes as a record file through the reader: open,
// read every frame, seek, skip and the length from the fragment headers;
// then through the mending: the walk to the last whole fragment, the header's
// duration fields, and the mended copy that replaces the file.
#include "recordfile.h"

#include <cstdio>
#include <string>

#include <unistd.h>

using namespace dravik::recordfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where the system has it: the reader is what is fuzzed, not the disk.
    static const std::string path = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp")
                                    + "/pavolen-fuzz-record-" + std::to_string(getpid()) + ".mp4";
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    durationMs(path);
    std::string why;
    if (auto r = Reader::open(path, &why)) {
        Frame frame;
        int n = 0;
        while (r->read(frame) == Reader::Result::Frame && ++n < 100000) {
            if (frame.size > 0 && frame.data[frame.size - 1] == 0xFF && frame.data[0] == 0xFF)
                (void)frame;  // touch both ends: the view must be valid
        }
        r->seekMs(1000);
        r->skipToKeyFrame();
        r->read(frame);
    }
    Extent extent;
    if (readExtent(path, extent, &why))
        durationFields(extent.moov.data(), extent.moov.size(), extent.ends);
    if (repair(path, &why) == Repair::Mended && durationMs(path) < 0)
        __builtin_trap();  // a mended file must read
    std::remove(path.c_str());
    return 0;
}
