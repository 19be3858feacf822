#ifndef PAVOLEN_REMOTECONFIG_EXTRA_ST_STORESET_WIDGET_H
#define PAVOLEN_REMOTECONFIG_EXTRA_ST_STORESET_WIDGET_H

#include "storagepage.h"

class QComboBox;
class QLabel;

// "Storage Setting": whether the camera records to its own media, the
// order of its two SD cards and USB medium, what it does when they are
// full and the longest recording file.
class ST_StoreSet_Widget : public StoragePage
{
    Q_OBJECT
public:
    explicit ST_StoreSet_Widget(QWidget *parent = nullptr);
    ~ST_StoreSet_Widget() override;

    void onRefreshUI();

public slots:
    void onSaveBtnClicked();
    void onClickedComboBoxEnable(int index);

private:
    QLabel *m_localStorageLabel = nullptr;
    QComboBox *m_localStorageCombo = nullptr;
    QLabel *m_storageMediaLabel = nullptr;
    QComboBox *m_storageMediaCombo = nullptr;
    QLabel *m_storageStrategyLabel = nullptr;
    QComboBox *m_storageStrategyCombo = nullptr;
    QLabel *m_maxRecordTimeLabel = nullptr;
    QComboBox *m_maxRecordTimeCombo = nullptr;
};

#endif
