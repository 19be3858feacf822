// Files a client hands a LAN device: the alarm sound.
#include "dravik.h"

#include "library.h"
#include "loginsession.h"

#include <cstdio>
#include <string>

using namespace dravik;

namespace {

// Reads a whole file of at most `limit` bytes; false when it cannot be read
// or is larger.
bool readFile(const char *path, size_t limit, std::string *out)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::string data;
    char buffer[16384];
    size_t n = 0;
    bool ok = true;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (data.size() + n > limit) {
            ok = false;
            break;
        }
        data.append(buffer, n);
    }
    ok = ok && !std::ferror(f);
    std::fclose(f);
    if (ok)
        *out = std::move(data);
    return ok;
}

}  // namespace

extern "C" {

int32_t QX_Loc_UploadAudioFile(int64_t loginHandle, const char *pcmPath)
{
    auto lib = Library::get();
    if (!lib)
        return QX_ERR_NOT_INITIALIZED;
    if (!pcmPath || !*pcmPath)
        return QX_ERR_INVALID_ARG;
    std::string pcm;
    if (!readFile(pcmPath, wire::kMaxText, &pcm) || pcm.empty()) {
        logf(1, "QX_Loc_UploadAudioFile: cannot read the sound file or it is empty or too large");
        return QX_ERR_INVALID_ARG;
    }
    if (loginHandle <= 0)
        return QX_ERR_INVALID_HANDLE;
    auto session = lib->login(loginHandle);
    if (!session)
        return QX_ERR_INVALID_HANDLE;
    return session->request(wire::Op::UploadAudio, 0, -1, 0, pcm, true);
}

}  // extern "C"
