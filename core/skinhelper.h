#pragma once

#include <QString>

class QPushButton;

// Skin folders of setButtonSkin.
enum SkinFolder {
    SkinLogin = 0,      // /Skin/Default/Login/
    SkinMainWindow = 1, // /Skin/Default/MainWinodw/
    SkinPlayback = 2,   // /Skin/Default/Playback/
    SkinPtz = 3,        // /Skin/Default/PTZ/
};

// Gives the button a style sheet of three images (normal, pressed, hover)
// from one skin folder under the application folder, and no keyboard focus.
// Another folder number uses the image names as they are.
void setButtonSkin(QPushButton *button, int folder, const QString &normalImage, const QString &pressedImage,
                   const QString &hoverImage);

// The style sheet setButtonSkin sets.
QString buttonSkinStyleSheet(int folder, const QString &normalImage, const QString &pressedImage,
                             const QString &hoverImage);

// The folder the skins lie under (the main window stores it when built);
// the executable's folder until set.
void setSkinApplicationFolder(const QString &folder);
QString skinApplicationFolder();
