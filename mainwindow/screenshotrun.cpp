/*
 * Drives an unattended run with zero-delay timers that fire once the event loop is up: one presses
 * the log-in button, the other grabs the main window, logs the outcome and closes it.
 */
#include "screenshotrun.h"

#include "logger.h"
#include "loginwidget.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace ScreenshotRun {

QString targetFile()
{
    return qEnvironmentVariable("PAVOLEN_SCREENSHOT");
}

bool isRequested()
{
    return !targetFile().isEmpty();
}

void pressLoginWhenShown(LoginWidget *login)
{
    // Runs once the dialog's own event loop is up.
    QTimer::singleShot(0, login, [login] {
        if (!login->isVisible())
            return;
        const QString file = qEnvironmentVariable("PAVOLEN_SCREENSHOT_LOGIN");
        if (!file.isEmpty()) {
            // save() does not create missing folders, so the path is made first.
            QDir().mkpath(QFileInfo(file).absolutePath());
            login->grab().save(file, "PNG");
        }
        login->loginButton()->click();
    });
}

void saveWhenShown(QWidget *window)
{
    // The window is the timer's context object, so destroying it early cancels the callback.
    QTimer::singleShot(0, window, [window] {
        const QString file = targetFile();
        QDir().mkpath(QFileInfo(file).absolutePath());
        const bool saved = window->grab().save(file, "PNG");
        writeLog(0, "screenshot %s: %s", qPrintable(file), saved ? "saved" : "not saved");
        window->close();
    });
}

} // namespace ScreenshotRun
