// Mending of record files whose writing was cut (recordfile.h).
#include "recordfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik::recordfile {

namespace {

// One descriptor, closed when it goes.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
};

// Copies the first `size` bytes of one file into another.
bool copyHead(int from, int to, uint64_t size)
{
    std::vector<uint8_t> buffer(1u << 20);
    for (uint64_t done = 0; done < size;) {
        const size_t n = size_t(std::min<uint64_t>(buffer.size(), size - done));
        if (!readAt(from, buffer.data(), n, done) || !writeAt(to, buffer.data(), n, done))
            return false;
        done += n;
    }
    return true;
}

}  // namespace

Repair repair(const std::string &path, std::string *error)
{
    auto fail = [&](Repair result, const std::string &why) {
        if (error)
            *error = why;
        return result;
    };
    // One mending at a time: the copy's name is the same for two menders.
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);

    Fd original(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (original.fd < 0 || fstat(original.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(Repair::NotARecord, "cannot open the file");
    // A writer holds its file locked until it closes it.
    if (::flock(original.fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return fail(Repair::InUse, "the file is being written");
    Extent extent;
    std::string why;
    if (!readExtent(path, extent, &why))
        return fail(Repair::NotARecord, why);
    if (extent.whole == 0)
        return fail(Repair::NotARecord, "no whole fragment");
    if (extent.indexed && headerDuration(extent.moov.data(), extent.moov.size()) > 0)
        return Repair::Whole;
    const std::vector<DurationField> fields = durationFields(extent.moov.data(), extent.moov.size(), extent.ends);
    if (fields.empty())
        return fail(Repair::NotARecord, "movie box not understood");

    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string copy = folder + "/." + name + ".mending";
    ::unlink(copy.c_str());  // left by a mending that was cut itself
    Fd out(::open(copy.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777));
    if (out.fd < 0)
        return fail(Repair::WriteFailed, std::string("cannot create the mended copy: ") + std::strerror(errno));
    const std::vector<uint8_t> index = fragmentIndex(extent.videoTrack, extent.fragments);
    const struct timespec fileTimes[2] = {st.st_atim, st.st_mtim};
    bool ok = copyHead(original.fd, out.fd, extent.wholeEnd) &&
              writeDurationFields(out.fd, extent.moovOffset, fields) &&
              writeAt(out.fd, index.data(), index.size(), extent.wholeEnd) && ::fsync(out.fd) == 0;
    int failure = errno;
    if (ok) {
        ::futimens(out.fd, fileTimes);
        ok = ::close(out.fd) == 0;
        failure = errno;
        out.fd = -1;
    }
    // The folder keeps its time: the disk-full handling deletes the oldest
    // day folders first, by that time.
    struct stat folderStat {};
    const bool folderKnown = ::stat(folder.c_str(), &folderStat) == 0;
    if (ok && ::rename(copy.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(copy.c_str());
        return fail(Repair::WriteFailed, std::string("cannot write the mended copy: ") + std::strerror(failure));
    }
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) {
        ::fsync(dir.fd);
        if (folderKnown) {
            const struct timespec folderTimes[2] = {folderStat.st_atim, folderStat.st_mtim};
            ::futimens(dir.fd, folderTimes);
        }
    }
    return Repair::Mended;
}

}  // namespace dravik::recordfile
