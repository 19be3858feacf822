#ifndef PAVOLEN_MAINWINDOW_SCREENSHOTRUN_H
#define PAVOLEN_MAINWINDOW_SCREENSHOTRUN_H

#include <QString>

class LoginWidget;
class QWidget;

// A run that documents the client: with PAVOLEN_SCREENSHOT=<file.png> in
// the environment the log-in dialog logs in with what it shows, the main
// window is saved as a picture once it is on screen, and the program ends.
// PAVOLEN_SCREENSHOT_LOGIN=<file.png> saves the log-in dialog as well.
// scripts/screenshot uses it; nothing else sets the variable.
namespace ScreenshotRun {

bool isRequested();
QString targetFile();
void pressLoginWhenShown(LoginWidget *login);
void saveWhenShown(QWidget *window);

} // namespace ScreenshotRun

#endif
