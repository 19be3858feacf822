#ifndef PAVOLEN_DEVICES_UPGRADEFILE_H
#define PAVOLEN_DEVICES_UPGRADEFILE_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct DRV_DEV_INFO;

// Whether a firmware package may go to a device. "HRXFMW22" and "HRXALG22"
// packages are opened and verified with the package library and matched by
// their identity text (tag 4); other files must carry an intact "FIRMWARE88"
// header whose target text names the device.
//
// Results: 1 the package is meant for the device; -1 no device or path, or
// the file cannot be opened; -2 the file cannot be opened; -3 shorter than
// 8 bytes, a package the package library refused, or a damaged "FIRMWARE88"
// header (CRC, magic or sizes against the file's real size): a damaged file
// whatever its kind; -7 an identity text is empty; -8 the identities
// differ; 0 and 2 a "FIRMWARE88" file for another device (2: the device has
// no file-system identity).
namespace upgradefile {

enum Result {
    Match = 1,
    NoDeviceOrPath = -1,
    CannotOpen = -2,
    BadPackage = -3,
    EmptyIdentity = -7,
    IdentityMismatch = -8,
    DamagedHeader = -3,
    OtherDevice = 0,
    OtherModel = 2,
};

// What a package says about itself, read once and matched against many
// devices.
struct Package
{
    int error = 0;          // 0, or the result every device gets
    bool fmw = false;       // "HRXFMW22" / "HRXALG22" rather than "FIRMWARE88"
    QByteArray target;      // identity text (tag 4) or the header's target text
};

Package inspect(const QByteArray &path);
int matchDevice(const Package &package, const DRV_DEV_INFO *device);

// Verifies each package once and matches it against any number of devices.
class Checker
{
public:
    int check(const DRV_DEV_INFO *device, const QByteArray &path);

private:
    QHash<QByteArray, Package> m_packages;
};

// The matchers on their own (no cache).
int ChaeckNewFirmwareFile(const DRV_DEV_INFO *device, const QByteArray &path);
int IsUpgradeFile(const DRV_DEV_INFO *device, const QByteArray &path);

// The part of an identity from its first '_' up to its last '_'; a text
// with fewer than two '_' stays whole.
QByteArray trimIdentity(const QByteArray &identity);
// The identity with "_LITEOS" before its first '_' (unless that is its first
// character).
QByteArray liteOsIdentity(const QByteArray &identity);

// Compares the versions of two packages whose file names read
// <x>_<kind>_<V>a.b.c.d...:
// 1 a newer, -1 b newer, 0 equal, -2 not comparable.
int compareFirmwareVersion(const QString &a, const QString &b);
// The ".bin" files under a folder, its subfolders included (each real folder
// once, so links that loop are harmless).
QStringList collectFirmwareFiles(const QString &folder);
// Keeps only the newest package of each kind; packages that cannot be
// compared all stay.
void keepNewest(QStringList &paths);
// A file-system root or the root of a mounted volume.
bool isDriveRoot(const QString &folder);

} // namespace upgradefile

#endif
