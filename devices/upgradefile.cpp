/*
 * Decides whether a firmware file fits a device, and finds the newest packages in a folder.
 * inspect picks one of two readers by the first eight bytes; either yields a Package with an error
 * or a target text, which matchDevice compares with the device record. Checker keeps these
 * Packages by path, so a file is read once however many devices are asked about. Apart from that,
 * collectFirmwareFiles gathers paths and keepNewest thins them out by the version in their names.
 */
#include "upgradefile.h"

#include "devinfo.h"
#include "firmwarefileheader.h"
#include "fmwpkg.h"
#include "logger.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace upgradefile {

namespace {

constexpr int kMagicBytes = 8;
constexpr int kHeaderReadBytes = 8192;
constexpr int kMaxModelPrefix = 31;
constexpr int kMaxFolderDepth = 32;

// strnlen stops at the first NUL or at the array's size, so a field filled to its last byte
// without a terminator is not read past its end.
QByteArray fixedText(const char *text, size_t size)
{
    return QByteArray(text, int(strnlen(text, size)));
}

Package inspectFmw(const QByteArray &path)
{
    Package p;
    p.fmw = true;
    int error = 0;
    // Verifies the header, the whole-file CRC and every image's CRC.
    fmw_header *h = create_fmw_header(path.constData(), &error);
    if (!h) {
        writeLog(0, "ChaeckNewFirmwareFile create_fmw_header failed, error code=%d", error);
        p.error = BadPackage;
        return p;
    }
    // The text is copied before the header is released, so the Package does not depend on the
    // library's memory. A package without this tag keeps an empty target, which matchFmw reports
    // as EmptyIdentity.
    if (const char *text = get_fmw_text_by_tag(h, FMW_TAG_IDENTITY))
        p.target = QByteArray(text);
    release_fmw_header(h);
    return p;
}

Package inspectFirmware88(QFile &file)
{
    Package p;
    QByteArray buffer(kHeaderReadBytes, '\0');
    // inspect has already read the magic from this file, so the position goes back to the start
    // before the header is read.
    file.seek(0);
    const qint64 got = file.read(buffer.data(), kHeaderReadBytes);
    FirmwareFileHeader header;
    if (got < FirmwareFileHeader::kSize
        || readFirmwareFileHeader(reinterpret_cast<const uint8_t *>(buffer.constData()), int(got), file.size(),
                                  nullptr, nullptr, nullptr, &header)
               != 0
        || header.fileSize() != file.size()) {
        p.error = DamagedHeader;
        return p;
    }
    int length = 0;
    const char *text = header.targetText(&length);
    p.target = QByteArray(text, length);
    return p;
}

// Compares only the middle part of the identities and accepts the device's identity with or
// without "_LITEOS". A device "A_B_C" is looked for as "_B" and as "_LITEOS_B", so a package
// "X_B_D" matches although its first and last parts differ.
int matchFmw(const Package &p, const DRV_DEV_INFO *device)
{
    const QByteArray b = fixedText(device->fileSystemId, sizeof device->fileSystemId);
    const QByteArray c = liteOsIdentity(b);
    if (p.target.isEmpty() || b.isEmpty() || c.isEmpty())
        return EmptyIdentity;
    const QByteArray a = trimIdentity(p.target);
    return a.contains(trimIdentity(b)) || a.contains(trimIdentity(c)) ? Match : IdentityMismatch;
}

// The file-system identity decides whenever the device has one; the model is used only when it is
// empty. Unlike matchFmw, the identity is searched whole, without trimming.
int matchFirmware88(const Package &p, const DRV_DEV_INFO *device)
{
    const QByteArray b = fixedText(device->fileSystemId, sizeof device->fileSystemId);
    if (!b.isEmpty())
        return p.target.contains(b) || p.target.contains(liteOsIdentity(b)) ? Match : OtherDevice;
    if (p.target.isEmpty())
        return OtherModel;
    // The prefix is the model up to its first dash, at most 31 characters: "AB12-X" gives "AB12".
    // No dash, or a dash in front, gives an empty prefix, which has to be refused because
    // contains() finds an empty text in any target.
    const QByteArray model = fixedText(device->model, sizeof device->model);
    const int dash = model.indexOf('-');
    const QByteArray prefix = dash < 0 ? QByteArray() : model.left(qMin(dash, kMaxModelPrefix));
    // A model without a prefix names no package.
    if (prefix.isEmpty())
        return OtherModel;
    return p.target.contains(prefix) ? Match : OtherModel;
}

void collectInto(const QString &folder, int depth, QSet<QString> &seen, QStringList &out)
{
    // The canonical path resolves links, so a folder reached by two ways has one key in `seen`. It
    // is empty for a folder that does not exist. The key is inserted before descending, which ends
    // a loop of links at its second visit.
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || seen.contains(real) || depth > kMaxFolderDepth)
        return;
    seen.insert(real);
    const QFileInfoList entries = QDir(folder).entryInfoList();
    for (const QFileInfo &e : entries) {
        if (e.isDir()) {
            // entryInfoList also returns "." and ".."; following ".." would lead the search out of
            // the chosen folder.
            if (e.fileName() != QLatin1String(".") && e.fileName() != QLatin1String(".."))
                collectInto(e.absoluteFilePath(), depth + 1, seen, out);
        } else if (e.isFile()) {
            qDebug() << "File :" << e.fileName();
            if (e.fileName().endsWith(QLatin1String(".bin"), Qt::CaseSensitive))
                out.append(e.filePath());
        }
    }
}

// Skips the first character and reads up to four numbers; those not given stay 0, so "V2.1" reads
// as 2, 1, 0, 0. At least the first number has to be there.
bool readVersion(const QString &part, int numbers[4])
{
    numbers[0] = numbers[1] = numbers[2] = numbers[3] = 0;
    const QByteArray digits = part.mid(1).toLatin1();
    return std::sscanf(digits.constData(), "%d.%d.%d.%d", &numbers[0], &numbers[1], &numbers[2], &numbers[3])
           >= 1;
}

} // namespace

// The last '_' itself is left out: "A_B_C" gives "_B".
QByteArray trimIdentity(const QByteArray &identity)
{
    const int first = identity.indexOf('_');
    const int last = identity.lastIndexOf('_');
    if (first < 0 || first == last)
        return identity;
    return identity.mid(first, last - first);
}

// "A_B" becomes "A_LITEOS_B". A text without '_' or starting with one comes back unchanged.
QByteArray liteOsIdentity(const QByteArray &identity)
{
    const int first = identity.indexOf('_');
    if (first <= 0)
        return identity;
    QByteArray c = identity;
    c.insert(first, "_LITEOS");
    return c;
}

Package inspect(const QByteArray &path)
{
    Package p;
    if (path.isEmpty()) {
        p.error = NoDeviceOrPath;
        return p;
    }
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(file).isDir()) {
        writeLog(0, "IsUpgradeFile fopen open file failed error code=%d", errno);
        p.error = CannotOpen;
        return p;
    }
    const QByteArray magic = file.read(kMagicBytes);
    if (magic.size() < kMagicBytes) {
        p.error = BadPackage;
        return p;
    }
    if (magic == FMW_MAGIC_FIRMWARE || magic == FMW_MAGIC_ALGORITHM) {
        // The package library is given the path rather than this open file, so the file is closed
        // first.
        file.close();
        return inspectFmw(path);
    }
    return inspectFirmware88(file);
}

int matchDevice(const Package &package, const DRV_DEV_INFO *device)
{
    if (!device)
        return NoDeviceOrPath;
    // A package that failed inspection gives its error to every device, before any identity is
    // compared.
    if (package.error != 0)
        return package.error;
    return package.fmw ? matchFmw(package, device) : matchFirmware88(package, device);
}

// Failed inspections are kept as well. A path is not read again during the Checker's life, so a
// file replaced on disk needs a new Checker.
int Checker::check(const DRV_DEV_INFO *device, const QByteArray &path)
{
    if (!device || path.isEmpty())
        return NoDeviceOrPath;
    auto it = m_packages.find(path);
    if (it == m_packages.end())
        it = m_packages.insert(path, inspect(path));
    return matchDevice(*it, device);
}

// Reads the file as a library package without looking at its magic first. A missing file gives
// CannotOpen here, whereas IsUpgradeFile answers NoDeviceOrPath when it cannot open one.
int ChaeckNewFirmwareFile(const DRV_DEV_INFO *device, const QByteArray &path)
{
    if (!device || path.isEmpty())
        return NoDeviceOrPath;
    if (!QFile::exists(QString::fromLocal8Bit(path)))
        return CannotOpen;
    return matchDevice(inspectFmw(path), device);
}

int IsUpgradeFile(const DRV_DEV_INFO *device, const QByteArray &path)
{
    if (!device || path.isEmpty())
        return NoDeviceOrPath;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        writeLog(0, "IsUpgradeFile fopen open file failed error code=%d", errno);
        return NoDeviceOrPath;
    }
    return matchDevice(inspectFirmware88(file), device);
}

int compareFirmwareVersion(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return -2;
    // The names only: a '_' in the folder must not shift the fields.
    const QStringList pa = QFileInfo(a).fileName().split(QLatin1Char('_'), Qt::KeepEmptyParts);
    const QStringList pb = QFileInfo(b).fileName().split(QLatin1Char('_'), Qt::KeepEmptyParts);
    // Field 1 is the kind and has to be equal on both sides; field 2 is the version. Field 0 plays
    // no part.
    if (pa.size() < 3 || pb.size() < 3 || pa[1].isEmpty() || pa[1] != pb[1] || pa[2].isEmpty() || pb[2].isEmpty())
        return -2;
    int va[4];
    int vb[4];
    if (!readVersion(pa[2], va) || !readVersion(pb[2], vb))
        return -2;
    // The numbers are compared from left to right as integers, so 1.10 is newer than 1.9.
    for (int i = 0; i < 4; ++i) {
        if (va[i] != vb[i])
            return va[i] > vb[i] ? 1 : -1;
    }
    return 0;
}

QStringList collectFirmwareFiles(const QString &folder)
{
    QStringList out;
    QSet<QString> seen;
    collectInto(folder, 0, seen, out);
    return out;
}

// A path goes when any other path left in the list is newer. Equal versions of one kind all stay,
// since neither is older.
void keepNewest(QStringList &paths)
{
    int i = 0;
    while (i < paths.size()) {
        bool older = false;
        for (int j = 0; j < paths.size() && !older; ++j)
            older = j != i && compareFirmwareVersion(paths[i], paths[j]) == -1;
        // After a removal the next path moves into position i, so i advances only when nothing was
        // removed.
        if (older)
            paths.removeAt(i);
        else
            ++i;
    }
}

bool isDriveRoot(const QString &folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return false;
    if (real == QDir::rootPath())
        return true;
    // Both sides are canonical paths, so a link to a mount point counts as the root too. A folder
    // that does not exist has already been answered with false.
    const QStorageInfo volume(real);
    return volume.isValid() && QFileInfo(volume.rootPath()).canonicalFilePath() == real;
}

} // namespace upgradefile
