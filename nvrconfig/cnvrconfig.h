#ifndef PAVOLEN_NVRCONFIG_CNVRCONFIG_H
#define PAVOLEN_NVRCONFIG_CNVRCONFIG_H

// The NVR configuration window: a frameless, drag-movable modal dialog of
// 950 x 600 with a row of tab labels across the top and a column of item
// labels down the left. Moving the pointer onto a label selects it. The
// live view's video grid creates one window and reuses it for every NVR;
// callers bind it (setDevice), call setTabIndex(-1) and setCurrentTab(tab)
// and run it with exec().
//
// Showing a page sends that page's requests to the bound NVR; the answers
// come back through the main window to onConfigResponse with the whole
// answer word (command in bits 0-23, result in bits 24-31), so an answer
// that reports a failure matches no page. The pages are built in
// createPages (cnvrconfig_pages.cpp), the one place that lists them.

#include "dropshadowwidget.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class NvrConfigPage;
class QGroupBox;
class QLabel;
class QNvrWebMessageBox;
class QPushButton;
class QSysConfigLabel;
struct DRV_DEV_INFO;

// Navigation ids: tabs 0, 4, 7, 10, 12, 15; pages 1, 2, 3, 5, 6, 8, 9, 11,
// 13, 14, 16.
enum NvrConfigPageId {
    NvrTabGeneral = 0,
    NvrPageGeneral = 1,
    NvrPageUser = 2,
    NvrPageTime = 3,
    NvrTabChannel = 4,
    NvrPageStream = 5,
    NvrPagePreview = 6,
    NvrTabNetwork = 7,
    NvrPageEthernet = 8,
    NvrPageGb28181 = 9,
    NvrTabRecord = 10,
    NvrPageRecordPlan = 11,
    NvrTabSystem = 12,
    NvrPageSystemInfo = 13,
    NvrPageMaintain = 14,
    NvrTabPeripherals = 15,
    NvrPageDisk = 16,
};

struct NvrNavEntry
{
    int id = 0;
    QString caption;
};

class CNVRConfig : public DropShadowWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 950;
    static constexpr int kHeight = 600;
    static constexpr int kItemLabels = 6;

    explicit CNVRConfig(QWidget *owner);
    ~CNVRConfig() override;

    void layoutUi();
    void setDevice(DRV_DEV_INFO *device, int channel);
    void setTabIndex(int tab) { m_currentTab = tab; }
    void setCurrentTab(int tab) { switchTab(tab); }
    void switchTab(int tab);
    void showPage(int pageId);
    void onConfigResponse(const char *text, int command);
    void setMultipleIpMode(bool mode);

    DRV_DEV_INFO *device() const { return m_device; }
    int channel() const { return m_channel; }
    int currentTab() const { return m_currentTab; }
    QNvrWebMessageBox *messageBox() const { return m_messageBox; }
    QString cloudPassword() const { return m_cloudPassword; }
    void setCloudPassword(const QString &password) { m_cloudPassword = password; }

    // Pages by navigation id (null for an id without a page), and the page
    // shown last (0 for none).
    NvrConfigPage *page(int pageId) const { return m_pages.value(pageId); }
    template <class T> T *pageAs(int pageId) const { return qobject_cast<T *>(page(pageId)); }
    int shownPage() const { return m_shownPage; }
    // The entries of a tab's group, and the labels (tests, the live view).
    QList<NvrNavEntry> group(int tab) const { return m_groups.value(tab); }
    QSysConfigLabel *tabLabel(int tab) const { return m_tabLabels.value(tab); }
    QSysConfigLabel *itemLabel(int index) const { return m_itemLabels.value(index); }
    // The first page of a tab (any other value maps to itself).
    static int firstPageOf(int tab);

protected:
    void customEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onCloseBtnClicked();

private:
    void createPages();
    void addPage(NvrConfigPage *page);
    void highlightTab(int tab);
    void fillItemLabels(int tab);
    void highlightPage(int pageId);

    QWidget *m_owner = nullptr;
    QLabel *m_lblTextTitle = nullptr;
    QNvrWebMessageBox *m_messageBox = nullptr;
    QPushButton *m_btnClose = nullptr;
    QGroupBox *m_frameBox = nullptr;
    QVector<QLabel *> m_frameLines;
    QMap<int, QSysConfigLabel *> m_tabLabels;
    QVector<QSysConfigLabel *> m_itemLabels;
    QMap<int, QList<NvrNavEntry>> m_groups;
    QMap<int, NvrConfigPage *> m_pages;
    QVector<NvrConfigPage *> m_pageOrder;
    DRV_DEV_INFO *m_device = nullptr;
    int m_channel = 0;
    int m_currentTab = -1;
    int m_shownPage = 0;
    QString m_cloudPassword;
};

#endif
