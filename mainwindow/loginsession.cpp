#include "loginsession.h"

#include <QByteArray>

#include <cstring>

int loginType = 0;
char loggedInUser[32] = {};
char loggedInPassword[64] = {};
bool bootAutomaticFlag = false;

void copyCutUtf8(char *buffer, int size, const QByteArray &text)
{
    if (!buffer || size <= 0)
        return;
    int n = qMin(text.size(), size - 1);
    // Step back over continuation bytes so a cut never leaves half a character.
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text.at(n)) & 0xC0) == 0x80)
            --n;
    }
    std::memset(buffer, 0, size_t(size));
    std::memcpy(buffer, text.constData(), size_t(n));
}
