/*
 * Builds the account texts that add, modify or delete an NVR user, and trims field values to what
 * a record may hold. Both texts are one Account element inside a UserConfig wrapper, with CR LF
 * between the lines.
 */
#include "nvruserrecord.h"

#include "nvranswer.h"

QString NvrUserRecord::fieldValue(const QByteArray &utf8)
{
    // The cut counts bytes, not characters: 30 ASCII letters and a two-byte letter leave half of
    // that letter at byte 31. The half decodes to a replacement character, the round trip differs,
    // and the loop drops it, leaving 30 bytes.
    QByteArray cut = utf8.left(kFieldBytes);
    // Never end inside a multi-byte character.
    while (!cut.isEmpty() && QString::fromUtf8(cut).toUtf8() != cut)
        cut.chop(1);
    return QString::fromUtf8(cut);
}

QByteArray NvrUserRecord::setText(int operation) const
{
    const QByteArray account = NvrText::Builder("Account")
                                   .add("OperationType", operation)
                                   .add("Username", Username)
                                   .add("Password", Password)
                                   .add("Status", Status)
                                   .add("LoginStat", LoginStat)
                                   .add("Email", Email)
                                   .add("LocalAuthority", LocalAuthority)
                                   .add("RemoteAuthority", RemoteAuthority)
                                   .closed();
    return "<UserConfig>\r\n" + account + "\r\n</UserConfig>";
}

QByteArray NvrUserRecord::deleteText(const QString &userName)
{
    return "<UserConfig>\r\n"
           + NvrText::Builder("Account").add("OperationType", 2).add("Username", userName).closed()
           + "\r\n</UserConfig>";
}
