/*
 * Encodes a login text as symbols for a QR code and decodes it again. Each byte is mixed with a
 * key that depends on its position and becomes two symbols; six symbols in front hold the sum of
 * all plain bytes. Decoding rebuilds that sum and rejects a text that disagrees.
 */
#include "nvrqrcredential.h"

namespace {

// URL-safe, in the program's own order; the phone app holds the same.
const char kAlphabet[] = "Q7mZ4kXr2VbT9sWy-HcN6fLp0GdJ_uE3aRi8oKxM1hUtP5gSzYlCnqOwFvBjAeDI";
static_assert(sizeof(kAlphabet) == 65, "64 symbols");
// Six symbols of 6 bits give 36 bits, enough for the 32-bit sum.
constexpr int kPrefixSymbols = 6;

int symbolValue(char c)
{
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c)
            return i;
    }
    return -1;
}

} // namespace

// Both directions call this, so any change breaks codes already made. Position 0 gives 0xFC.
quint8 NvrQrCredential::keyByte(int position)
{
    const unsigned i = unsigned(position);
    return quint8((i * 0x9Du + 0x5Bu) ^ (i >> 2) ^ 0xA7u);
}

QByteArray NvrQrCredential::credential(const QByteArray &password, const QByteArray &cloudId)
{
    return ("admin:" + password + '@' + cloudId).left(kMaxCredential);
}

QByteArray NvrQrCredential::scramble(const QByteArray &plain)
{
    // Too long a text yields an empty array, never a shortened code.
    if (kPrefixSymbols + 2 * plain.size() > kMaxScrambled)
        return QByteArray();
    QByteArray body;
    body.reserve(2 * plain.size());
    quint32 sum = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const quint8 p = quint8(plain.at(i));
        sum += p;
        const quint8 key = keyByte(i);
        // For 'a' (0x61) at position 0: xor 0xFC gives 0x9D, minus 0x7E gives 0x1F. The symbols
        // are then numbers 4 and 31.
        const quint8 s = quint8(quint8((p ^ key) + quint8(i)) - quint8(key >> 1));
        body.append(kAlphabet[((sum & 0x0F) << 2) | (s >> 6)]);
        body.append(kAlphabet[s & 0x3F]);
    }
    QByteArray out;
    for (int g = 0; g < kPrefixSymbols; ++g)
        out.append(kAlphabet[(sum >> (6 * g)) & 0x3F]);
    return out + body;
}

QByteArray NvrQrCredential::unscramble(const QByteArray &scrambled, bool *ok)
{
    // Tells failure apart from a valid empty text, as both return an empty array.
    if (ok)
        *ok = false;
    const int n = (scrambled.size() - kPrefixSymbols) / 2;
    if (scrambled.size() < kPrefixSymbols || (scrambled.size() - kPrefixSymbols) % 2 != 0)
        return QByteArray();
    quint32 check = 0;
    for (int g = 0; g < kPrefixSymbols; ++g) {
        const int v = symbolValue(scrambled.at(g));
        if (v < 0)
            return QByteArray();
        check |= quint32(v) << (6 * g);
    }
    QByteArray plain;
    quint32 sum = 0;
    for (int i = 0; i < n; ++i) {
        const int hi = symbolValue(scrambled.at(kPrefixSymbols + 2 * i));
        const int lo = symbolValue(scrambled.at(kPrefixSymbols + 2 * i + 1));
        if (hi < 0 || lo < 0)
            return QByteArray();
        const quint8 s = quint8(((hi & 0x03) << 6) | lo);
        const quint8 key = keyByte(i);
        // Undoes the steps in reverse order; the casts keep each one modulo 256.
        const quint8 p = quint8(quint8(quint8(s + quint8(key >> 1)) - quint8(i)) ^ key);
        sum += p;
        // Stops at the first byte whose running sum disagrees; the full sum is compared after the
        // loop.
        if (int(sum & 0x0F) != (hi >> 2))
            return QByteArray();
        plain.append(char(p));
    }
    if (sum != check)
        return QByteArray();
    if (ok)
        *ok = true;
    return plain;
}
