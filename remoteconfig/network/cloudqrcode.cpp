/*
 * Turns a camera's cloud login into the text of a QR code and paints that code. scrambleCloudLogin
 * writes the login in a 64-symbol alphabet, appAddress puts the result into a download URL, and
 * paintQrCode draws a text given as UTF-8. The host, the package and the cloud suffix come from
 * the ini file, which is opened anew at each call.
 */
#include "cloudqrcode.h"

#include "systemconfigstore.h"

#include <QPainter>
#include <QSettings>

#include <qrencode.h>

#include <memory>

namespace cloudqr {

namespace {

QString iniText(const char *key, const char *fallback)
{
    QSettings ini(SystemConfigStore::instance().iniPath(), QSettings::IniFormat);
    // The codec has to be set before the first value is read. The fallback serves only an absent
    // key.
    ini.setIniCodec("UTF-8");
    return ini.value(QLatin1String("UI_CONFIG/") + QLatin1String(key), QString::fromLatin1(fallback)).toString();
}

// FNV-1a over the login's bytes.
quint32 loginChecksum(const QByteArray &bytes)
{
    quint32 h = 2166136261u;
    for (const char c : bytes) {
        // The cast keeps bytes of 0x80 and above from sign-extending where char is signed.
        h ^= quint8(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace

const char kAlphabet[65] = "mw-x5Nb92FITa_hujlsJzned0qO6BorGW3MpQAc8HPtRig4fXEy1UCvLYSD7ZVkK";

QString cloudDomainSuffix()
{
    return iniText("CloudDomainSuffix", ".cloud.pavolen.test");
}

QString appDownloadHost()
{
    return iniText("AppDownloadHost", "127.0.0.1");
}

QString appPackageId()
{
    return iniText("AppPackageId", "com.pavolen.mobile");
}

QString shortCloudId(const QString &cloudId, const QString &suffix)
{
    const int at = suffix.isEmpty() ? -1 : cloudId.indexOf(suffix);
    // With the suffix ".cloud.x", "cam7.cloud.x" gives at = 4 and so "cam7".
    return at > 0 ? cloudId.left(at) : cloudId;
}

int scrambleCloudLogin(const QString &cloudId, const QString &user, const QString &password, QString *out)
{
    // The three-argument arg() fills all places in one pass, so a "%1" inside a password stays as
    // it is. The cut counts bytes and can fall inside a multi-byte character.
    const QByteArray login = QStringLiteral("%1:%2@%3").arg(user, password, cloudId).toUtf8().left(kMaxCloudLogin);
    const int n = login.size();
    // 32 bits of checksum and the low four bits of the length, six bits a symbol.
    const quint64 check = quint64(loginChecksum(login)) | (quint64(n & 15) << 32);
    QString result;
    result.reserve(6 + 2 * n);
    for (int j = 0; j < 6; ++j)
        result += QLatin1Char(kAlphabet[(check >> (6 * j)) & 63]);
    // Each byte is masked by its position; the first symbol carries the top
    // two bits and the position's low bits, the second the low six bits.
    for (int i = 0; i < n; ++i) {
        // Byte 0x61 at position 0 becomes 0x61 ^ 7 = 0x66, which gives the alphabet indexes 1 and
        // 38.
        const quint8 v = quint8(login.at(i)) ^ quint8((i * 29 + 7) & 0xFF);
        result += QLatin1Char(kAlphabet[((v >> 6) & 3) | ((i & 15) << 2)]);
        result += QLatin1Char(kAlphabet[v & 63]);
    }
    *out = result;
    return result.size();
}

QString appAddress(const QString &scrambledLogin)
{
    return QStringLiteral("http://") + appDownloadHost() + QStringLiteral("/client/goappurl.php?pkgname=")
        + appPackageId() + QStringLiteral("&g_f=991653&q.php?s=") + scrambledLogin;
}

QImage paintQrCode(const QByteArray &utf8, int w, int h)
{
    const std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString(utf8.constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1), &QRcode_free);
    if (!code || w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int n = qMax(1, code->width);
    // Fractional sizes fill the image exactly: 25 modules across 250 pixels are 10 pixels each.
    // Unequal w and h stretch the modules.
    const double mw = double(w) / n;
    const double mh = double(h) / n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (code->data[i * n + j] & 1)
                painter.drawRect(QRectF(mw * j, mh * i, mw, mh));
        }
    }
    return image;
}

} // namespace cloudqr
