// The window itself: construction, fixed layout, the two rows of navigation
// labels and the title strip.
#include "cnvrconfig.h"

#include "nvrconfigpage.h"
#include "nvrform.h"
#include "pavolenevent.h"
#include "qnvrwebmessagebox.h"
#include "qsysconfiglabel.h"
#include "titlestrip.h"

#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace {

// Shared by both label rows, so a selected tab and a selected item look alike.
const QColor kSelectedColour(236, 108, 0);
const QColor kUnselectedColour(28, 169, 54);

// Includes NvrTabRecord, which has a group and a page but no label in the top row.
bool isTabId(int id)
{
    return id == NvrTabGeneral || id == NvrTabChannel || id == NvrTabNetwork || id == NvrTabRecord
        || id == NvrTabSystem || id == NvrTabPeripherals;
}

} // namespace

// Builds the labels, groups and pages; positions come later, from layoutUi. createPages runs last,
// so the message box and groups exist when the pages are constructed.
CNVRConfig::CNVRConfig(QWidget *owner)
    : DropShadowWidget(owner), m_owner(owner)
{
    setFixedSize(kWidth, kHeight);

    m_lblTextTitle = new QLabel(tr("Remote Config"), this);
    m_lblTextTitle->setObjectName(QStringLiteral("m_lblTextTitle"));
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    m_frameBox = new QGroupBox(tr("System Config"), this);
    m_frameBox->hide();
    m_messageBox = new QNvrWebMessageBox(this);

    m_btnClose = NvrForm::closeButton(this);
    connect(m_btnClose, &QPushButton::clicked, this, &CNVRConfig::onCloseBtnClicked);

    // Four edges and the divider beside the item column; layoutUi holds one rectangle for each, so
    // the two counts must change together.
    for (int i = 0; i < 5; ++i)
        m_frameLines.append(new QLabel(this));

    const QList<NvrNavEntry> tabs = {{NvrTabGeneral, tr("General")}, {NvrTabChannel, tr("Channel")},
                                     {NvrTabNetwork, tr("Network")}, {NvrTabSystem, tr("System")},
                                     {NvrTabPeripherals, tr("Peripherals")}};
    for (const NvrNavEntry &tab : tabs)
        m_tabLabels.insert(tab.id, new QSysConfigLabel(tab.id, tab.caption, QString(), QString(), this));
    // A fixed pool reused by every tab: the id and empty caption given here are placeholders until
    // fillItemLabels sets the real ones.
    for (int i = 0; i < kItemLabels; ++i)
        m_itemLabels.append(new QSysConfigLabel(NvrPageGeneral, QString(), QString(), QString(), this));

    // The first entry of each group must be the page firstPageOf returns for that tab. The network
    // group is the one that varies: setDevice adds or removes its GB28181 entry.
    m_groups.insert(NvrTabGeneral, {{NvrPageGeneral, tr("General")}, {NvrPageUser, tr("User")},
                                    {NvrPageTime, tr("Time")}});
    m_groups.insert(NvrTabChannel, {{NvrPageStream, tr("Stream Config")}, {NvrPagePreview, tr("Preview Config")}});
    m_groups.insert(NvrTabNetwork, {{NvrPageEthernet, tr("Network Config")}});
    m_groups.insert(NvrTabRecord, {{NvrPageRecordPlan, tr("Record Config")}});
    m_groups.insert(NvrTabSystem, {{NvrPageSystemInfo, tr("Information")}, {NvrPageMaintain, tr("Maintain")}});
    m_groups.insert(NvrTabPeripherals, {{NvrPageDisk, tr("Disk Browse")}});

    createPages();
}

CNVRConfig::~CNVRConfig() = default;

// The map finds a page by id, while the list keeps creation order, which decides who is laid out
// first and which page gets an answer that two pages would accept.
void CNVRConfig::addPage(NvrConfigPage *page)
{
    m_pages.insert(page->pageId(), page);
    m_pageOrder.append(page);
    page->hide();
}

// Values that are not tabs come back unchanged, so switchTab then tries them as page ids.
int CNVRConfig::firstPageOf(int tab)
{
    switch (tab) {
    case NvrTabGeneral: return NvrPageGeneral;
    case NvrTabChannel: return NvrPageStream;
    case NvrTabNetwork: return NvrPageEthernet;
    case NvrTabRecord: return NvrPageRecordPlan;
    case NvrTabSystem: return NvrPageSystemInfo;
    case NvrTabPeripherals: return NvrPageDisk;
    default: return tab;
    }
}

void CNVRConfig::layoutUi()
{
    const int w = width();
    const int h = height();
    const int r = w - 1;
    const int b = h - 1;
    m_lblTextTitle->setGeometry((w - 300) / 2, 0, 300, 25);
    m_frameBox->setGeometry(10, 10, w - 20, h - 20);
    m_btnClose->setGeometry(r - 20, 0, 20, 20);
    // With the 950 x 600 window, the frame runs from x 20 to 929 and y 99 to 579, and the divider
    // stands at x 159, just left of the pages at 160.
    const QRect lines[] = {{20, 99, r - 40, 1}, {20, 100, 1, b - 120}, {r - 20, 100, 1, b - 120},
                           {20, b - 20, r - 40, 1}, {159, 130, 1, h - 170}};
    for (int i = 0; i < m_frameLines.size(); ++i) {
        m_frameLines[i]->setGeometry(lines[i]);
        fillBackground(m_frameLines[i], Qt::black);
    }
    int x = 200;
    // QMap iterates by ascending key, so the tabs stand in id order whatever the insertion order:
    // General at x 200, Channel at 320, up to Peripherals at 680.
    for (QSysConfigLabel *label : qAsConst(m_tabLabels)) {
        label->setLabelGeometry(x, 50, 120, 50);
        x += 120;
    }
    for (int i = 0; i < m_itemLabels.size(); ++i) {
        m_itemLabels[i]->setLabelGeometry(40, 150 + 50 * i, 120, 50);
        // Two-word captions ("Network Config") wrap rather than being cut.
        m_itemLabels[i]->caption()->setWordWrap(true);
        m_itemLabels[i]->hide();
    }
    const QRect frame = m_frameBox->geometry();
    for (NvrConfigPage *page : qAsConst(m_pageOrder)) {
        page->setGeometry(160, 100, frame.right() - 1, frame.bottom() - 1);
        page->hide();
    }
    // The tab is -1 until one is chosen, so the first layout opens General. m_currentTab is set
    // before the calls because highlightPage takes its group from it.
    if (m_currentTab != NvrTabGeneral) {
        m_currentTab = NvrTabGeneral;
        highlightTab(NvrTabGeneral);
        fillItemLabels(NvrTabGeneral);
        highlightPage(NvrPageGeneral);
        showPage(NvrPageGeneral);
    }
    // A second pass, so each page lays out its contents after it has its own geometry.
    for (NvrConfigPage *page : qAsConst(m_pageOrder))
        page->layoutUi();
}

// An id that is no tab leaves the highlight as it was. NvrTabRecord passes the check but matches
// no label, so all of them turn unselected.
void CNVRConfig::highlightTab(int tab)
{
    if (!isTabId(tab))
        return;
    for (auto it = m_tabLabels.cbegin(); it != m_tabLabels.cend(); ++it) {
        const bool selected = it.key() == tab;
        // The last flag is the inverse of the other three: it is set only on unselected tabs. In
        // the item column the third flag plays that part.
        it.value()->setBorders(selected, selected, selected, !selected);
        it.value()->setTextColor(selected ? kSelectedColour : kUnselectedColour);
    }
}

// Reads the group at call time, so an entry setDevice adds or removes shows up at the next tab
// switch, not at once.
void CNVRConfig::fillItemLabels(int tab)
{
    if (!m_groups.contains(tab))
        return;
    const QList<NvrNavEntry> entries = m_groups.value(tab);
    for (int i = 0; i < m_itemLabels.size(); ++i) {
        QSysConfigLabel *label = m_itemLabels[i];
        if (i < entries.size()) {
            label->show();
            label->setText(entries.at(i).caption);
            // The id goes with the caption: it is what customEvent passes to showPage when this
            // label is selected.
            label->setId(entries.at(i).id);
        } else {
            label->hide();
        }
    }
}

// Works on the current tab's group, so m_currentTab and the item labels must already belong to the
// same tab. A page outside the group leaves every entry unselected.
void CNVRConfig::highlightPage(int pageId)
{
    if (!m_groups.contains(m_currentTab))
        return;
    const QList<NvrNavEntry> entries = m_groups.value(m_currentTab);
    for (int i = 0; i < entries.size() && i < m_itemLabels.size(); ++i) {
        const bool selected = entries.at(i).id == pageId;
        m_itemLabels[i]->setBorders(selected, selected, !selected, selected);
        m_itemLabels[i]->setTextColor(selected ? kSelectedColour : kUnselectedColour);
    }
}

// For example, tab 7 fills the column with the network entries, then highlights and shows page 8,
// which also sends its requests if a device is bound.
void CNVRConfig::switchTab(int tab)
{
    // Keeps the pointer passing over the current tab from reloading its first page. Callers that
    // want a reload set the index to -1 first.
    if (tab == m_currentTab)
        return;
    m_currentTab = tab;
    highlightTab(tab);
    fillItemLabels(tab);
    const int first = firstPageOf(tab);
    highlightPage(first);
    showPage(first);
}

void CNVRConfig::customEvent(QEvent *event)
{
    // The type check must precede the cast: customEvent also receives other user-defined events,
    // which are not PavolenEvent objects.
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    const int id = int(e->intData());
    if (e->eventType() == PE_NavLabelHeader) {
        switchTab(id);
    } else if (e->eventType() == PE_NavLabelItem) {
        // Every entry re-sends the page's requests, also for the page shown.
        highlightPage(id);
        showPage(id);
    }
}

void CNVRConfig::showEvent(QShowEvent *event)
{
    DropShadowWidget::showEvent(event);
    // Opened from NVR channel management, which stays open (and modal)
    // under it: the window that now takes the input comes up on top.
    raise();
    activateWindow();
}

void CNVRConfig::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    // Drawn after the base class has painted, so the strip lies over its background.
    paintTitleStrip(this);
}

// The owner can be any widget, so the method is looked up by signature first; with no owner, or
// one lacking it, the window simply closes.
void CNVRConfig::onCloseBtnClicked()
{
    // The owner (the live view's grid) keeps a flag while a dialog is open.
    if (m_owner && m_owner->metaObject()->indexOfMethod("setDialogOpen(bool)") >= 0)
        QMetaObject::invokeMethod(m_owner, "setDialogOpen", Q_ARG(bool, false));
    reject();
}
