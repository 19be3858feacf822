/*
 * Runs the local settings page, with navigation labels on the left and one settings page at a time
 * on the right. The constructor only builds and connects the children; initLayout places them,
 * loads the stored settings and selects the basic page. From then on a navigation event arrives in
 * customEvent, and its number goes to selectPage, which recolours the labels, reads the store
 * again and shows the matching page. Saving happens inside the pages and does not pass through
 * here.
 */
#include "csystemconfig.h"

#include "csysbasicconfig.h"
#include "csyspathconfig.h"
#include "csystimeconfig.h"
#include "loginsession.h"
#include "pavolenevent.h"
#include "qsysconfiglabel.h"
#include "systemconfigstore.h"

#include <QLabel>
#include <QMutex>

namespace {
// Building A and then B leaves B here. Destroying A then changes nothing, while destroying B
// clears the pointer even if A still lives.
CSystemConfig *currentInstance = nullptr;
}

CSystemConfig::CSystemConfig(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CSystemConfig"));
    resize(574, 300);
    setWindowTitle(tr("CSystemConfig"));
    QMetaObject::connectSlotsByName(this);
    currentInstance = this;

    m_separator = new QLabel(this);
    m_basicPage = new CSysBasicConfig(this);
    m_pathPage = new CSysPathConfig(this);
    m_timePage = new CSysTimeConfig(this);
    m_pages = {m_basicPage, m_pathPage, m_timePage};
    m_basicLabel = new QSysConfigLabel(kBasicId, tr("Basic setting"), QString(), QString(), this);
    m_pathLabel = new QSysConfigLabel(kPathId, tr("Path setting"), QString(), QString(), this);
    m_timeLabel = new QSysConfigLabel(kTimeId, tr("Time setting"), QString(), QString(), this);
    m_labels = {m_basicLabel, m_pathLabel, m_timeLabel};
    connect(m_basicPage, &CSysBasicConfig::patrolSettingsSaved, this, &CSystemConfig::patrolSettingsSaved);
}

CSystemConfig::~CSystemConfig()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

CSystemConfig *CSystemConfig::instance()
{
    static QMutex mutex;
    if (!currentInstance) {
        QMutexLocker lock(&mutex);
        if (!currentInstance)
            new CSystemConfig; // registers itself
    }
    return currentInstance;
}

QSysConfigLabel *CSystemConfig::label(int id) const
{
    for (QSysConfigLabel *l : m_labels)
        if (l->id() == id)
            return l;
    return nullptr;
}

void CSystemConfig::initLayout()
{
    m_separator->setGeometry(249, 50, 1, 500);
    fillBackground(m_separator, Qt::black);
    int y = 100;
    for (QSysConfigLabel *l : m_labels) {
        l->setLabelGeometry(100, y, 150, 50);
        fillBackground(l, QColor(235, 235, 235));
        y += 50;
    }
    // The devices' clocks are a matter of the LAN log-in only.
    m_timeLabel->setVisible(loginType != 1);
    // The width is read once, so the widget needs its final size before this call: at the
    // constructor's 574 pixels the pages become 274 wide.
    for (QWidget *page : m_pages)
        page->setGeometry(300, 50, width() - 300, 500);

    SysConfigBlock block{};
    getSysConfig(CfgAll, &block);
    m_basicPage->initLayout();
    m_basicPage->setBasicConfig(&block.basic);
    m_pathPage->initLayout();
    m_pathPage->setPathConfig(&block.path);
    m_timePage->setTimeSyncConfig(&block.timeSync);
    selectPage(kBasicId);
}

void CSystemConfig::selectPage(int id)
{
    for (QSysConfigLabel *l : m_labels) {
        if (l->id() == id) {
            l->setSelectedBorders(1, 1, 0, 1);
            l->setTextColor(QColor(28, 169, 54));
        } else {
            l->setSelectedBorders(0, 0, 1, 0);
            l->setTextColor(Qt::black);
        }
    }
    // Reading the store again drops edits left unsaved on the page being opened. All pages are
    // hidden before the switch, so an unknown id, or the time page while loginType is 1, leaves
    // none visible.
    SysConfigBlock block{};
    getSysConfig(CfgAll, &block);
    for (QWidget *page : m_pages)
        page->hide();
    switch (id) {
    case kBasicId:
        m_basicPage->setBasicConfig(&block.basic);
        m_basicPage->show();
        break;
    case kPathId:
        m_pathPage->setPathConfig(&block.path);
        m_pathPage->show();
        break;
    case kTimeId:
        // Never shown under a platform log-in, where its label is hidden.
        if (loginType != 1) {
            m_timePage->setTimeSyncConfig(&block.timeSync);
            m_timePage->show();
        }
        break;
    default:
        break;
    }
}

void CSystemConfig::customEvent(QEvent *event)
{
    // Both checks must come before the cast below, which is valid only for a PavolenEvent; its
    // number is the id of the label.
    if (!PavolenEvent::isPavolenEvent(event) || event->type() != QEvent::Type(PE_NavLabelItem))
        return;
    selectPage(int(static_cast<PavolenEvent *>(event)->intData()));
}
