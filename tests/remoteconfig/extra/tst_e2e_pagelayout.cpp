// Every network, system, storage and PTZ page shown as the operator sees it:
// the configuration dialog at its usual size (1024 x 720), and on a 1366 x 768
// screen, against a simulated camera,
// each page filled with the camera's answer, then searched for texts that
// are cut, squeezed or overlapping. The pages the dialog does not create
// get the same room from their host, or more where they need it.
// Each in English, Chinese and Turkish. With PAVOLEN_SCREENSHOTS set to a
// folder, every page is saved there as
// layout_<row>.png.
#include "alarmrecordpages.h"
#include "alarmsnappages.h"
#include "nw_adsl_widget.h"
#include "nw_ddns_widget.h"
#include "nw_platformjoin_widget.h"
#include "nw_pptp_widget.h"
#include "nw_wifi_widget.h"
#include "ptzpages.h"
#include "st_storeset_widget.h"
#include "st_timevideo_widget.h"

#include "dialogharness.h"
#include "pagelayoutcheck.h"

#include <translation.h>

#include <QFile>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kCamera = QStringLiteral("cfg-network");

// The program's translations beside the test, "" for the English texts of
// the sources; longer and wider texts than those must fit too.
const char *const kLanguages[] = {"", "pavolen_zh.qm", "pavolen_turkey.qm"};

QString languageTag(const char *file)
{
    return *file ? QString::fromLatin1(file).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 1) : QString();
}

// Passes every event on to the harness's own router and hands each answer
// to the page under test as well, stored first, as the pages outside the
// dialog's page table need their host to do.
class LayoutRouter : public QObject
{
public:
    QObject *next = nullptr;
    std::function<void(int command)> refresh;

protected:
    void customEvent(QEvent *event) override
    {
        int command = -1;
        if (PavolenEvent::isPavolenEvent(event)) {
            auto *e = static_cast<PavolenEvent *>(event);
            if (e->eventType() == PE_DeviceResponse) {
                if (const DeviceResponseMsg *m = e->payload<DeviceResponseMsg>()) {
                    command = m->command();
                    RemoteConfigStore::instance().parseResponse(m->text, command, m->handle);
                }
            }
        }
        QCoreApplication::sendEvent(next, event);
        if (command >= 0 && refresh)
            refresh(command);
    }
};

// A page the dialog does not create: built into the dialog's page stack,
// with the command whose answer fills it.
struct ExtraPage
{
    const char *name;
    int answer;
    std::function<RemoteCfg_Widget *(QWidget *parent, RemoteConfigSetting *dialog, LayoutRouter *router)> make;
};

template <class Page>
ExtraPage formPage(const char *name, int answer)
{
    return {name, answer, [](QWidget *parent, RemoteConfigSetting *, LayoutRouter *router) {
                auto *page = new Page(parent);
                router->refresh = [page](int) { page->onRefreshUI(); };
                return page;
            }};
}

template <class Page>
ExtraPage ptzPage(const char *name)
{
    return {name, 201, [](QWidget *parent, RemoteConfigSetting *dialog, LayoutRouter *router) {
                auto *page = new Page(parent);
                router->refresh = [page, dialog](int) {
                    // The simulated camera has no PTZ answer: functions with
                    // the longest captions stand in.
                    PtzConfigRecord record = dialog->ptzConfig();
                    if (record.functions.isEmpty()) {
                        for (const char *function : {"AWBOff", "AWBOn", "FocusAutoOn", "FocusAutoOff", "ILLOff",
                                                     "ILLOn", "BLCAuto", "IrisAutoOff", "ScanBegin"}) {
                            const QString preset = QString::number(record.functions.size() + 1);
                            record.functions.append({QLatin1String(function), preset, QString()});
                        }
                    }
                    page->onRefreshUI(record);
                };
                return page;
            }};
}

const QVector<ExtraPage> &extraPages()
{
    static const QVector<ExtraPage> pages = {
        formPage<ST_StoreSet_Widget>("storeset", 800),
        formPage<ST_TimeVideo_Widget>("timevideo", 800),
        formPage<ST_IOAlarmVideo_Widget>("ioalarmvideo", 800),
        formPage<ST_MotionAlarmVideo_Widget>("motionalarmvideo", 800),
        formPage<ST_OffNetVideo_Widget>("offnetvideo", 800),
        formPage<ST_IOAlarmCapture_Widget>("ioalarmcapture", 800),
        formPage<ST_MotionAlarmCapture_Widget>("motionalarmcapture", 800),
        formPage<ST_OffNetCapture_Widget>("offnetcapture", 800),
        {"wifi", 1050,
         [](QWidget *parent, RemoteConfigSetting *, LayoutRouter *router) {
             auto *page = new NW_WiFi_Widget(parent, true);
             router->refresh = [page](int command) { page->onRefreshUI(command); };
             return page;
         }},
        formPage<NW_DDNS_Widget>("ddns", 311),
        formPage<NW_PlatformJoin_Widget>("platformjoin", 650),
        formPage<NW_ADSL_Widget>("adsl", 310),
        formPage<NW_PPTP_Widget>("pptp", 314),
        ptzPage<PTZ_CFG_Widget>("ptzcfg"),
        ptzPage<PTZ_ADV_Widget>("ptzadv"),
    };
    return pages;
}

// Texts cut, squeezed or overlapping; lists kept narrow on purpose need
// only open wide enough. mayScroll: a page's scroll area may scroll (on a
// small screen).
QStringList layoutDefects(QWidget *page, bool mayScroll = false)
{
    pagelayoutcheck::Options options;
    options.mayScroll = mayScroll;
    options.narrowListsOpenWide = true;
    options.listsKeepTheirSizeHint = false;
    options.headingsKeepTheirSizeHint = false;
    return pagelayoutcheck::faults(page, options);
}

void saveShot(QWidget *widget, const char *name)
{
    const QString folder = qEnvironmentVariable("PAVOLEN_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QStringLiteral("/layout_") + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

class TestE2ePageLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The client's skin, as its main window loads it: group titles,
        // header sections and frames take their room from it.
        QFile css(QFINDTESTDATA("../../../skin/replay.css"));
        QVERIFY(css.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    }
    void init()
    {
        RemoteConfigStore::instance() = RemoteConfigStore();
        m_h = std::make_unique<harness::Harness>();
        m_router.next = &m_h->router;
        SdkCore::setEventReceiver(&m_router);
        m_handle = m_h->login(kCamera);
        QVERIFY(m_handle > 0);
    }
    void cleanup()
    {
        m_router.refresh = nullptr;
        SdkCore::setEventReceiver(&m_h->router);
        m_h.reset();
    }

    void dialogPagesFit_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QString>("translation");
        const std::pair<const char *, int> pages[] = {
            {"networkstatus", 100}, {"ethernet", 101},   {"cloudhost", 105},    {"mediastream", 108},
            {"gb28181", 111},       {"account", 500},    {"clocktime", 501},    {"devlanguage", 502},
            {"log", 503},           {"maintain", 504},   {"timemaintain", 505}, {"versioninfo", 506},
        };
        for (const char *language : kLanguages) {
            const QString suffix = *language ? QLatin1Char('_') + languageTag(language) : QString();
            for (const auto &page : pages)
                QTest::newRow(qPrintable(QString::fromLatin1(page.first) + suffix))
                    << page.second << QRect(0, 0, 1920, 1080) << QString::fromLatin1(language);
            // A 1366 x 768 screen less a 40-pixel panel: the dialog is smaller there.
            for (const auto &page : pages)
                QTest::newRow(qPrintable(QString::fromLatin1(page.first) + QStringLiteral("_1366") + suffix))
                    << page.second << QRect(0, 0, 1366, 728) << QString::fromLatin1(language);
        }
    }
    void dialogPagesFit()
    {
        QFETCH(int, pageId);
        QFETCH(QRect, screen);
        QFETCH(QString, translation);
        const testtranslation::Translation language(translation);
        QVERIFY(language.ok());
        RemoteConfigSetting *dialog = openDialog(screen);
        QVERIFY(dialog);
        QVERIFY2(m_h->select(pageId), "the camera offers the page");
        QVERIFY(m_h->waitShown(pageId));
        QWidget *page = dialog->page(pageId);
        settle();
        saveShot(dialog, QTest::currentDataTag());
        // A tall page scrolls inside the dialog on a small screen only.
        const QStringList defects = layoutDefects(page, screen.height() < 1080);
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(QLatin1Char('\n'))));
    }

    void extraPagesFit_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("translation");
        for (const char *language : kLanguages) {
            const QString suffix = *language ? QLatin1Char('_') + languageTag(language) : QString();
            for (int i = 0; i < extraPages().size(); ++i)
                QTest::newRow(qPrintable(QString::fromLatin1(extraPages().at(i).name) + suffix)) << i << QString::fromLatin1(language);
        }
    }
    void extraPagesFit()
    {
        QFETCH(int, row);
        QFETCH(QString, translation);
        const testtranslation::Translation language(translation);
        QVERIFY(language.ok());
        const ExtraPage &extra = extraPages().at(row);
        RemoteConfigSetting *dialog = openDialog();
        QVERIFY(dialog);
        auto *stack = dialog->findChild<QStackedWidget *>();
        QVERIFY(stack);
        // The host gives the page the dialog's page area, or more where the
        // page needs it.
        QWidget host;
        RemoteCfg_Widget *page = extra.make(&host, dialog, &m_router);
        (new QVBoxLayout(&host))->addWidget(page);
        host.layout()->setContentsMargins(0, 0, 0, 0);
        host.resize(stack->size().expandedTo(host.minimumSizeHint()));
        host.show();
        page->setChannel(-1);
        const int before = m_h->router.count(m_handle, extra.answer);
        page->getRemoteConfigCmd(m_handle);
        if (extra.answer == 1050)
            static_cast<NW_WiFi_Widget *>(page)->onSearchWifiBtnClicked();
        QVERIFY(m_h->waitAnswer(m_handle, extra.answer, before + 1));
        settle();
        host.resize(host.size().expandedTo(host.minimumSizeHint()));
        settle();
        saveShot(&host, QTest::currentDataTag());
        const QStringList defects = layoutDefects(page);
        m_router.refresh = nullptr;
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(QLatin1Char('\n'))));
    }

private:
    // The dialog as it opens on `screen`: 1024 x 720 on a full-HD screen.
    RemoteConfigSetting *openDialog(const QRect &screen = QRect(0, 0, 1920, 1080))
    {
        RemoteConfigSetting *dialog = m_h->open(m_handle, -1, screen);
        if (!m_h->waitShown(100))
            return nullptr;
        return dialog;
    }
    // Lets the layouts take the texts the answer brought.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<harness::Harness> m_h;
    LayoutRouter m_router;
    int64_t m_handle = -1;
};

QTEST_MAIN(TestE2ePageLayout)
#include "tst_e2e_pagelayout.moc"
