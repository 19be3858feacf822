#include "ptzpresetwidget.h"

#include "presetdialogs.h"
#include "ptzcommands.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"
#include "skinhelper.h"
#include "watchpresetdlg.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

PTZPresetWidget::PTZPresetWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(202, 203, 205));
    setPalette(pal);
    setAutoFillBackground(true);

    const struct { QPushButton *button; const char *image; const char *tip; } skins[] = {
        {m_btnPresetRun, "ptz_presetRun", QT_TR_NOOP("Call preset point")},
        {m_btnPresetEdit, "ptz_presetEdit", QT_TR_NOOP("Add a preset point")},
        {m_btnPresetDelte, "ptz_presetDelete", QT_TR_NOOP("Delete preset points")},
        {m_btnPresetWatch, "ptz_watch", QT_TR_NOOP("set watch points")},
    };
    for (const auto &skin : skins) {
        const QString active = QLatin1String(skin.image) + QStringLiteral("A.png");
        setButtonSkin(skin.button, SkinPtz, QLatin1String(skin.image) + QStringLiteral(".png"), active, active);
        skin.button->setToolTip(tr(skin.tip));
    }
    m_model = new QStandardItemModel(this);
    m_listView->setModel(m_model);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_addDlg = new AddPresetDlg(this);
    m_runDlg = new RunPresetDlg(this);
    m_delDlg = new DelPresetDlg(this);
    m_watchDlg = new WatchPresetDlg(this);
    m_messageBox = new QNvrWebMessageBox(this);
    QMetaObject::connectSlotsByName(this);
}

PTZPresetWidget::~PTZPresetWidget() = default;

void PTZPresetWidget::buildForm()
{
    setObjectName(QStringLiteral("PTZPresetWidget"));
    setWindowTitle(tr("Form"));
    resize(205, 213);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(2);
    vertical->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(4);
    row->addSpacerItem(new QSpacerItem(78, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton **buttons[] = {&m_btnPresetWatch, &m_btnPresetRun, &m_btnPresetEdit, &m_btnPresetDelte};
    const char *names[] = {"m_btnPresetWatch", "m_btnPresetRun", "m_btnPresetEdit", "m_btnPresetDelte"};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QPushButton(this);
        (*buttons[i])->setObjectName(QLatin1String(names[i]));
        (*buttons[i])->setFixedSize(20, 20);
        row->addWidget(*buttons[i]);
    }
    vertical->addLayout(row);
    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("m_listView"));
    vertical->addWidget(m_listView);
}

void PTZPresetWidget::updatePresetList(const VEC_PTZPRESET &list)
{
    m_presets = list;
    m_model->clear();
    for (const PTZPRESET &preset : list) {
        const QByteArray name(preset.name, int(qstrnlen(preset.name, sizeof preset.name)));
        if (PtzTabs::isListedPreset(name))
            m_model->appendRow(new QStandardItem(tr("Preset point") + QLatin1Char(':') + QString::fromUtf8(name)));
    }
}

void PTZPresetWidget::showWatchGuard(int presetNumber)
{
    m_watchDlg->showWatchGuard(presetNumber);
}

bool PTZPresetWidget::selectedName(QString *name, int *row) const
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return false;
    *row = rows.first().row();
    *name = PtzTabs::presetNameOfRow(rows.first().data(Qt::DisplayRole).toString());
    return true;
}

void PTZPresetWidget::noSelection(QWidget *numberDialog)
{
    if (g_sdkCore && g_sdkCore->loginType() == 1 && m_model->rowCount() == 0) {
        numberDialog->show();
        return;
    }
    m_messageBox->setTitle(tr("Hint"));
    m_messageBox->setText(tr("Please select a preset point"));
    m_messageBox->show();
}

void PTZPresetWidget::on_m_btnPresetRun_clicked()
{
    QString name;
    int row = -1;
    if (!selectedName(&name, &row)) {
        m_runDlg->setDevice(m_device.get());
        noSelection(m_runDlg);
        return;
    }
    if (!name.isEmpty())
        PtzTabs::send(m_device.get(), PtzCommands::callPreset(name.toUtf8()));
}

void PTZPresetWidget::on_m_btnPresetDelte_clicked()
{
    QString name;
    int row = -1;
    if (!selectedName(&name, &row)) {
        m_delDlg->setDevice(m_device.get());
        noSelection(m_delDlg);
        return;
    }
    DRV_DEV_INFO *device = m_device.get();
    if (name.isEmpty() || !device)
        return;
    // The row goes only when the device took the delete.
    const int result = PtzTabs::send(device, PtzCommands::clearPreset(name.toUtf8()));
    if (result == 0)
        m_model->removeRow(row);
    else
        PtzTabs::showHint(this, PtzTabs::failureText(result));
}

void PTZPresetWidget::on_m_btnPresetEdit_clicked()
{
    m_addDlg->setDevice(m_device.get());
    m_addDlg->updateLayout();
    m_addDlg->show();
}

void PTZPresetWidget::on_m_btnPresetWatch_clicked()
{
    m_watchDlg->loadPresets(m_device.get(), m_presets);
    m_watchDlg->show();
}
