// The page factory of the configuration dialog: the pages of the page table
// that the device's capabilities allow, and the first requests.
#include "remoteconfigsetting.h"

#include "hrx_wait_widge.h"
#include "pagetable.h"
#include "remotecfg_widget.h"
#include "remoteconfighelper.h"

#include <dravik.h>

#include <QCoreApplication>
#include <QStackedWidget>

namespace {
constexpr int kCloudHostPage = 105;
constexpr int kNetworkStatusPage = 100;
constexpr int kCloudHostConfig = 315;
constexpr int kDeviceType = 1030;
} // namespace

// The pages are built on the first call only. Later calls skip to the requests at the end, which
// ask for the device type again and return to the status page.
void RemoteConfigSetting::createPages()
{
    if (!m_pagesCreated) {
        m_pagesCreated = true;
        // The division drops the remainder before multiplying: widths 1000 and 1003 both give 200
        // * 4 - 20 = 780. A width below 25 would go negative, which qMax turns into 0.
        m_stackedWidget->setFixedSize(qMax(0, (m_width / 5) * 4 - 20), m_height + 50);

        for (const int id : PageTable::creationOrder()) {
            const PageRow *row = PageTable::row(id);
            if (!row || m_pages.value(id))
                continue;
            // A failed gate prevents creation only for rows with gateCreates. Other gated pages
            // are created and kept in m_pages, and the same gate later keeps them out of the
            // stack.
            if (row->gateCreates && row->registered && !row->registered(m_deviceCap))
                continue;
            RemoteCfg_Widget *page = row->create(this, &m_deviceCap);
            page->m_title = QCoreApplication::translate("RemoteConfigSetting", row->title);
            page->hide();
            m_pages.insert(id, page);
            if (id == kCloudHostPage)
                RemoteConfigHelper::instance().getQXLocDVRConfig(m_loginHandle, kCloudHostConfig, nullptr, m_channel);
        }
        m_waitPage = new HRX_Wait_Widge(this);
        m_waitPage->hide();

        bool smartCounted = false;
        for (const int id : PageTable::registrationOrder()) {
            const PageRow *row = PageTable::row(id);
            RemoteCfg_Widget *page = m_pages.value(id);
            // The two alarm pages count towards the group once the smart-analysis
            // pages have been counted.
            if (!smartCounted && !PageTable::isSmartAnalysisPage(id) && id >= 200 && id < 300) {
                smartCounted = true;
                // All smart-analysis pages together add one to the group. Counting from zero,
                // three of them plus two registered alarm pages give 1 + 2 = 3. This runs before
                // the gate, so it holds even if the alarm page itself is skipped.
                if (m_smartPageCount > 0)
                    ++m_smartGroupCount;
            }
            if (!row || !page || (row->registered && !row->registered(m_deviceCap)))
                continue;
            m_stackedWidget->addWidget(page);
            m_pageMap.insert(id, page);
            if (PageTable::isSmartAnalysisPage(id))
                ++m_smartPageCount;
            else if (id >= 200 && id < 300)
                ++m_smartGroupCount;
        }
        m_stackedWidget->addWidget(m_waitPage);
    }

    // Always the device itself, even for a lens channel.
    QX_Loc_DVRSystemControl(m_loginHandle, kDeviceType, 0, nullptr, -1);
    // The dispatcher shows answer 1026 only while page 100 is m_currentPage, so the page is made
    // current along with its request.
    if (RemoteCfg_Widget *status = m_pages.value(kNetworkStatusPage)) {
        status->getRemoteConfigCmd(m_loginHandle);
        m_currentPage = status;
    }
    showLoadWait();
}
