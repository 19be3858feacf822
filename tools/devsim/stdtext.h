// Qt text to the std::string fields of the wire codec, byte for byte (UTF-8).
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace devsim {

inline std::string toStd(const QByteArray &b)
{
    return std::string(b.constData(), size_t(b.size()));
}

inline std::string toStd(const QString &s)
{
    return toStd(s.toUtf8());
}

} // namespace devsim
