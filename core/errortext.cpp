/*
 * Turns result codes and data-plan states into translated sentences for the user, and keeps the
 * download host that one of those sentences links to. The host is shared state behind a mutex: it
 * is set through setClientDownloadHost and read back as a copy when getErrorText builds the link.
 * The other functions depend only on their arguments and return an empty text when they have
 * nothing to say.
 */
#include "errortext.h"

#include <QMutex>
#include <QObject>
#include <QUrl>

namespace {

QMutex g_hostLock;
QString g_host;

// Nothing is fetched from it by the client: the link only opens in the
// user's browser. Until the setting names the maker's host, it points home.
const char kDefaultDownloadHost[] = "http://127.0.0.1";

} // namespace

void setClientDownloadHost(const QString &host)
{
    QMutexLocker lock(&g_hostLock);
    // A host of blanks only becomes empty here, which brings the default back.
    g_host = host.trimmed();
}

QString clientDownloadHost()
{
    QMutexLocker lock(&g_hostLock);
    return g_host.isEmpty() ? QString::fromLatin1(kDefaultDownloadHost) : g_host;
}

QString getErrorText(int code, bool appendCode)
{
    // Every result reads as a sentence; the message keys of the device
    // library never reach the screen.
    switch (code) {
    case -100: return QObject::tr("Memory allocation failed");
    case -101: return QObject::tr("Wrong server address");
    case -102: return QObject::tr("The network is unstable, please try again");
    case -103: return QObject::tr("Device not found");
    case -104: return QObject::tr("The device is locked");
    case -105: return QObject::tr("Wrong cloud platform account password, please recover it with the Pavolen App");
    case -108: return QObject::tr("The log-in server timed out, please try again");
    case -116: return QObject::tr("The verification code is empty");
    case -117: return QObject::tr("Invalid session");
    case -118: return QObject::tr("Invalid random data");
    case -119: return QObject::tr("The response timed out");
    case -122: return QObject::tr("The cloud platform account is not registered, please register it with the Pavolen App");
    // clientDownloadHost takes and releases the lock itself, so it must not be held here. Escaping
    // turns a double quote into an entity.
    case -228: {
        // The host is a setting: keep it from closing the attribute.
        const QString href = (clientDownloadHost() + QStringLiteral("/cient-software.html")).toHtmlEscaped();
        return QObject::tr("The version has stopped maintenance. Please go to ")
             + QStringLiteral("<a href=\"%1\">").arg(href) + QObject::tr("the official website")
             + QStringLiteral("</a>") + QObject::tr(" to download the latest version");
    }
    default:
        break;
    }
    QString text = QObject::tr("Unknown error");
    // Only codes without a sentence get here: -999 gives "Unknown error(-999)", while 0 stays
    // without a number.
    if (appendCode && code != 0)
        text += QStringLiteral("(%1)").arg(code);
    return text;
}

QString previewFullText(int code)
{
    switch (code) {
    case -7:
    case -8:
    case -14:
    // The same code reads as a wrong server address in getErrorText, so the meaning depends on
    // which function is asked.
    case -101:
        return QObject::tr("The current number of previews is full");
    default:
        return QString();
    }
}

QString dataPlanStatusText(int remind, int isBinder, int comboType)
{
    // Tested first, so it outranks every remind code.
    if (comboType == 1)
        return QObject::tr("The current package does not support pavolen client usage");
    if (remind == 1 || remind == 2) {
        // With remind 2, an owner (isBinder 1) is told to activate the package, anyone else to
        // contact the administrator.
        if (isBinder == 1)
            return QObject::tr("The traffic package is not activated. Activate the traffic package first");
        return QObject::tr("The device is not activated. Contact the administrator to activate the device");
    }
    switch (remind) {
    case 3: return QObject::tr("Insufficient remaining data of package (less than 300M)");
    case 4: return QObject::tr("Less than 7 days left in package (less than 7 days)");
    case 5: return QObject::tr("No in use data plan, please recharge before use");
    default: return QString();
    }
}
