/*
 * Grades dotted address text while it is typed: validate rejects a broken shape outright, then
 * lets isAddress choose between Acceptable and Intermediate.
 */
#include "addressentryvalidator.h"

#include <QStringList>

namespace {

// True for empty text, which lets "10." pass while typing; isAddress therefore tests for empty
// parts itself.
bool isDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QValidator::State AddressEntryValidator::validate(QString &input, int &) const
{
    const QStringList parts = input.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return Invalid;
    for (const QString &part : parts) {
        if (part.size() > 3 || !isDigits(part))
            return Invalid;
    }
    return isAddress(input) ? Acceptable : Intermediate;
}

bool AddressEntryValidator::isAddress(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3 || !isDigits(part) || part.toInt() > 255)
            return false;
    }
    return true;
}
