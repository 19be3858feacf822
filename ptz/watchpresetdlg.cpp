/*
 * Shows the presets as rows, marks the row of the camera's watch position and sends the commands
 * that read, call, set or delete it. loadPresets() must run before the buttons have a device to
 * command. A read only sends the request: the number arrives separately through showWatchGuard(),
 * which moves the mark. The mark is both a text in brackets on the row and m_marked, a pointer to
 * an item that the model owns.
 */
#include "watchpresetdlg.h"

#include "ptzcommands.h"

#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

WatchPresetDlg::WatchPresetDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WatchPresetDlg"));
    resize(289, 195);
    m_listview = new QListView(this);
    m_listview->setObjectName(QStringLiteral("m_listview"));
    m_listview->setGeometry(10, 10, 271, 141);
    const struct { QPushButton **button; const char *name; const char *text; int x; } buttons[] = {
        {&m_btnGet, "m_btnGet", QT_TR_NOOP("Get"), 10},
        {&m_btnCall, "m_btnCall", QT_TR_NOOP("Call"), 80},
        {&m_btnSet, "m_btnSet", QT_TR_NOOP("Set"), 150},
        {&m_btnDelete, "m_btnDelete", QT_TR_NOOP("Delete"), 220},
    };
    for (const auto &b : buttons) {
        *b.button = new QPushButton(tr(b.text), this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setGeometry(b.x, 160, 60, 23);
    }
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    connect(m_btnGet, &QPushButton::clicked, this, &WatchPresetDlg::on_GetBtnClicked);
    connect(m_btnCall, &QPushButton::clicked, this, &WatchPresetDlg::on_CallBtnClicked);
    connect(m_btnSet, &QPushButton::clicked, this, &WatchPresetDlg::on_SetBtnClicked);
    connect(m_btnDelete, &QPushButton::clicked, this, &WatchPresetDlg::on_DeleteBtnClicked);
    setWindowTitle(tr("preset set"));
    m_model = new QStandardItemModel(this);
    // setModel() also creates the selection model that on_SetBtnClicked() reads.
    m_listview->setModel(m_model);
    m_listview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listview->setFocus();
}

void WatchPresetDlg::loadPresets(DRV_DEV_INFO *device, const VEC_PTZPRESET &list)
{
    if (!device)
        return;
    // Refilling the rows clears the model and deletes its items, so the pointer has to be dropped
    // first or clearWatchMark() would later use a deleted item.
    m_marked = nullptr;
    m_device.set(device);
    m_presets = list;
    PtzTabs::fillPresetRows(m_model, list, tr("Preset point"));
    // Sent without sendOrHint(), so a failure while loading is kept in m_lastResult and opens no
    // modal box.
    m_lastResult = PtzTabs::send(device, PtzCommands::getWatchGuard());
}

void WatchPresetDlg::showWatchGuard(int presetNumber)
{
    // The old mark goes before the search, so a number that matches no row leaves none marked.
    clearWatchMark();
    const QString wanted = QString::number(presetNumber);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        // Compared as text: 5 matches a row named "5" but not one named "05".
        if (PtzTabs::presetNameOfRow(item->text()) == wanted) {
            markWatchItem(item);
            return;
        }
    }
}

void WatchPresetDlg::clearWatchMark()
{
    if (!m_marked)
        return;
    // m_marked keeps its item; a second call finds no bracket and changes nothing.
    const QString text = m_marked->text();
    const int mark = text.indexOf(QLatin1Char('('));
    if (mark >= 0)
        m_marked->setText(text.left(mark));
}

void WatchPresetDlg::markWatchItem(QStandardItem *item)
{
    m_marked = item;
    // The bracket test keeps a marked row from getting a second mark.
    if (item && !item->text().contains(QLatin1Char('(')))
        item->setText(item->text() + QStringLiteral("(") + tr("watch postion") + QStringLiteral(")"));
}

bool WatchPresetDlg::sendOrHint(DRV_DEV_INFO *device, const QByteArray &text)
{
    m_lastResult = PtzTabs::send(device, text);
    if (m_lastResult != 0)
        PtzTabs::showModalHint(this, PtzTabs::failureText(m_lastResult));
    return m_lastResult == 0;
}

void WatchPresetDlg::on_GetBtnClicked()
{
    if (DRV_DEV_INFO *device = m_device.get())
        sendOrHint(device, PtzCommands::getWatchGuard());
}

void WatchPresetDlg::on_CallBtnClicked()
{
    if (DRV_DEV_INFO *device = m_device.get())
        sendOrHint(device, PtzCommands::callWatchGuard());
}

void WatchPresetDlg::on_DeleteBtnClicked()
{
    DRV_DEV_INFO *device = m_device.get();
    // The mark is removed only after the send succeeded; on a failure the row stays marked.
    if (device && sendOrHint(device, PtzCommands::deleteWatchGuard()))
        clearWatchMark();
}

void WatchPresetDlg::on_SetBtnClicked()
{
    const QModelIndexList rows = m_listview->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        PtzTabs::showModalHint(this, tr("please select a preset point"));
        return;
    }
    DRV_DEV_INFO *device = m_device.get();
    if (!device)
        return;
    // The old watch position goes first; a device that did not take that
    // is not asked for the new one.
    if (!sendOrHint(device, PtzCommands::deleteWatchGuard()))
        return;
    // The delete was handed over, so the mark goes now; if the set below fails, no row is marked.
    clearWatchMark();
    QStandardItem *item = m_model->itemFromIndex(rows.first());
    const QString name = PtzTabs::presetNameOfRow(item->text());
    if (name.isEmpty())
        return;
    if (sendOrHint(device, PtzCommands::setWatchGuard(name.toUtf8())))
        markWatchItem(item);
}
