#ifndef PAVOLEN_NVRCONFIG_NVRUSERRECORD_H
#define PAVOLEN_NVRCONFIG_NVRUSERRECORD_H

// One NVR account as the user page and its dialogs hold it, each field
// named after the attribute that carries it (at most 31 bytes each).
// Password is the account's password as the NVR reported it (or as this
// client last set it): every modify text carries it back, since the NVR
// takes the text as the whole account. It lives in memory only and is
// never logged or put into a field.

#include <QByteArray>
#include <QString>

struct NvrUserRecord
{
    static constexpr int kFieldBytes = 31;
    static constexpr int kLocalRights = 9;
    static constexpr int kRemoteRights = 10;

    QString Username;
    QString Password;
    QString LoginStat;      // "3" logged in remotely, "4" at the NVR itself
    QString Status;         // "1" enabled
    QString Email;
    QString LocalAuthority; // one '0'/'1' per console right
    QString RemoteAuthority;

    // The account shows as logged in ("3", "4") and cannot be deleted.
    bool isLoggedIn() const { return LoginStat == QLatin1String("3") || LoginStat == QLatin1String("4"); }
    // A field value as the record keeps it: cut to 31 bytes of UTF-8.
    static QString fieldValue(const QByteArray &utf8);
    // The account's set text (2530) for an operation: 1 add, 3 modify.
    QByteArray setText(int operation) const;
    // The delete text (2530, operation 2).
    static QByteArray deleteText(const QString &userName);
};

#endif
