/*
 * Carries work to Qt receivers in an event that can own its payload, and reads platform messages
 * at given offsets after checking the range.
 */
#include "pavolenevent.h"

#include <cstring>

PavolenEvent::PavolenEvent(int type, void *data, int64_t value)
    : QEvent(QEvent::Type(type)), m_type(type), m_data(data), m_value(value)
{
}

PavolenEvent::~PavolenEvent()
{
    // Set only by withPayload() and cleared by takePayload(), so a payload already taken is not
    // freed again.
    if (m_deleter)
        m_deleter(m_data);
}

bool PlatformMsg::readInt32(int offset, int32_t *value) const
{
    const char *p = bytesAt(offset, 4);
    if (!p || !value)
        return false;
    memcpy(value, p, 4);
    return true;
}

bool PlatformMsg::readText(int offset, int maxLength, QByteArray *text) const
{
    if (offset < 0 || offset >= data.size() || maxLength < 0 || !text)
        return false;
    const int available = qMin(maxLength, data.size() - offset);
    const char *start = data.constData() + offset;
    const void *zero = memchr(start, 0, size_t(available));
    const int length = zero ? int(static_cast<const char *>(zero) - start) : available;
    *text = QByteArray(start, length);
    return true;
}

const char *PlatformMsg::bytesAt(int offset, int length) const
{
    // Subtracting avoids the overflow that offset + length could have: with 10 bytes, offset 8 and
    // length 4, 4 > 2 gives null.
    if (offset < 0 || length < 0 || offset > data.size() || length > data.size() - offset)
        return nullptr;
    return data.constData() + offset;
}
