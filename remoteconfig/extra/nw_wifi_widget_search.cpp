// The access-point panel of the Wi-Fi page: a scan by system control 1050,
// the found access points in a table sortable by column, and a click that
// copies one into the form.
#include "nw_wifi_widget.h"

#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QComboBox>
#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The same number goes to the camera as the request and to onRefreshUI(), where it selects the
// table rather than the form, so both uses have to stay equal.
constexpr int kScanAccessPoints = 1050;
// The access point's place in the scan list, kept on its row's first cell.
constexpr int kApIndexRole = Qt::UserRole + 1;

} // namespace

// Creates the panel and everything in it, then returns it for the caller to place. It has to run
// before fillApTable(), onWifiSearchSort() or onTableViewClicked(), which use the model and header
// without a null check.
QWidget *NW_WiFi_Widget::buildApPanel(bool show)
{
    auto *panel = new QWidget(this);
    m_apModel = new QStandardItemModel(0, 4, this);
    m_apModel->setHorizontalHeaderLabels({QStringLiteral("SSID"), tr("Signal quality"), tr("Encryption type"),
                                          tr("Signal intensity")});
    m_apTable = new QTableView(panel);
    m_apTable->setModel(m_apModel);
    m_apTable->setFixedHeight(500);
    m_apTable->verticalHeader()->hide();
    m_apTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_apTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_apHeader = m_apTable->horizontalHeader();
    m_apHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_apHeader->setSortIndicator(0, Qt::AscendingOrder);
    m_apHeader->setSortIndicatorShown(true);
    // The header reports clicks through sectionClicked only while its sections are clickable, and
    // the sorting depends on that signal.
    m_apHeader->setSectionsClickable(true);
    // The three figures are as wide as their titles with the sort arrow;
    // the name takes the rest, at least room for a common network name. The
    // table is 440 wide, or wider where the columns need it.
    int columns = qMax(headerTitleWidth(m_apHeader, 0),
                       m_apHeader->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
    m_apHeader->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) {
        // The measured widths also add up to the smallest width the table may have. With 100 for
        // the name and 120, 130 and 140 for the figures, columns is 490, and a frame of 1 makes
        // the table 492 wide; a sum below 440 leaves it at 440 and the name column stretches.
        const int width = headerTitleWidth(m_apHeader, c);
        m_apTable->setColumnWidth(c, width);
        columns += width;
    }
    m_apTable->setFixedWidth(qMax(440, columns + 2 * m_apTable->frameWidth()));
    m_searchHintLabel = new QLabel(
        tr("Click the search available WiFi access point, double click the list for automatic filling"), panel);
    m_searchHintLabel->setWordWrap(true);
    // Read after setFixedWidth(), which resizes the table at once, so the hint wraps at the
    // table's real width.
    m_searchHintLabel->setFixedWidth(m_apTable->width());
    m_searchButton = makeSkinButton(tr("Search"), panel);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 30, 0);
    layout->addWidget(m_apTable);
    layout->addStretch();
    layout->addWidget(m_searchHintLabel);
    layout->addWidget(m_searchButton);
    layout->addWidget(new QLabel(panel));
    layout->addStretch();
    panel->setVisible(show);

    // The view's own sorting is not switched on; the slot sorts the model itself and keeps the
    // arrow in step.
    connect(m_apHeader, &QHeaderView::sectionClicked, this, &NW_WiFi_Widget::onWifiSearchSort);
    connect(m_searchButton, &PushButton::clicked, this, &NW_WiFi_Widget::onSearchWifiBtnClicked);
    connect(m_apTable, &QTableView::clicked, this, &NW_WiFi_Widget::onTableViewClicked);
    return panel;
}

void NW_WiFi_Widget::onSearchWifiBtnClicked()
{
    qDebug("qvd onSearchWifiBtnClicked");
    RemoteConfigHelper::instance().getNetDVRSystemControl(m_loginHandle, kScanAccessPoints, 0, "", m_channel);
    // The rows come from the store, not from a value returned here, so the refresh has to follow
    // the request.
    onRefreshUI(kScanAccessPoints);
}

void NW_WiFi_Widget::fillApTable()
{
    // Removes the rows only; clear() on the model would drop the column titles as well.
    m_apModel->removeRows(0, m_apModel->rowCount());
    const QList<WifiApEntry> &list = RemoteConfigStore::instance().m_WifiApList;
    for (int i = 0; i < list.size(); ++i) {
        const WifiApEntry &ap = list[i];
        qDebug().noquote() << "m_ssid=" << QString::fromStdString(ap.Ssid);
        auto *ssid = new QStandardItem(QString::fromStdString(ap.Ssid));
        // The index belongs to the item and moves with it when the model is sorted: entry 3 of the
        // scan list still carries 3 after sorting puts it in row 0.
        ssid->setData(i, kApIndexRole);
        m_apModel->appendRow({ssid, new QStandardItem(QString::number(ap.Quality)),
                              new QStandardItem(QString::fromStdString(ap.EncryptType)),
                              new QStandardItem(QString::number(ap.SignalLevel))});
    }
}

void NW_WiFi_Widget::onWifiSearchSort(int index)
{
    if (index < 0 || index >= int(m_sortState.size())) {
        m_apHeader->setSortIndicatorShown(false);
        return;
    }
    m_apHeader->setSortIndicatorShown(true);
    // Each column remembers its own direction. The first click on column 1 sorts ascending and
    // sets its state to 2, the second sorts descending and sets it back to 1; clicks on other
    // columns leave it alone.
    const Qt::SortOrder order = m_sortState[size_t(index)] == 1 ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_apHeader->setSortIndicator(index, order);
    m_apModel->sort(index, order);
    m_sortState[size_t(index)] = m_sortState[size_t(index)] == 1 ? 2 : 1;
}

// Copies one scan entry into the form. The encryption type decides which key fields can be edited,
// so the key type list is rebuilt before a value is selected in it, and the page's own on/off
// state is applied last.
void NW_WiFi_Widget::onTableViewClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    const QList<WifiApEntry> &list = RemoteConfigStore::instance().m_WifiApList;
    // Only the first cell of a row carries the index, so column 0 is read whichever column was
    // clicked. The row number would not do, since sorting changes it.
    const int place = m_apModel->item(index.row(), 0)->data(kApIndexRole).toInt();
    if (place < 0 || place >= list.size())
        return;  // the scan list changed since the table was filled
    const WifiApEntry &ap = list[place];
    // Upper case lets "aes" and "AES" take the same branch, and matches the spelling of the key
    // type items added below.
    const QString type = QString::fromStdString(ap.EncryptType).toUpper();
    qDebug().noquote() << "点击=" << QString::fromStdString(ap.Ssid) + QLatin1Char(',') +
                                         QString::fromStdString(ap.EncryptType);

    m_keyTypeCombo->clear();
    const bool wpa = type == QLatin1String("AES") || type == QLatin1String("TKIP");
    const bool none = type == QLatin1String("NONE");
    if (wpa) {
        // Both types are offered whichever one the scan reported, so the user can still switch
        // between them.
        m_keyTypeCombo->addItems({QStringLiteral("TKIP"), QStringLiteral("AES")});
        m_keyIndexCombo->setEnabled(false);
    } else if (none) {
        m_encryptMethodCombo->setCurrentIndex(0);
        m_keyIndexCombo->setEnabled(false);
    } else if (type == QLatin1String("WEP")) {
        m_keyTypeCombo->addItem(QStringLiteral("WEP"));
        // WEP is the one type here that turns the key index on; the WPA types and NONE turn it
        // off.
        m_keyIndexCombo->setEnabled(true);
        selectStoredKeyIndex();
    }
    m_essidEdit->setText(QString::fromStdString(ap.Ssid));
    selectText(m_macModeCombo, QString::fromStdString(ap.WirelessMode));
    selectText(m_keyTypeCombo, type);
    if (!none) {
        setAllEnabled({m_keyTypeCombo, m_authModeCombo, m_secretKeyEdit}, true);
        const QString keyType = m_keyTypeCombo->currentText();
        // Reads the combo after the selection above. A type of "aes" gives AES and so index 1, WEP
        // gives 2, and an open network takes the other branch and gets 0.
        m_encryptMethodCombo->setCurrentIndex(keyType == QLatin1String("AES") || keyType == QLatin1String("TKIP") ? 1
                                                                                                                : 2);
    } else {
        m_encryptMethodCombo->setCurrentIndex(0);
        setAllEnabled({m_keyTypeCombo, m_authModeCombo, m_secretKeyEdit}, false);
    }
    selectText(m_authModeCombo, QString::fromStdString(ap.AuthMode));
    // Has to come last: the branches above enable single fields, and with the start-up combo at
    // item 0 the rows below it must end up disabled again.
    if (m_startWifiCombo->currentIndex() == 0)
        setControlsEnabled(false);
}
