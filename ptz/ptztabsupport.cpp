/*
 * Holds the steps that PTZ pages and dialogs have in common: checking that a device is still
 * registered, sending it a command, turning presets into rows and back, asking or telling the
 * user, and building a page. A caller gets its device from PtzDeviceRef::get() and hands it to
 * send(), whose result can go into failureText() for a hint. Row texts made by fillPresetRows()
 * are read back by presetNameOfRow(), so the two must agree on the colon.
 */
#include "ptztabsupport.h"

#include "deviceregistry.h"
#include "devinfo.h"
#include "logger.h"
#include "ptzcontroller.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWidget>

// Looks the record up by its key and compares addresses, so another record found under the same
// key does not count. On a mismatch the stored pointer is cleared, and get() returns null until
// set() is called again. Without an SDK core or registry nothing is found, which clears it too.
DRV_DEV_INFO *PtzDeviceRef::get()
{
    if (!m_device)
        return nullptr;
    // A LAN channel record is registered under "<devId>-CH-<n>", every other
    // record (platform channels too) under its devId.
    DRV_DEV_INFO *registered = nullptr;
    if (g_sdkCore && g_sdkCore->registry()) {
        const DeviceRegistry *registry = g_sdkCore->registry();
        registry->findDevice(deviceKey(m_device), &registered);
        if (registered != m_device && m_device->channel > 0)
            registry->findDevice(channelKey(m_device, m_device->channel), &registered);
    }
    if (registered != m_device)
        m_device = nullptr;
    return m_device;
}

namespace PtzTabs {

int send(DRV_DEV_INFO *device, const QByteArray &text)
{
    const PtzController *controller = ptzController();
    if (!device || !controller)
        return -1;
    const int result = controller->ptzControlEx(device, text.constData());
    if (result != 0)
        writeLog(0, "ptzControlEx return error code=%d, device %s", result, fieldText(device->devId).constData());
    return result;
}

bool isListedPreset(const QByteArray &name)
{
    if (name.contains('s') || name.contains('o'))
        return false;
    // Once a '#' is present only the first character decides: "#1" and "#1#2" pass, "1#" does not.
    return !name.contains('#') || name.startsWith('#');
}

QByteArray presetName(const PTZPRESET &preset)
{
    // The length stops at the array's 64 bytes, so a name without a terminator is not read past
    // its end.
    return QByteArray(preset.name, int(qstrnlen(preset.name, sizeof preset.name)));
}

void fillPresetRows(QStandardItemModel *model, const VEC_PTZPRESET &list, const QString &label)
{
    model->clear();
    for (const PTZPRESET &preset : list) {
        const QByteArray name = presetName(preset);
        if (isListedPreset(name))
            model->appendRow(new QStandardItem(label + QLatin1Char(':') + QString::fromUtf8(name)));
    }
}

QString presetNameOfRow(const QString &rowText)
{
    // The last colon is used, so one inside the label is skipped: "Preset:A:5(x)" gives "5(x)"
    // here and "5" after the cut below.
    const int colon = rowText.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QString();
    QString name = rowText.mid(colon + 1);
    const int mark = name.indexOf(QLatin1Char('('));
    if (mark >= 0)
        name.truncate(mark);
    return name;
}

int boundedCount(int count)
{
    // A count of 300 becomes 256 and -1 becomes 0.
    return qBound(0, count, kMaxRows);
}

QString failureText(int result)
{
    return QCoreApplication::translate("PtzTabs", "The device did not take the command (error %1)").arg(result);
}

void showHint(QWidget *owner, const QString &text)
{
    // One box per owner is kept and found again by its object name, so a second hint replaces the
    // text of the first instead of opening another box. Only direct children are searched, so a
    // box belonging to a nested widget is not taken over.
    auto *box = owner->findChild<QNvrWebMessageBox *>(QStringLiteral("ptzHintBox"), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QNvrWebMessageBox(owner);
        box->setObjectName(QStringLiteral("ptzHintBox"));
    }
    box->setTitle(QCoreApplication::translate("PtzTabs", "Hint"));
    box->setText(text);
    box->show();
}

void showModalHint(QWidget *parent, const QString &text)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(QCoreApplication::translate("PtzTabs", "Hint"));
    box.setText(text);
    box.exec();
}

bool askYesNo(const QString &title, const QString &text)
{
    // Questions go through the program's message-box seam while a test
    // answers them.
    if (QNvrWebMessageBox::hasTestResponder()) {
        QNvrWebMessageBox box;
        box.setTitle(title);
        box.setCancelVisible(true);
        box.setText(text);
        return box.exec() == 1;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("PtzTabs", "Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("PtzTabs", "No"));
    return box.exec() == QMessageBox::Yes;
}

QListView *buildListPage(QWidget *page, int spacing, int rowSpacing, int spacerWidth,
                         std::initializer_list<PageButton> buttons)
{
    page->resize(205, 213);
    auto *vertical = new QVBoxLayout(page);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(spacing);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(rowSpacing);
    row->addSpacerItem(new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Each new button is also written through its entry's pointer, so the caller's button
    // variables are set when this returns; the page owns the buttons.
    for (const PageButton &b : buttons) {
        auto *button = new QPushButton(page);
        button->setObjectName(QLatin1String(b.name));
        button->setFixedSize(20, 20);
        const QString active = QLatin1String(b.image) + QStringLiteral("A.png");
        setButtonSkin(button, SkinPtz, QLatin1String(b.image) + QStringLiteral(".png"), active, active);
        // The translation context is the page's run-time class name; while a constructor runs,
        // that is the class being constructed.
        button->setToolTip(QCoreApplication::translate(page->metaObject()->className(), b.tip));
        row->addWidget(button);
        *b.button = button;
    }
    vertical->addLayout(row);
    auto *list = new QListView(page);
    list->setObjectName(QStringLiteral("m_listView"));
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vertical->addWidget(list);
    setPageBackground(page);
    return list;
}

void setPageBackground(QWidget *page)
{
    QPalette pal = page->palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(202, 203, 205));
    page->setPalette(pal);
    // A child widget does not paint its palette's Window colour unless this is on.
    page->setAutoFillBackground(true);
}

void paintTitleStrip(QWidget *dialog)
{
    QPainter painter(dialog);
    if (!painter.isActive())
        return;
    const QPixmap strip(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/drop_title.png"));
    painter.drawPixmap(QRect(0, 0, dialog->width(), 27), strip);
}

} // namespace PtzTabs
