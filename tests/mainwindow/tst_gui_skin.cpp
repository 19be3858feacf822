// The skin drawn at build time: every image the pages name is installed
// beside the program under the file name and folder they use, and loads.

#include "qlineeditpassword.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QtTest>

// Paths start at the program's folder, not the current one, so the tests check the files installed
// beside the test program and decode them with the image plugins available there.
class TestSkin : public QObject
{
    Q_OBJECT

    static QString skin(const QString &folder, const QString &name)
    {
        // Folder "Login" and name "help2.png" give "/Skin/Default/Login/help2.png" below the
        // program's folder.
        return QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Default/") + folder + QLatin1Char('/') + name;
    }

private slots:
    void imagesLoad_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        const QStringList login = {"login_title.png", "login_scene.png", "login_logo.png", "help2.png", "help2-1.png"};
        // The row name includes the folder because some file names occur twice, such as
        // login_logo.png here and in MainWinodw.
        for (const QString &name : login)
            QTest::newRow(qPrintable("Login/" + name)) << "Login" << name;
        // The folder really is spelled MainWinodw. Changing it only here would make each of these
        // rows miss its file.
        const QStringList main = {
            "mw_title.png", "mw_back.png", "mw_user.png", "login_logo.png", "mw_close.png", "mw_closA.png",
            "mw_closeA.png", "mw_maxsize.png", "mw_maxsizeA.png", "mw_minsize.png", "mw_minsizeA.png",
            "mw_button.png", "mw_buttonA.png", "btnCommon.png", "btnCommonA.png", "drop_title.png", "af_title.png",
            "DevManage.png", "mode_title.png", "mode_tips.png", "video_logo.png", "No_Authority.png",
            "vc_record.png", "vc_recordA.png", "vc_talkA.png", "vc_voiceA.png", "vc_snapA.png", "vc_closeA.png",
            "mvc_64A.png", "mvc_2_lr.png", "mvc_2A_lr.png", "mvc_fullA.png", "mvc_patrolA.png", "mvc_customA.png",
            "mv_leftShow.png", "mv_leftHide.png", "icnGunBallErrPw.png", "icn4GGunBallDormancy.png", "icnAlarm.png",
            "icnGroup.png", "icnNvrDev.png", "icnErrPwNvrDev.png", "icnService.png", "master.png", "sub.png",
            "add.png", "addA.png", "tp_RecordSchedule.png"};
        for (const QString &name : main)
            QTest::newRow(qPrintable("MainWinodw/" + name)) << "MainWinodw" << name;
        const QStringList playback = {"icnGroup.png", "icnOnline.png", "icnOffline.png", "icnRecord.png",
                                      "icnPlay.png", "icnPlayRecord.png", "icnErrPwCamera.png"};
        for (const QString &name : playback)
            QTest::newRow(qPrintable("Playback/" + name)) << "Playback" << name;
        const QStringList ptz = {"ptz_leftUpA.png", "ptz_rightDown.png", "ptz_autoA.png", "ptz_increaseA.png",
                                 "ptz_decrease.png", "ptz_light.png", "ptz_focus.png", "ptz_range.png",
                                 "ActionBtnA.png", "ptz_presetRunA.png", "ptz_presetEditA.png", "ptz_presetDeleteA.png",
                                 "ptz_cruiseStopA.png", "ptz_watchA.png", "ptz_speedg_bk.png", "ptz_speedg_bkAdd.png",
                                 "ptz_speedg_bkSub.png", "dl_btnUp.png", "dl_btnDown.png"};
        for (const QString &name : ptz)
            QTest::newRow(qPrintable("PTZ/" + name)) << "PTZ" << name;
    }

    void imagesLoad()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        // A reader is used instead of QImage because its errorString() tells a missing file from
        // one that cannot be decoded; it is meaningful only after read().
        QImageReader reader(skin(folder, name));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(skin(folder, name) + QStringLiteral(": ") + reader.errorString()));
    }

    void buttonImageHasPageButtonSize()
    {
        // Pages fix their skin buttons at 75 x 23; the image has that size.
        QCOMPARE(QImage(skin(QStringLiteral("MainWinodw"), QStringLiteral("mw_button.png"))).size(), QSize(75, 23));
    }

    void waitSpinnerIsAnimated_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("MainWinodw") << "MainWinodw";
        QTest::newRow("Playback") << "Playback";
    }

    // Each folder has its own wait.gif, so the checks run once per copy.
    void waitSpinnerIsAnimated()
    {
        QFETCH(QString, folder);
        QMovie movie(skin(folder, QStringLiteral("wait.gif")));
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 1);
        // Decodes the first frame; currentImage() has nothing to return before a frame has been
        // read.
        QVERIFY(movie.jumpToFrame(0));
        const QImage frame = movie.currentImage();
        QCOMPARE(frame.size(), QSize(32, 32));
        // Transparent corners, a drawn spinner.
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
        // Counts pixels that are not fully transparent. A blank frame would pass the corner check
        // too, so more than 50 of the 32 x 32 = 1024 pixels must be drawn.
        int drawn = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                drawn += qAlpha(frame.pixel(x, y)) > 0 ? 1 : 0;
        QVERIFY(drawn > 50);
    }

    void styleSheetsBesideProgram()
    {
        const QString folder = QCoreApplication::applicationDirPath();
        QVERIFY(QFile::exists(folder + QStringLiteral("/replay.css")));
        QFile sheet(QLineEditPassword::styleSheetFile());
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        // Every image the password field's sheet names is installed.
        const QString text = QString::fromUtf8(sheet.readAll());
        // Captures whatever stands between the brackets: "url(Skin/a.png)" gives "Skin/a.png".
        // Quotes would be captured as well and make the path fail to load.
        QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        auto it = url.globalMatch(text);
        int count = 0;
        while (it.hasNext()) {
            // The sheet is read raw from disk, where its urls are relative to the program's
            // folder, so that folder is put in front.
            const QString path = folder + QLatin1Char('/') + it.next().captured(1);
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++count;
        }
        // Without this a sheet with no matching url would pass, since the loop would check
        // nothing.
        QVERIFY(count >= 2);
    }
};

QTEST_MAIN(TestSkin)
#include "tst_gui_skin.moc"
