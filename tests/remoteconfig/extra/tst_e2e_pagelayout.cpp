// Every network, system, storage and PTZ page shown as the operator sees it:
// the configuration dialog at its usual size (1024 x 720) against a simulated camera,
// each page filled with the camera's answer, then searched for texts that
// are cut, squeezed or overlapping. The pages the dialog does not create
// get the same room from their host, or more where they need it.
// With PAVOLEN_SCREENSHOTS set to a folder, every page is saved there as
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

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QVBoxLayout>


#include <functional>

namespace {

const QString kCamera = QStringLiteral("cfg-network");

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

QString describe(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    return QStringLiteral("%1 %2 \"%3\" %4x%5")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
        .arg(w->width())
        .arg(w->height());
}

// The width a widget's own text needs, 0 when it shows none.
int textNeed(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        return label->sizeHint().width();
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return 0;
        if (button->inherits("QPushButton"))
            return button->fontMetrics().horizontalAdvance(button->text()) + 6;
        return button->sizeHint().width();
    }
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title().isEmpty() ? 0 : group->fontMetrics().horizontalAdvance(group->title()) + 8;
    return 0;
}

// Every text shown in the page that has less room than it needs, every
// squeezed layout, every list that hides part of an entry and every pair of
// overlapping neighbours.
QStringList layoutDefects(QWidget *page)
{
    QStringList defects;
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *w : qAsConst(widgets)) {
        if (!w->isVisible())
            continue;
        const int need = textNeed(w);
        if (need > w->width())
            defects << QStringLiteral("cut (needs %1): %2").arg(need).arg(describe(w));
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->wordWrap() && !label->text().isEmpty()
            && label->heightForWidth(label->width()) > label->height())
            defects << QStringLiteral("wrapped text cut (needs %1 high): %2")
                           .arg(label->heightForWidth(label->width()))
                           .arg(describe(w));
        if (QLayout *layout = w->layout()) {
            const QSize min = layout->totalMinimumSize();
            if (min.width() > w->width() || min.height() > w->height())
                defects << QStringLiteral("squeezed (needs %1x%2): %3")
                               .arg(min.width())
                               .arg(min.height())
                               .arg(describe(w));
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            // A long list kept narrower on purpose shows its choice whole
            // and opens wide enough for every entry; any other list shows
            // every entry whole in the box.
            const bool narrowed = combo->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon;
            const int popup = qMax(combo->width(), combo->view()->minimumWidth());
            for (int i = 0; i < combo->count(); ++i) {
                const int itemNeed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
                if ((narrowed ? itemNeed + 2 * combo->view()->frameWidth() > popup : itemNeed > room)
                    || (narrowed && i == combo->currentIndex() && itemNeed > room))
                    defects << QStringLiteral("item cut: \"%1\" in %2").arg(combo->itemText(i), describe(w));
            }
        }
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            if (spin->minimumSizeHint().width() > spin->width())
                defects << QStringLiteral("value cut (needs %1): %2")
                               .arg(spin->minimumSizeHint().width())
                               .arg(describe(w));
        }
        if (auto *header = qobject_cast<QHeaderView *>(w)) {
            // The title between the margins, and the sort arrow beside it
            // on the section that shows it.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, header->orientation()).toString();
                int titleNeed = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                    titleNeed += header->height() / 2 + 2 * margin;
                if (!header->isSectionHidden(section) && header->sectionSize(section) < titleNeed)
                    defects << QStringLiteral("header \"%1\" cut: %2 < %3")
                                   .arg(title)
                                   .arg(header->sectionSize(section))
                                   .arg(titleNeed);
            }
        }
        if (auto *view = qobject_cast<QTableView *>(w)) {
            if (view->horizontalScrollBar()->isVisible())
                defects << QStringLiteral("scrolls sideways: %1").arg(describe(w));
        }
        // Neighbours in one parent never overlap; the viewport of a scroll
        // area and its bars are the area's business.
        if (w != page && !qobject_cast<QAbstractScrollArea *>(w->parentWidget())
            && !qobject_cast<QAbstractScrollArea *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            if (!w->parentWidget()->rect().contains(w->geometry()))
                defects << QStringLiteral("outside its parent %1: %2")
                               .arg(describe(w->parentWidget()), describe(w));
            for (QObject *o : w->parentWidget()->children()) {
                auto *other = qobject_cast<QWidget *>(o);
                if (!other || other == w || !other->isVisible() || other->isWindow())
                    continue;
                if (widgets.indexOf(other) > widgets.indexOf(w) && other->geometry().intersects(w->geometry()))
                    defects << QStringLiteral("overlap: %1 and %2").arg(describe(w), describe(other));
            }
        }
    }
    return defects;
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
        const std::pair<const char *, int> pages[] = {
            {"networkstatus", 100}, {"ethernet", 101},   {"cloudhost", 105},    {"mediastream", 108},
            {"gb28181", 111},       {"account", 500},    {"clocktime", 501},    {"devlanguage", 502},
            {"log", 503},           {"maintain", 504},   {"timemaintain", 505}, {"versioninfo", 506},
        };
        for (const auto &page : pages)
            QTest::newRow(page.first) << page.second << QRect(0, 0, 1920, 1080);
        // A 1366 x 768 screen less a 40-pixel panel: the dialog is smaller there.
        for (const auto &page : pages)
            QTest::addRow("%s_1366", page.first) << page.second << QRect(0, 0, 1366, 728);
    }
    void dialogPagesFit()
    {
        QFETCH(int, pageId);
        QFETCH(QRect, screen);
        RemoteConfigSetting *dialog = openDialog(screen);
        QVERIFY(dialog);
        QVERIFY2(m_h->select(pageId), "the camera offers the page");
        QVERIFY(m_h->waitShown(pageId));
        QWidget *page = dialog->page(pageId);
        settle();
        saveShot(dialog, QTest::currentDataTag());
        const QStringList defects = layoutDefects(page);
        QVERIFY2(defects.isEmpty(), qPrintable(defects.join(QLatin1Char('\n'))));
    }

    void extraPagesFit_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < extraPages().size(); ++i)
            QTest::newRow(extraPages().at(i).name) << i;
    }
    void extraPagesFit()
    {
        QFETCH(int, row);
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
        saveShot(&host, extra.name);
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
