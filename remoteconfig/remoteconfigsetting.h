#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGSETTING_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGSETTING_H

#include "devicecapability.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class HRX_Wait_Widge;
class PushButton;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QTimer;
class QStandardItemModel;
class QTreeView;
class QVBoxLayout;
class RemoteCfg_Widget;

// The PTZ serial settings and function list of a PTZConfig answer.
struct PtzConfigRecord
{
    struct Function
    {
        QString FunctionName;
        QString PresetNumber;
        QString Function;
    };
    QString Protocol, ComPort, BaudRate, DataBits, StopBits, Verify, FlowControl, BootAction;
    QList<Function> functions;
};

// The configuration dialog of one camera or one lens of a dual-lens camera:
// a page tree on the left, the page on show (or the wait page) on the
// right. Frameless and modal; it paints and drags its own title band.
// The pages come from the page table (pagetable.h); the device's answers
// reach the pages through onConfigResponse.
class RemoteConfigSetting : public QDialog
{
    Q_OBJECT
public:
    // The handle is bound only by setDevice.
    RemoteConfigSetting(QWidget *parent, int64_t loginHandle, int channel);
    ~RemoteConfigSetting() override;

    // Binds the dialog to the device and builds the widgets, the pages and
    // the tree, then asks the device for its type and network status. A
    // second call with the bound handle does nothing. 0.
    int setDevice(int64_t loginHandle, int channel);
    // One answer of a device (code = result << 24 | command). Answers of
    // any other log-in than the bound one are dropped.
    void onConfigResponse(const char *text, uint32_t code, int64_t loginHandle);
    // Reads a PTZConfig answer into ptzConfig(); the function list grows.
    void parsePtzConfig(const char *text);

    int64_t loginHandle() const { return m_loginHandle; }
    int channel() const { return m_channel; }
    int lastCode() const { return m_lastCode; }
    const DeviceCapability &deviceCapability() const { return m_deviceCap; }
    const PtzConfigRecord &ptzConfig() const { return m_ptzConfig; }
    const QMap<int, QWidget *> &pageMap() const { return m_pageMap; }
    // A page the factory created (registered or not), by page id.
    RemoteCfg_Widget *page(int id) const { return m_pages.value(id); }
    RemoteCfg_Widget *currentPage() const { return m_currentPage; }
    HRX_Wait_Widge *waitPage() const { return m_waitPage; }
    QWidget *shownWidget() const;
    QTreeView *treeView() const { return m_treeView; }
    QStackedWidget *stackedWidget() const { return m_stackedWidget; }
    QString titleText() const;
    // The tree index of a registered page, invalid when it has no item.
    QModelIndex pageIndex(int id) const;
    int smartGroupCount() const { return m_smartGroupCount; }

    // Set by the network status page when it chose the cloud host page for
    // the operator; read and cleared by the cloud host page's refresh.
    bool openCloudPending = false;

public slots:
    void onTreeViewTreeClicked(QModelIndex index);
    void onTreeViewDoubleClicked(QModelIndex index);
    void onTreeViewTreeExpanded(QModelIndex index);
    void onCloseBtnClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The record a page's tree item carries (Qt::UserRole + 1).
    struct PageItem
    {
        int id;
        RemoteCfg_Widget *page;
    };

    void createPages();
    void buildTree();
    // The wait page while a page loads; it ends with a failure text once the
    // device library's request time-out has passed without the answer.
    void showLoadWait();
    void onLoadTimedOut();
    void stopPreviews(const QVector<int> &ids, const RemoteCfg_Widget *except);
    const PageItem *itemRecord(const QModelIndex &index) const;

    // Answer dispatch (remoteconfigsetting_dispatch.cpp).
    RemoteCfg_Widget *shownPage(int id) const;
    void showPage(RemoteCfg_Widget *page);
    bool callPage(RemoteCfg_Widget *page, const char *method, QGenericArgument a0 = QGenericArgument(),
                  QGenericArgument a1 = QGenericArgument());
    void refreshAndShow(int id, const char *method = "onRefreshUI");
    void refreshTextAndShow(int id, const char *method, const char *text, int command);
    void startPreviewAndRepaint(RemoteCfg_Widget *page);
    void restartNetworkWait(int id, int result);
    void factoryResetOutcome(int result);
    void distributeDeviceType();
    void dispatchMediaConfig();
    void dispatchVideo();

    int m_width = 0;
    int m_height = 0;
    QWidget *m_treePanel = nullptr;
    QTreeView *m_treeView = nullptr;
    QStandardItemModel *m_treeModel = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QTimer *m_loadTimer = nullptr;
    QLabel *m_lblTitle = nullptr;
    PushButton *m_btnClose = nullptr;
    QIcon m_groupIcon;
    QIcon m_pageIcon;
    DeviceCapability m_deviceCap;
    QMap<int, QWidget *> m_pageMap;
    int64_t m_loginHandle = 0;
    int m_channel = -1;
    PtzConfigRecord m_ptzConfig;
    QHBoxLayout *m_titleLayout = nullptr;
    QHBoxLayout *m_bodyLayout = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_treeRowLayout = nullptr;
    QVBoxLayout *m_treeColumnLayout = nullptr;
    bool m_treeBuilt = false;
    bool m_widgetsCreated = false;
    bool m_signalsConnected = false;
    bool m_titleLayoutBuilt = false;
    bool m_treePanelLaidOut = false;
    bool m_pagesCreated = false;
    // Every page created, by page id, and the wait page.
    QMap<int, RemoteCfg_Widget *> m_pages;
    HRX_Wait_Widge *m_waitPage = nullptr;
    RemoteCfg_Widget *m_currentPage = nullptr;
    int m_smartGroupCount = 0;
    int m_smartPageCount = 0;
    bool m_dragging = false;
    QPoint m_dragOffset;
    std::vector<std::unique_ptr<PageItem>> m_pageItems;
    QSet<quint64> m_pageItemAddresses;
    int m_lastCode = 0;
};

#endif
