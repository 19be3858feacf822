// Writes seconds of the test loop into a record file, says so once all but
// the open fragment are on disk, then waits to be killed (or, with a third
// argument "close", closes the file and ends: fixture files).
#include "recordfile.h"
#include "recordtestutil.h"

#include <cstdio>
#include <string>
#include <thread>

#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const std::string folder = argv[1];
    const int seconds = std::atoi(argv[2]);
    const auto v = devsim::TestVideo::get(320, 180);
    if (!v || seconds < 2)
        return 3;
    const QX_StreamHeader h = rectest::header(*v, true);
    static rectest::Names names;
    const int64_t w = QX_Loc_StartRecordStream(reinterpret_cast<const uint8_t *>(&h), folder.c_str(), 3600, -1, 0,
                                               &rectest::Names::callback, &names);
    if (w <= 0 || !rectest::feed(w, *v, seconds, true))
        return 4;
    // The fragments before the last key frame reach the file on the
    // writer's thread; wait for them (the test's own limit bounds this).
    if (argc > 3 && std::string(argv[3]) == "close")
        return QX_Loc_StopRecordStream(w) == QX_OK ? 0 : 5;
    const std::string file = folder + "/f0.mp4";
    while (dravik::recordfile::durationMs(file) < int64_t(seconds - 1) * 1000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::printf("written\n");
    std::fflush(stdout);
    for (;;)
        pause();
}
