// The start-up mode step and its dialog over a real settings database in a
// temporary application folder. The dialog runs without a modal loop: the
// step's dialog runner clicks its buttons the way a user would.

#include "modetips.h"
#include "platformfont.h"
#include "systemconfigstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestModeTips : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_dialogsShown = 0;
    QString m_action;

    static int storedFlags()
    {
        int32_t flags = -1;
        if (getSysConfig(CfgModeFlags, &flags) != 0)
            return -1;
        return flags;
    }

    // A fresh store on the same folder sees what the last run saved.
    int flagsAfterRestart() const
    {
        SystemConfigStore store;
        store.setApplicationFolder(m_dir->path());
        if (store.load(m_dir->path()) != 0)
            return -1;
        int32_t flags = -1;
        store.get(CfgModeFlags, &flags);
        return flags;
    }

    // One start of the program: the step with the stored flags, and the
    // header label as the main window owns it.
    bool start(QLabel &label)
    {
        label.hide();
        label.clear();
        return StartModeStep::run(storedFlags(), [] { return storedFlags(); }, &label);
    }

private slots:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        SystemConfigStore::instance().setApplicationFolder(m_dir->path());
        loadSysConfig(m_dir->path()); // nothing stored yet: defaults
        StartModeStep::setDialogRunner([this](ModeTips &dialog) {
            ++m_dialogsShown;
            if (m_action.contains(QLatin1String("tick")))
                QTest::mouseClick(dialog.remindBox(), Qt::LeftButton);
            if (m_action.startsWith(QLatin1String("factory")))
                QTest::mouseClick(dialog.factoryButton(), Qt::LeftButton);
            else if (m_action.startsWith(QLatin1String("ordinary")))
                QTest::mouseClick(dialog.ordinaryButton(), Qt::LeftButton);
            return dialog.result();
        });
    }

    void cleanupTestCase()
    {
        StartModeStep::setDialogRunner(nullptr);
    }

    void init()
    {
        modeFlag = 0;
        m_dialogsShown = 0;
        m_action.clear();
    }

    void startUp_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("label");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dialogNextStart");

        QTest::newRow("factory, box unticked") << 0x01 << "factory" << true << 0x01 << true << 1 << true;
        QTest::newRow("factory, box ticked") << 0x01 << "factory+tick" << true << 0x11 << true << 1 << false;
        QTest::newRow("factory, not shown again") << 0x11 << "" << false << 0x11 << true << 1 << false;
        QTest::newRow("dialog skipped by high bits") << 0x25 << "" << false << 0x25 << true << 1 << false;
        QTest::newRow("return to normal mode") << 0x01 << "ordinary" << true << 0x00 << false << 1 << false;
        QTest::newRow("ticked, then normal mode") << 0x01 << "ordinary+tick" << true << 0x00 << false << 1 << false;
        QTest::newRow("only do-not-remind") << 0x10 << "" << false << 0x10 << false << 0 << false;
        QTest::newRow("ordinary") << 0x00 << "" << false << 0x00 << false << 0 << false;
    }

    void startUp()
    {
        QFETCH(int, flags);
        QFETCH(QString, action);
        QFETCH(bool, dialog);
        QFETCH(int, stored);
        QFETCH(bool, label);
        QFETCH(int, mode);
        QFETCH(bool, dialogNextStart);

        const int32_t initial = flags;
        QCOMPARE(setSysConfig(CfgModeFlags, &initial), 0);

        m_action = action;
        QLabel header;
        QCOMPARE(start(header), label);
        QCOMPARE(m_dialogsShown, dialog ? 1 : 0);
        QCOMPARE(modeFlag, mode);
        QCOMPARE(header.isHidden(), !label);
        if (label)
            QCOMPARE(header.text(), QStringLiteral("FactoryMode\n7.2"));
        QCOMPARE(flagsAfterRestart(), stored);

        // The next start of the program, the user answering "Factory mode".
        modeFlag = 0;
        m_dialogsShown = 0;
        m_action = QStringLiteral("factory");
        QLabel nextHeader;
        start(nextHeader);
        QCOMPARE(m_dialogsShown, dialogNextStart ? 1 : 0);
        QCOMPARE(modeFlag, (stored & 0x0F) ? 1 : 0);
    }

    // On the offscreen platform's 800 x 600 screen: a third of it, centred,
    // in the client's font.
    void dialogGeometry()
    {
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry() == QRect(0, 0, 800, 600),
                 "the sizes below are those of the offscreen platform's screen");
        const QFont before = QApplication::font();
        applyPlatformFont();
        ModeTips dialog(1, nullptr);
        QCOMPARE(dialog.geometry(), QRect(267, 200, 266, 200));
        QCOMPARE(dialog.dialogWidth(), 266);
        QCOMPARE(dialog.dialogHeight(), 200);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        // The form's places, each button as wide as its text needs where the
        // form's 66 pixels are too few, apart and inside the dialog.
        QPushButton *factory = dialog.factoryButton();
        QPushButton *ordinary = dialog.ordinaryButton();
        QCOMPARE(factory->geometry().topLeft(), QPoint(53, 175));
        QCOMPARE(factory->height(), 20);
        QCOMPARE(ordinary->geometry().top(), 175);
        QCOMPARE(ordinary->height(), 20);
        QVERIFY(ordinary->x() <= 159);
        for (QPushButton *b : {factory, ordinary}) {
            QVERIFY(b->width() >= 66);
            QVERIFY2(b->width() > b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
            QVERIFY(dialog.rect().contains(b->geometry()));
        }
        QVERIFY(factory->geometry().right() < ordinary->x());
        QCOMPARE(dialog.textLabel()->geometry(), QRect(63, 25, 203, 80));
        QCOMPARE(dialog.remindBox()->geometry(), QRect(63, 110, 203, 20));
        QVERIFY(dialog.textLabel()->text().startsWith(QStringLiteral("The current mode is factory mode.")));
        QVERIFY(dialog.textLabel()->wordWrap());
        QCOMPARE(dialog.textLabel()->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Painting the title strip and icon from the skin does not fail.
        QVERIFY(!dialog.grab().isNull());
        QApplication::setFont(before);
    }

    void remindBoxToggles()
    {
        ModeTips dialog(1, nullptr);
        QVERIFY(!dialog.doNotRemind());
        dialog.remindBox()->setChecked(true);
        QVERIFY(dialog.doNotRemind());
        dialog.remindBox()->setChecked(false);
        QVERIFY(!dialog.doNotRemind());
    }
};

QTEST_MAIN(TestModeTips)
#include "tst_gui_modetips.moc"
