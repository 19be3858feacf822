#ifndef PAVOLEN_LIVEVIEW_MAINVIEWDEVICELIST_H
#define PAVOLEN_LIVEVIEW_MAINVIEWDEVICELIST_H

#include <QWidget>

class QStandardItemModel;
class QTreeView;
struct DRV_DEV_INFO;

// The device tree on the left of the live-view page: groups, devices and NVR
// channels, with search, drag and double-click to open.
//
// This build has the calls the page, the grid and the panes make on it; the
// tree's items, icons, search, menus and PTZ panel are not in yet, so its
// view stays empty and each call below does nothing beyond what it says.
class MainviewDeviceList : public QWidget
{
    Q_OBJECT
public:
    explicit MainviewDeviceList(QWidget *parent = nullptr);
    ~MainviewDeviceList() override;

    // Refreshes the item of a record (state icon). 0; -1 for a null record.
    int updateDeviceItem(DRV_DEV_INFO *record);
    // Selects the item of the record, or clears the selection for null.
    void selectDevice(DRV_DEV_INFO *record);
    void refreshPtzPanel();
    void queryPtzLists(DRV_DEV_INFO *record);
    void setTreeEnabled(bool enabled);
    // Lays the tree out for the widget's size.
    void relayout();

    QTreeView *treeView() const { return m_tree; }
    QStandardItemModel *model() const { return m_model; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTreeView *m_tree = nullptr;
    QStandardItemModel *m_model = nullptr;
};

#endif // PAVOLEN_LIVEVIEW_MAINVIEWDEVICELIST_H
