/*
 * Lets the user set local storage, the order of the media, what happens when storage is full and
 * the length of a recording file. onRefreshUI() turns four members of RemoteConfigStore into combo
 * positions, and onSaveBtnClicked() turns the positions back into the same members before it calls
 * save(). The conversions depend on the item order of the combos, so items and value tables have
 * to change together.
 */
#include "st_storeset_widget.h"

#include "pushbutton.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QGroupBox>

namespace {

// Storage media orders by item: 1 = SD1, 2 = SD2, 3 = USB; item 0 is "Auto".
const char *const kMediaOrders[] = {"0", "123", "132", "213", "231", "312", "321"};
// Read by position when saving; onRefreshUI() compares with the same numbers written out, so a new
// length has to be added in both places and in the combo.
const char *const kFileMinutes[] = {"10", "20", "30"};

} // namespace

ST_StoreSet_Widget::ST_StoreSet_Widget(QWidget *parent)
    : StoragePage(parent)
{
    buildGroup(tr("Storage Setting"));
    setGroupWidth(550);
    m_localStorageCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Disable"), QT_TRANSLATE_NOOP("QWidget", "Enable")},
                                     130);
    m_storageMediaCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Auto"),
                                     QT_TRANSLATE_NOOP("QWidget", "SD1,SD2,USB storage"),
                                     QT_TRANSLATE_NOOP("QWidget", "SD1,USB,SD2 storage"),
                                     QT_TRANSLATE_NOOP("QWidget", "SD2,SD1,USB storage"),
                                     QT_TRANSLATE_NOOP("QWidget", "SD2,USB,SD1 storage"),
                                     QT_TRANSLATE_NOOP("QWidget", "USB,SD1,SD2 storage"),
                                     QT_TRANSLATE_NOOP("QWidget", "USB,SD2,SD1 storage")}, 130);
    m_storageStrategyCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "Stop Recording"),
                                        QT_TRANSLATE_NOOP("QWidget", "Overlay Write")}, 130);
    m_maxRecordTimeCombo = makeCombo({QT_TRANSLATE_NOOP("QWidget", "10 Minutes"),
                                      QT_TRANSLATE_NOOP("QWidget", "20 Minutes"),
                                      QT_TRANSLATE_NOOP("QWidget", "30 Minutes")}, 130);
    m_localStorageLabel = addRow(0, tr("Local Storage"), m_localStorageCombo);
    m_storageMediaLabel = addRow(1, tr("Storage Media"), m_storageMediaCombo);
    m_storageStrategyLabel = addRow(2, tr("Storage Strategy"), m_storageStrategyCombo);
    m_maxRecordTimeLabel = addRow(3, tr("Maximum Recording Time"), m_maxRecordTimeCombo);
    finishPage();

    connect(m_localStorageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ST_StoreSet_Widget::onClickedComboBoxEnable);
    connect(m_saveButton, &PushButton::clicked, this, &ST_StoreSet_Widget::onSaveBtnClicked);
}

ST_StoreSet_Widget::~ST_StoreSet_Widget() = default;

void ST_StoreSet_Widget::onClickedComboBoxEnable(int index)
{
    // Item 0 is "Disable": the other three settings have no use without local storage and are
    // greyed out.
    setAllEnabled({m_storageMediaCombo, m_storageStrategyCombo, m_maxRecordTimeCombo}, index != 0);
}

void ST_StoreSet_Widget::onRefreshUI()
{
    const RemoteConfigStore &store = RemoteConfigStore::instance();
    // Any stored text other than "0" counts as enabled.
    const bool local = store.m_LocalEnable_rc != "0";
    m_localStorageCombo->setCurrentIndex(local ? 1 : 0);
    // Called directly because currentIndexChanged is not emitted when the index stays the same,
    // and the other combos would then keep their old state.
    onClickedComboBoxEnable(local ? 1 : 0);

    const std::string order = std::to_string(leadingNumber(store.m_StorageSequence_rc));
    int media = 0;
    // Starts at 1 so that "0" and any unknown order stay on "Auto". An order of 231 matches entry
    // 4, the item "SD2,USB,SD1 storage".
    for (int i = 1; i < int(std::size(kMediaOrders)); ++i) {
        if (order == kMediaOrders[i])
            media = i;
    }
    m_storageMediaCombo->setCurrentIndex(media);
    m_storageStrategyCombo->setCurrentIndex(store.m_StoragePolicy_rc == "FIFO" ? 1 : 0);
    const std::string &minutes = store.m_RecordFileSize_rc;
    // Any value but "30" and "20" shows as 10 minutes, and a later save then writes "10".
    m_maxRecordTimeCombo->setCurrentIndex(minutes == "30" ? 2 : minutes == "20" ? 1 : 0);
}

void ST_StoreSet_Widget::onSaveBtnClicked()
{
    // Leaves before the store is touched, so a refused save changes nothing there.
    if (!recordConfigRead())
        return;
    RemoteConfigStore &store = RemoteConfigStore::instance();
    store.m_LocalEnable_rc = std::to_string(m_localStorageCombo->currentIndex());
    // A combo with no selection reports -1; the bounds turn that into item 0 and keep the index
    // inside the table.
    store.m_StorageSequence_rc = kMediaOrders[qBound(0, m_storageMediaCombo->currentIndex(), 6)];
    store.m_StoragePolicy_rc = m_storageStrategyCombo->currentIndex() == 0 ? "STOP" : "FIFO";
    store.m_RecordFileSize_rc = kFileMinutes[qBound(0, m_maxRecordTimeCombo->currentIndex(), 2)];
    save();
}
