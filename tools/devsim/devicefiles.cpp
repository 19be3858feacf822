// What a device keeps of the files and settings a client hands it: the
// alarm sound, the last time-sync values, firmware packages and
// configuration files.
#include "device.h"

#include "stdtext.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtEndian>

namespace devsim {

namespace wire = dravik::wire;

namespace {

// Keeps what clients upload and plays the device's part afterwards. An upload arrives as chunks
// gathered in files.partial and is closed by an UploadEnd carrying the total size; a complete file
// is then filed as firmware or configuration. Firmware gets a delayed verdict, and a verdict of 0
// installs the package and restarts the device. The state belongs to the device and not to the
// connection, so it outlasts a connection, and a configured fault can stall or refuse uploads.
constexpr int kErrInvalidArg = -2;
constexpr int kErrRefused = -23;
constexpr int kEvUploadFinished = 14;
constexpr int kEvUploadFailed = 15;
constexpr int kConfigUploadAnswer = 1001;
constexpr int kUpgradeAnswer = 1009;
constexpr int kNvrUpgradeAnswer = 1022;
constexpr int kSystemInfo = 1012;
// A device's flash is not endless: larger uploads are refused.
constexpr int kMaxUploadBytes = 256 * 1024 * 1024;
// Raw PCM, 8000 samples/s, 16 bits, mono: at most a minute.
constexpr int kMaxAlarmSoundBytes = 60 * 8000 * 2;

} // namespace

// Counts the call and keeps the latest values as they come, without checking them.
void Device::countTimeSync(int enabled, int maxError, int interval)
{
    ++m_status.timeSyncs;
    m_status.lastTimeSyncEnabled = enabled;
    m_status.lastTimeSyncMaxError = maxError;
    m_status.lastTimeSyncInterval = interval;
}

int Device::acceptAudioUpload(const QByteArray &pcm)
{
    // Whole 16-bit samples only, and not more than the device can hold.
    if (pcm.isEmpty() || pcm.size() % 2 != 0 || pcm.size() > kMaxAlarmSoundBytes)
        return kErrInvalidArg;
    ++m_status.audioUploads;
    m_status.lastAudioUpload = pcm;
    return 0;
}

QByteArray Device::configDocument(int kind) const
{
    // Just the latest upload is kept, so after one of another kind this kind falls back to the
    // generated document.
    if (m_files.status.configUploads > 0 && m_files.status.lastConfigKind == kind)
        return m_files.status.lastConfig;
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceConfig Serial=\"")
           + m_spec.serial.toUtf8() + "\" Address=\"" + m_spec.address.toUtf8() + "\" Model=\""
           + m_spec.model.toUtf8() + "\" />\n";
}

void DeviceConnection::handleFileRequest(uint32_t seq, const wire::Request &request)
{
    Device::FileState &files = m_device->files();
    wire::Response response;
    response.op = request.op;
    response.command = request.command;
    response.channel = request.channel;
    const auto op = static_cast<wire::Op>(request.op);

    // Answered ahead of the fault checks, so faults affect uploads alone.
    if (op == wire::Op::DownloadConfig) {
        ++files.status.configDownloads;
        response.text = toStd(m_device->configDocument(request.command));
        send(response, seq);
        return;
    }
    // A chunk stalls when it would take the total past stallAfter: with 800 bytes held and a limit
    // of 1000, 300 more get no answer. A chunk at offset 0 starts over, so the bytes held do not
    // count for it. The closing request stalls whatever the size.
    const bool stalled = files.fault == TransferFault::Stall
                         && (op == wire::Op::UploadEnd
                             || (request.value == 0 ? 0 : files.partial.size()) + qint64(request.text.size())
                                    > files.stallAfter);
    if (stalled)
        return;
    // The gathered bytes are dropped, so that a later upload cannot continue from them.
    if (files.fault == TransferFault::Refuse) {
        files.partial.clear();
        response.result = kErrRefused;
        send(response, seq);
        return;
    }

    if (op == wire::Op::UploadChunk) {
        // Offset 0 begins a new file and discards what an abandoned upload left behind.
        if (request.value == 0)
            files.partial.clear();
        const qint64 size = qint64(request.text.size());
        // The offset must equal the number of bytes held, so gaps, repeats and chunks out of order
        // are refused: with 4096 bytes held, the next chunk has to say 4096. A refusal drops the
        // whole file, and the client must begin again at 0.
        if (request.value != files.partial.size() || files.partial.size() + size > kMaxUploadBytes) {
            files.partial.clear();
            response.result = kErrInvalidArg;
        } else {
            files.partial.append(request.text.data(), int(size));
            // Counts accepted chunks over all uploads; it does not go back when a file is dropped.
            files.status.bytesReceived += size;
        }
        send(response, seq);
        return;
    }

    // UploadEnd: the device holds the file when every byte came.
    const bool whole = !files.partial.isEmpty() && request.value == files.partial.size();
    response.result = whole ? 0 : kErrInvalidArg;
    send(response, seq);
    sendEvent(whole ? kEvUploadFinished : kEvUploadFailed, QByteArray());
    // Taken before the buffer is emptied for the next upload, since the code below still needs the
    // contents.
    const QByteArray file = files.partial;
    files.partial.clear();
    if (!whole)
        return;
    if (request.command == int(wire::FileKind::Firmware)) {
        ++files.status.firmwareUploads;
        files.status.lastFirmware = file;
        // In the closing request of a firmware upload the text holds the file's name.
        files.status.lastFirmwareName = QString::fromStdString(request.text);
        // The device checks the package, then says what it thinks of it.
        QTimer::singleShot(files.checkMs, this, &DeviceConnection::sendUpgradeVerdict);
        return;
    }
    ++files.status.configUploads;
    files.status.lastConfig = file;
    files.status.lastConfigKind = request.command;
    // The channel field serves as the lock value for an archive; other kinds record -1.
    files.status.lastConfigLock = request.command == int(wire::FileKind::ConfigArchive) ? request.channel : -1;
    wire::Response done;
    done.op = request.op;
    done.command = kConfigUploadAnswer;
    // A second message after the reply, with sequence number 0 because it answers no request
    // directly.
    send(done, 0);
}

// Takes the version from the first usable version mark in the package and puts it into both the
// device's description and its system information answer, so that the two agree. Packages for
// other kinds of device, with another magic or shorter than the fixed area change nothing.
void Device::installFirmware(const QByteArray &package)
{
    // The package's fixed area: magic at 0, the number of texts at 48; then
    // 12-byte marks {tag, start, size} from offset 248 (little-endian).
    constexpr int kTextCount = 48;
    constexpr int kMarks = 248;
    constexpr int kMarkSize = 12;
    constexpr qint32 kVersionTag = 1;
    if (m_spec.kind != DeviceKind::Camera || !package.startsWith("HRXFMW22") || package.size() < kMarks)
        return;
    const auto word = [&package](int at) {
        // The offset is added to a byte pointer, so it counts bytes. Callers must make sure that
        // four bytes are there.
        return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(package.constData()) + at);
    };
    const qint32 texts = word(kTextCount);
    // The count comes from the package, so the loop also stops where a whole mark no longer fits:
    // a package of 260 bytes holds one mark, since 248 + 12 = 260. A negative count gives no
    // rounds.
    for (qint32 i = 0; i >= 0 && i < texts && kMarks + (i + 1) * kMarkSize <= package.size(); ++i) {
        const int mark = kMarks + i * kMarkSize;
        const qint32 start = word(mark + 4);
        const qint32 size = word(mark + 8);
        // Subtracting the size instead of adding it to start avoids an integer overflow. In a
        // package of 1000 bytes, a text of 100 may start at 900 at the latest.
        if (word(mark) != kVersionTag || start < 0 || size <= 0 || start > package.size() - size)
            continue;
        // The text ends at its first zero byte, or at the mark's size if it has none.
        const QByteArray version = package.mid(start, size).split('\0').first().trimmed();
        // A quote or an angle bracket would break the XML attribute the version goes into. Such a
        // version ends the search, and later marks are not tried.
        if (version.isEmpty() || version.contains('"') || version.contains('<'))
            return;
        m_spec.fileSystemVersion = QString::fromLatin1(version);
        QString answer = QString::fromUtf8(m_config.document(kSystemInfo));
        answer.replace(QRegularExpression(QStringLiteral("FileSystemVersion=\"[^\"]*\"")),
                       QStringLiteral("FileSystemVersion=\"%1\"").arg(m_spec.fileSystemVersion));
        m_config.setDocument(kSystemInfo, answer.toUtf8());
        return;
    }
}

void DeviceConnection::sendUpgradeVerdict()
{
    const Device::FileState &files = m_device->files();
    wire::Response verdict;
    verdict.op = int(wire::Op::UploadEnd);
    verdict.result = files.verdict;
    // An NVR has its own code for a negative verdict; for other verdicts it shares the camera's.
    verdict.command = files.verdict < 0 && m_device->spec().kind == DeviceKind::Nvr ? kNvrUpgradeAnswer
                                                                                     : kUpgradeAnswer;
    send(verdict, 0);
    // Any verdict other than 0, positive ones included, leaves the device as it is.
    if (files.verdict != 0)
        return;
    m_device->installFirmware(files.status.lastFirmware);
    // Let the answer leave before the device restarts with its new firmware.
    QPointer<Device> device(m_device);
    // Copied by value because the timer fires later; the lambda captures neither this connection
    // nor its file state, as the connection may be gone by then.
    const int downMs = files.rebootDownMs;
    QTimer::singleShot(100, m_device, [device, downMs] {
        if (device)
            device->restart(downMs);
    });
}

} // namespace devsim
