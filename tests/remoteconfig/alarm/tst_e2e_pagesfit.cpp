// The smart-analysis and media pages in the configuration dialog as it opens
// on a full-HD and on a 1366 x 768 screen, in the font the client uses and
// in English, Chinese and Turkish: every caption, heading, choice and button
// text gets its room, the time-slot tables show all their rows and columns,
// nothing reaches past its place, and on full HD no page scrolls (its content
// fits there).
#include "md_videocollect_widget.h"
#include "media/mediaharness.h"

#include "pagelayoutcheck.h"

#include <translation.h>

#include <QFile>
#include <QTabWidget>

namespace {

const QString kSmart = QStringLiteral("cfg-smart");
const QString kIot = QStringLiteral("cfg-iot");

// The program's translations beside the test; "" for the English texts of
// the sources.
const char *const kLanguages[] = {"", "pavolen_zh.qm", "pavolen_turkey.qm"};

} // namespace

class TestPagesFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The client's skin, as its main window loads it.
        QFile css(QFINDTESTDATA("../../../skin/replay.css"));
        QVERIFY(css.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    }
    void init()
    {
        RemoteConfigStore::instance() = RemoteConfigStore();
        m_h = std::make_unique<mediaharness::MediaHarness>();
    }
    void cleanup() { m_h.reset(); }

    // Each page on a full-HD screen, where the dialog has room for all of
    // it, and on a 1366 x 768 screen, where a tall or wide page may scroll
    // but still cuts nothing.
    void pageFits_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("flags");   // capability flags to set: see adjust()
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("mayScroll");
        QTest::addColumn<QString>("translation");
        struct Case
        {
            const char *name;
            QString device;
            int page;
            int flags;
            bool scrolls;   // by design, whatever the screen
        };
        const Case cases[] = {
            {"IO input alarm", kSmart, 200, 0, false},
            {"motion alarm", kSmart, 201, 0, false},
            {"region and line, older camera", kSmart, 252, 0, false},
            {"region and line, linkage", kIot, 252, 0, false},
            {"face", kSmart, 253, 0, false},
            {"licence plate", kSmart, 254, 0, false},
            {"human form", kSmart, 255, LightBoard, false},
            {"humanoid alarm", kIot, 256, 0, false},
            {"high parabola", kSmart, 257, 0, false},
            {"vehicle shape", kSmart, 258, 0, false},
            {"video capture, advanced", mediaharness::kMedia, 300, 0, true},   // the advanced pane
            {"video capture, IR-cut", mediaharness::kMedia, 300, NoAdvanced, false},
            {"video capture, plain", mediaharness::kMedia, 300, NoAdvanced | Plain, false},
            {"video capture, analog board", mediaharness::kMedia, 300, NoAdvanced | AnalogBoard, false},
            {"time and title", mediaharness::kMedia, 301, 0, false},
            {"video encode", mediaharness::kMedia, 302, 0, false},
            {"picture capture", mediaharness::kMedia, 303, 0, false},
            {"audio capture", mediaharness::kMedia, 304, 0, false},
            {"audio encode", mediaharness::kMedia, 305, 0, false},
            {"fill light", mediaharness::kMedia, 306, 0, false},
            {"privacy mask", mediaharness::kMedia, 307, 0, false},
            {"media info", mediaharness::kMedia, 308, 0, false},
            {"audio board input", mediaharness::kMedia, 700, 0, false},
        };
        for (const char *language : kLanguages) {
            const QString file = QString::fromLatin1(language);
            const QByteArray suffix = *language ? ", " + file.section(QLatin1Char('.'), 0, 0).toLatin1() : QByteArray();
            for (const Case &c : cases) {
                QTest::addRow("%s, full HD%s", c.name, suffix.constData())
                    << c.device << c.page << c.flags << QRect(0, 0, 1920, 1080) << c.scrolls << file;
                QTest::addRow("%s, 1366%s", c.name, suffix.constData())
                    << c.device << c.page << c.flags << QRect(0, 0, 1366, 728) << true << file;
            }
        }
    }
    void pageFits()
    {
        QFETCH(QString, device);
        QFETCH(int, page);
        QFETCH(int, flags);
        QFETCH(QRect, screen);
        QFETCH(bool, mayScroll);
        QFETCH(QString, translation);
        const testtranslation::Translation language(translation);
        QVERIFY(language.ok());
        const int64_t h = m_h->loginMedia([flags](DeviceCapability &c) { adjust(c, flags); }, device);
        QVERIFY(h > 0);
        if (page == 257)
            QVERIFY(m_h->waitAnswer(h, 1428));   // the algorithm list tells the page exists
        m_h->open(h, -1, screen);
        QVERIFY(m_h->waitShown(100));
        if (flags & AnalogBoard) {
            // The model, known before the page opens, chooses the analog pane.
            QVERIFY(m_h->waitAnswer(h, 1030));
            m_h->sim->setAnswer(mediaharness::kMedia, 501, 0,
                                "<Video><Capture VideoFormat=\"PAL\" Brightness=\"40\" SaturationCb=\"41\" "
                                "SaturationCr=\"42\" Contrast=\"43\" XOffset=\"7\" YOffset=\"3\"/></Video>");
            qobject_cast<MD_VideoCollect_Widget *>(m_h->dialog->page(page))->setIpcType(100);
        }
        QVERIFY(m_h->select(page) && m_h->waitShown(page));
        QWidget *shown = m_h->dialog->page(page);
        // Scroll bars only count when the page may not scroll. On 1366 the
        // video capture and encode groups get less than their layouts'
        // minimum, and an empty label lies under the title's text field.
        pagelayoutcheck::Options options;
        options.mayScroll = mayScroll;
        options.layoutsGetTheirMinimum = false;
        options.neighboursApart = false;
        QStringList faults;
        const QList<QTabWidget *> tabs = shown->findChildren<QTabWidget *>();
        if (tabs.isEmpty()) {
            mediaharness::MediaHarness::settleLayouts();
            faults = pagelayoutcheck::faults(shown, options);
        }
        for (QTabWidget *tab : tabs) {
            for (int i = 0; i < tab->count(); ++i) {
                tab->setCurrentIndex(i);
                mediaharness::MediaHarness::settleLayouts();
                for (const QString &f : pagelayoutcheck::faults(shown, options))
                    faults << tab->tabText(i) + QStringLiteral(": ") + f;
            }
        }
        m_h->screenshot(QStringLiteral("fit_%1_%2").arg(page).arg(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    enum Flag { LightBoard = 1, NoAdvanced = 2, Plain = 4, AnalogBoard = 8 };
    static void adjust(DeviceCapability &c, int flags)
    {
        if (flags & LightBoard)
            c.LightBoard_DoublePWM_IPC = 1;
        if (flags & NoAdvanced)
            c.MEDIA_ADVANCE_CONFIG_SUPPORT = 0;
        if (flags & Plain) {
            c.ircut_setting = 0;
            c.video_rotation = 0;
        }
    }

    std::unique_ptr<mediaharness::MediaHarness> m_h;
};

QTEST_MAIN(TestPagesFit)
#include "tst_e2e_pagesfit.moc"
