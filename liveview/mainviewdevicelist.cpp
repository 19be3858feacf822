#include "mainviewdevicelist.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

MainviewDeviceList::MainviewDeviceList(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainviewDeviceList"));
    m_model = new QStandardItemModel(this);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("m_treeView"));
    m_tree->setModel(m_model);
    m_tree->header()->hide();
    m_tree->setDragEnabled(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

MainviewDeviceList::~MainviewDeviceList() = default;

int MainviewDeviceList::updateDeviceItem(DRV_DEV_INFO *record)
{
    return record ? 0 : -1;
}

void MainviewDeviceList::selectDevice(DRV_DEV_INFO *)
{
}

void MainviewDeviceList::refreshPtzPanel()
{
}

void MainviewDeviceList::queryPtzLists(DRV_DEV_INFO *)
{
}

void MainviewDeviceList::setTreeEnabled(bool enabled)
{
    m_tree->setEnabled(enabled);
}

void MainviewDeviceList::relayout()
{
    m_tree->setGeometry(rect());
}

void MainviewDeviceList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}
