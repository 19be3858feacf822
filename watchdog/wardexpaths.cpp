/*
 * Settles the folder shared with the watched client, names the files in it, clears out dead answer
 * sockets and takes the lock that keeps a second Wardex of the same install out.
 * prepareRuntimeFolder has to succeed first: the other functions take the folder as a parameter
 * and do not check it again. Nothing is kept here between calls; the caller holds both the folder
 * and the lock's descriptor.
 */
#include "wardexpaths.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace wardex {

namespace {

std::string withoutTrailingSlashes(std::string path)
{
    // The size test keeps the root folder "/" from becoming an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string environmentFolder(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value ? withoutTrailingSlashes(value) : std::string();
}

bool isFolder(const std::string &path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// True when nothing listens on the socket at path.
bool refused(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only ECONNREFUSED proves that nobody listens. Any other failure, such as a full queue on a
    // non-blocking connect, leaves the socket file in place.
    const bool none = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        && errno == ECONNREFUSED;
    ::close(fd);
    return none;
}

} // namespace

std::string runtimeFolder()
{
    const std::string xdg = environmentFolder("XDG_RUNTIME_DIR");
    if (!xdg.empty() && isFolder(xdg))
        return xdg;
    std::string temporary = environmentFolder("TMPDIR");
    if (temporary.empty())
        temporary = "/tmp";
    // With TMPDIR "/" and user id 1000 this gives "/wardex-1000", without a doubled slash.
    return (temporary == "/" ? std::string() : temporary) + "/wardex-" + std::to_string(::getuid());
}

bool prepareRuntimeFolder(std::string &folder, std::string &error)
{
    folder = runtimeFolder();
    if (folder == environmentFolder("XDG_RUNTIME_DIR"))
        return true; // the session's own folder, made by the system
    // EEXIST is the normal case after the first run; the checks below decide whether what exists
    // can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = folder + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // lstat does not follow a link, so a link to a folder fails the S_ISDIR test.
    if (::lstat(folder.c_str(), &info) != 0) {
        error = folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        error = folder + ": not a folder of ours";
        return false;
    }
    // Mode 0755 & 077 leaves 055, so it is tightened; 0700 leaves 0 and skips the chmod.
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        error = folder + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string pingSocketPath(const std::string &folder, pid_t pid)
{
    return folder + "/wardex-ping-" + std::to_string(pid);
}

void removeStaleSockets(const std::string &folder)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::string prefix = "wardex-ping-";
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // strtol would also take spaces, a sign or leading zeros; asking for a first digit from 1
        // to 9 keeps names like "wardex-ping-+12" out.
        if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size()
            || name[prefix.size()] < '1' || name[prefix.size()] > '9')
            continue;
        char *end = nullptr;
        const long id = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (id <= 0 || *end != '\0' || pid_t(id) == ::getpid())
            continue;
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        // Signal 0 only tests whether the id exists. EPERM means a process has it, so only ESRCH
        // counts as gone.
        const bool gone = ::kill(pid_t(id), 0) != 0 && errno == ESRCH;
        if (gone || refused(path))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

std::string installTag(const std::string &installFolder)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : installFolder) {
        // Without the unsigned cast a byte above 127 could be sign-extended and change the tag the
        // client computes too.
        hash ^= std::uint64_t(static_cast<unsigned char>(byte));
        hash *= 0x100000001b3ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string lockFilePath(const std::string &folder, const std::string &installFolder)
{
    return folder + "/Wardex-" + installTag(installFolder) + ".lock";
}

LockResult takeInstanceLock(const std::string &folder, const std::string &installFolder, int &fd)
{
    // O_CLOEXEC keeps the descriptor out of the clients Wardex starts; an inherited copy would
    // hold the lock after Wardex ended.
    fd = ::open(lockFilePath(folder, installFolder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return LockResult::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        fd = -1;
        return held ? LockResult::Held : LockResult::Failed;
    }
    // Reached only with the lock held, so a refused second Wardex never overwrites the holder's
    // id.
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld\n", static_cast<long>(::getpid()));
    // Locked all the same when the id cannot be written: the id only tells
    // who holds the lock.
    const bool written = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text, size_t(length), 0) == length;
    (void)written;
    return LockResult::Taken;
}

} // namespace wardex
