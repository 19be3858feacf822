#ifndef PAVOLEN_WIDGETS_SKINPATHS_H
#define PAVOLEN_WIDGETS_SKINPATHS_H

#include <QCoreApplication>
#include <QString>

// Skin images and style sheets are installed beside the program. These
// helpers build their absolute paths from the program's folder, so nothing
// depends on the process's current folder.
namespace SkinPaths {

inline QString applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

inline QString loginFolder() { return applicationFolder() + QStringLiteral("/Skin/Default/Login/"); }
inline QString mainWindowFolder() { return applicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/"); }
inline QString playbackFolder() { return applicationFolder() + QStringLiteral("/Skin/Default/Playback/"); }
inline QString ptzFolder() { return applicationFolder() + QStringLiteral("/Skin/Default/PTZ/"); }

} // namespace SkinPaths

#endif
