#include "inifilecheck.h"

#include <QFile>
#include <QFileInfo>

namespace IniFile {

namespace {

// Settings files are a few kilobytes; anything this large is not one.
constexpr qint64 kMaxBytes = 4 << 20;

// A text file holds no NUL and no control character but tab, line ends and
// form feed; random bytes hold many.
bool looksLikeText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return false;
    }
    return true;
}

} // namespace

State check(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return State::Readable;
    if (!info.isFile())
        return State::NotAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return State::CannotOpen;
    if (file.size() > kMaxBytes)
        return State::NotText;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return State::CannotOpen;
    if (!looksLikeText(bytes))
        return State::NotText;
    // A section header without its ']' puts the keys below it into the
    // section before (QSettings calls the file malformed and reads on), so
    // such a file is not trusted either. (No QSettings here: it keeps what
    // it parsed for the file, in the text codec of the first reader.)
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith('[') && !text.contains(']'))
            return State::NotText;
    }
    return State::Readable;
}

const char *describe(State state)
{
    switch (state) {
    case State::Readable:
        return "readable";
    case State::NotAFile:
        return "not a file";
    case State::CannotOpen:
        return "cannot be opened";
    case State::NotText:
        return "not a settings text";
    }
    return "unknown";
}

} // namespace IniFile
