/*
 * Checks the text of network settings: hardware addresses, IPv4 addresses, subnets and host names.
 * The functions are independent and keep no state between calls apart from regular expressions
 * compiled once. inSameSubnet() reports no parse errors, so its three texts should be validated
 * beforehand.
 */
#include "addresschecks.h"

#include "pagewidgets.h"

#include <QRegularExpression>

#include <arpa/inet.h>

namespace addresschecks {

bool isValidMac(const QString &text)
{
    if (text.size() != 17)
        return false;
    int digitsSinceColon = 0;
    for (const QChar c : text) {
        // A colon is accepted only after exactly two hex digits, which rules out a leading or
        // doubled colon.
        if (c == QLatin1Char(':')) {
            if (digitsSinceColon != 2)
                return false;
            digitsSinceColon = 0;
        } else if (c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                   || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))) {
            ++digitsSinceColon;
        } else {
            return false;
        }
    }
    return true;
}

bool isValidAddress(const QString &text, bool allowZeroLast)
{
    if (text.size() < 7 || text.size() > 15)
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return false;
    unsigned n[4] = {0, 0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        n[i] = parts.at(i).toUInt(&ok, 10);
        if (!ok)
            return false;
    }
    return n[0] >= 1 && n[0] <= 255 && n[1] <= 255 && n[2] <= 255 && n[3] <= 255 && (allowZeroLast || n[3] != 0);
}

bool inSameSubnet(const QString &address, const QString &gateway, const QString &mask)
{
    const in_addr_t a = inet_addr(address.toLatin1().constData());
    const in_addr_t g = inet_addr(gateway.toLatin1().constData());
    const in_addr_t m = inet_addr(mask.toLatin1().constData());
    return (a & m) == (g & m);
}

bool isValidHost(const QString &text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    // Text of digits and dots alone must be a full IPv4 address; otherwise 1.2.3 would pass below
    // as three name labels.
    if (numeric.match(text).hasMatch()) {
        const QStringList parts = text.split(QLatin1Char('.'));
        if (parts.size() != 4)
            return false;
        for (const QString &part : parts) {
            bool ok = false;
            // toUInt runs before ok is read, so the order of these tests matters.
            if (part.isEmpty() || part.size() > 3 || part.toUInt(&ok, 10) > 255 || !ok)
                return false;
        }
        return true;
    }
    // A label has 1 to 63 characters with no hyphen at either end. The empty part left by a
    // doubled or trailing dot fails too.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    for (const QString &part : text.split(QLatin1Char('.'))) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return true;
}

bool matchesAddressPattern(const QString &text)
{
    static const QRegularExpression re(QString::fromLatin1(kIpv4Pattern));
    return re.match(text).hasMatch();
}

} // namespace addresschecks
