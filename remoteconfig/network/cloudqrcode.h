#ifndef PAVOLEN_REMOTECONFIG_NETWORK_CLOUDQRCODE_H
#define PAVOLEN_REMOTECONFIG_NETWORK_CLOUDQRCODE_H

#include <QByteArray>
#include <QImage>
#include <QString>

// The QR code of the network status page: the address of the mobile app's
// download service, carrying the camera's cloud login in scrambled form.
// Widget-free.
namespace cloudqr {

// Settings of pavolen.ini (section UI_CONFIG) with their defaults.
QString cloudDomainSuffix();   // CloudDomainSuffix, ".cloud.pavolen.test"
QString appDownloadHost();     // AppDownloadHost, "127.0.0.1"
QString appPackageId();        // AppPackageId, "com.pavolen.mobile"

// The 64 symbols of the scrambled login, in their order.
extern const char kAlphabet[65];
// The longest cloud login text scrambled; a longer one is cut.
constexpr int kMaxCloudLogin = 511;

// The cloud ID as shown and copied: the part before the first occurrence of
// the suffix when it occurs after the first character, else the whole ID.
QString shortCloudId(const QString &cloudId, const QString &suffix);

// The cloud login "user:password@cloudId" (UTF-8, at most kMaxCloudLogin
// bytes) scrambled: six checksum symbols, then two symbols per byte.
// Returns its length, 6 + 2n.
int scrambleCloudLogin(const QString &cloudId, const QString &user, const QString &password, QString *out);

// The app address that the QR code carries.
QString appAddress(const QString &scrambledLogin);

// The text encoded as a QR symbol (version 2 or above, level Q, 8-bit,
// case-sensitive) and painted black on white into a w x h image, modules
// filling the whole image. A null image when encoding fails.
QImage paintQrCode(const QByteArray &utf8, int w, int h);

} // namespace cloudqr

#endif
