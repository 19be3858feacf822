#include "apptitle.h"
#include "crashhandler.h"
#include "logger.h"
#include "singleapplication.h"
#include "startup.h"
#include "systemconfigstore.h"
#include "systemutils.h"
#include "terminationwatch.h"

#include "audioplayer.h"
#include "dravikimpl.h"
#include "global.h"
#include "loginsession.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "platformfont.h"
#include "qnvrwebmessagebox.h"
#include "ptzcontroller.h"
#include "recordmanager.h"
#include "screenshotrun.h"
#include "siteprobe.h"

#include <QIcon>
#include <QPushButton>
#include <QTimer>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // An allocation arena for every thread. A large site runs hundreds of
    // device and stream threads, more than the C library's default number
    // of arenas (eight per core); past it the threads share arenas in turn,
    // the GUI thread's included, and a paint then waits for the arena lock
    // while a stream thread allocates.
    mallopt(M_ARENA_MAX, 4096);
#endif
    // Identity first: the title is part of the single-instance key.
    readAppTitle();
    QCoreApplication::setApplicationName(appTitle());
    QCoreApplication::setOrganizationName(QStringLiteral("harlux"));
    // Both must be set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);

    SingleApplication app(argc, argv);
    if (app.isSecondaryInstance())
        return 0; // the first copy has been woken; this one shows nothing
    enableWatchdog(&app); // answers Wardex's ping; lets the main window start and end it

    CrashHandler::install(QCoreApplication::applicationDirPath());
    app.setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/pavolen.ico")));
    applyPlatformFont(); // the forms' texts fit their places

    const int settings = loadStartupSettings(QCoreApplication::applicationDirPath(), [](const QString &text) {
        if (isUnattendedRun())
            return;
        QNvrWebMessageBox box;
        box.setTitle(appTitle());
        box.setText(text);
        box.exec();
    });
    if (settings != 0)
        return settings;
    SiteProbe *probe = SiteProbe::startIfRequested(); // bench/site only

    // ------------------------------------------------------------------
    // Main window and log-in, in this order.
    // ------------------------------------------------------------------
    // The SDK core (built by the log-in dialog) creates its audio output,
    // PTZ object and recorder through these.
    installAudioPlayerForSdk();
    // The player-device layer under both playback pages: SDK hooks, the
    // shared audio output and the folders of the settings.
    installPlayerLayerHooks();
    setPlayerAudio({AudioPlayer::instance(), [](bool pause) { AudioPlayer::instance()->setPause(pause); }});
    SystemConfigStore::instance().setPathConfigListener(
        [](const PathConfig &paths) { Global::instance()->setPathConfig(paths); });
    installPtzControllerForSdk();
    installRecordManagerForSdk();
    MainWindow::setRestartHandler(&restartApplication);

    auto window = std::make_unique<MainWindow>(); // becomes the event receiver
    window->initStartMode();
    auto login = std::make_unique<LoginWidget>();
    // A second start of the client brings this one to the front.
    QObject::connect(&app, &SingleApplication::showUp, window.get(), [&window, &login] {
        bringToFront(window->isVisible() || !login ? static_cast<QWidget *>(window.get()) : login.get());
    });
    // Asked to end from outside (kill, the end of the session): as the user
    // would end it, Cancel at the log-in or closing the window, so that the
    // watchdog goes first and does not start the client again.
    TerminationWatch termination;
    QObject::connect(&termination, &TerminationWatch::requested, window.get(), [&window, &login](int) {
        if (login && login->isVisible()) {
            login->cancelButton()->click();
            return;
        }
        window->close();
        QCoreApplication::exit(0); // also ends a dialog that runs over the window
    });
    const bool screenshot = ScreenshotRun::isRequested();
    if (screenshot)
        ScreenshotRun::pressLoginWhenShown(login.get());
    if (probe)
        probe->watchLogin(login.get());
    const bool automatic = login->autoLogin() == 0;
    if (!automatic && login->exec() != QDialog::Accepted)
        return 0;
    // The password was typed (a remembered one is not offered while
    // locked): that opens a lock left by a killed client too.
    if (!automatic && SystemConfigStore::instance().screenLocked())
        SystemConfigStore::instance().setScreenLocked(false);
    // The window is built in passes of the event loop of its own, after the
    // log-in's: its pages, the live page, then the window shown.
    QTimer::singleShot(MainWindow::kPassMs, window.get(), [&window, probe, screenshot, automatic] {
        Global::instance()->loginType = loginType;
        window->initPages(loginType);
        if (!automatic)
            window->loadCloudDeviceList(nullptr);
        QTimer::singleShot(MainWindow::kPassMs, window.get(), [&window, probe, screenshot] {
            window->page(0); // the live page
            QTimer::singleShot(MainWindow::kPassMs, window.get(), [&window, probe, screenshot] {
                window->showPages();
                window->show();
                // Locked when the last run ended (killed, crashed, ended by
                // the watchdog): the automatic log-in leads to the lock
                // screen, not to an open client.
                if (SystemConfigStore::instance().screenLocked())
                    QTimer::singleShot(0, window.get(), [&window] { window->runLockScreen(); });
                if (probe)
                    probe->watchWindow(window.get());
                if (screenshot)
                    ScreenshotRun::saveWhenShown(window.get());
            });
        });
    });
    const int result = app.exec(); // 777 after restartApplication
    login.reset();
    window.reset();
    return result;
}
