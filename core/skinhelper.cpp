/*
 * Builds three-state button style sheets from skin images and remembers the folder the skins lie
 * under. setButtonSkin() takes its text from buttonSkinStyleSheet(), which joins the path from
 * skinFolder() with the image names. The root is read when a sheet is built, so a later
 * setSkinApplicationFolder() leaves buttons already styled as they are.
 */
#include "skinhelper.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPushButton>

namespace {

QMutex g_folderLock;
QString g_folder;

QString skinFolder(int folder)
{
    switch (folder) {
    case SkinLogin: return skinApplicationFolder() + QStringLiteral("/Skin/Default/Login/");
    case SkinMainWindow: return skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/");
    case SkinPlayback: return skinApplicationFolder() + QStringLiteral("/Skin/Default/Playback/");
    case SkinPtz: return skinApplicationFolder() + QStringLiteral("/Skin/Default/PTZ/");
    default: return QString();
    }
}

} // namespace

void setSkinApplicationFolder(const QString &folder)
{
    QMutexLocker lock(&g_folderLock);
    g_folder = folder;
}

QString skinApplicationFolder()
{
    QMutexLocker lock(&g_folderLock);
    return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
}

QString buttonSkinStyleSheet(int folder, const QString &normalImage, const QString &pressedImage,
                             const QString &hoverImage)
{
    const QString base = skinFolder(folder);
    // The two hover rules exclude each other through :pressed and :!pressed; with the pointer
    // elsewhere the first rule applies. Image names are joined without a separator, so the base
    // must bring its closing slash.
    return QStringLiteral("QPushButton {border-image:url(") + base + normalImage
         + QStringLiteral("); font-size:12px;} QPushButton:hover:pressed {border-image:url(") + base + pressedImage
         + QStringLiteral(");font-size:12px;} QPushButton:hover:!pressed {border-image:url(") + base + hoverImage
         + QStringLiteral(");font-size:12px;} ");
}

void setButtonSkin(QPushButton *button, int folder, const QString &normalImage, const QString &pressedImage,
                   const QString &hoverImage)
{
    if (!button)
        return;
    button->setStyleSheet(buttonSkinStyleSheet(folder, normalImage, pressedImage, hoverImage));
    button->setFocusPolicy(Qt::NoFocus);
}
