#pragma once

#include <QString>

// Start with the desktop session: an XDG autostart entry, one per install
// (~/.config/autostart/pavolen-<install tag>.desktop unless another file is
// given), so two installs of one user start or stay apart.
class AutoStartEntry
{
public:
    explicit AutoStartEntry(const QString &desktopFile = defaultDesktopFile());

    // $XDG_CONFIG_HOME/autostart/pavolen-<tag>.desktop (~/.config when
    // unset), the tag naming the folder of the running program
    // (InstallFolder::tag).
    static QString defaultDesktopFile();

    // Writes the entry that starts exePath (no arguments). False when the
    // file cannot be written or the path holds a line break.
    bool enable(const QString &exePath, const QString &name = QStringLiteral("Pavolen"));
    // Removes the entry; true when none is left.
    bool disable();
    bool isEnabled() const;
    QString desktopFile() const { return m_file; }

    // exePath quoted for the Exec key (quoting rules of the desktop entry
    // format, then the string escapes of the file).
    static QString execValue(const QString &exePath);

private:
    QString m_file;
};
