// Whether pavolen.ini can be read as a settings file at all. QSettings reads
// a folder, an unreadable file or random bytes without an error (it then
// simply has no keys, or keys made of garbage), so every reader that must
// tell "no setting" from "could not read the settings" asks here first.
#pragma once

#include <QString>

namespace IniFile {

enum class State {
    Readable,   // a text settings file, or no file at all (no settings)
    NotAFile,   // a folder or another non-file stands at the path
    CannotOpen, // the file exists but cannot be opened for reading
    NotText,    // the bytes are not an INI text (binary, or a section header left open)
};

State check(const QString &path);
// A short English description of the state, for the log.
const char *describe(State state);

} // namespace IniFile
