#ifndef PAVOLEN_NVRCONFIG_NVRQRCREDENTIAL_H
#define PAVOLEN_NVRCONFIG_NVRQRCREDENTIAL_H

// The log-in that the Information page's QR code hands to the phone app:
// "admin:<password>@<cloud ID>", scrambled so that it is not readable at a
// glance (this is not encryption: the app, and anyone with this code,
// reverses it). The scrambled form is 6 + 2n symbols of a URL-safe
// alphabet for n plain bytes: a check prefix (the sum of the plain bytes,
// six 6-bit groups from the lowest up), then two symbols per byte, the
// first carrying 4 bits of the running sum and 2 bits of the scrambled
// byte, the second the scrambled byte's low 6 bits.

#include <QByteArray>

class NvrQrCredential
{
public:
    static constexpr int kMaxCredential = 511;
    static constexpr int kMaxScrambled = 1023;

    // "admin:<password>@<cloud ID>", cut to kMaxCredential bytes.
    static QByteArray credential(const QByteArray &password, const QByteArray &cloudId);
    // The scrambled text; empty when it would pass kMaxScrambled symbols.
    static QByteArray scramble(const QByteArray &plain);
    // The app's side: the plain text, or empty (and *ok false) when the
    // text is not a scrambled credential (a symbol, the length or a check
    // does not fit).
    static QByteArray unscramble(const QByteArray &scrambled, bool *ok = nullptr);

private:
    static quint8 keyByte(int position);
};

#endif
