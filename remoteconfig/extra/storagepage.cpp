#include "storagepage.h"

#include "pushbutton.h"
#include "qnvrwebmessagebox.h"
#include "recordconfigdocument.h"
#include "remoteconfigstore.h"
#include "skinhelper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kGetRecordConfig = 700;
constexpr int kGetAlarmConfig = 800;

} // namespace

StoragePage::StoragePage(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

void StoragePage::getRemoteConfigCmd(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    requestGet(kGetRecordConfig);
    requestGet(kGetAlarmConfig);
}

int StoragePage::setLoginHandle(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    return 0;
}

void StoragePage::showResult(RemoteCfg_Widget *page, int64_t result)
{
    const char *context = page->metaObject()->className();
    QNvrWebMessageBox box(page);
    if (result < 0) {
        box.setTitle(QCoreApplication::translate(context, "Error"));
        box.setText(QCoreApplication::translate(context, "Configuration failed"));
    } else {
        box.setTitle(QString());
        box.setText(QCoreApplication::translate(context, "Configuration successful"));
    }
    box.exec();
}

void StoragePage::buildGroup(const QString &title)
{
    m_groupBox = new QGroupBox(title, this);
    m_groupBox->setStyleSheet(QStringLiteral("QGroupBox::title{color:green;}"));
    m_gridLayout = new QGridLayout;
    m_gridLayout->setContentsMargins(10, 0, 60, 0);
    auto *groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->addLayout(m_gridLayout);
    groupLayout->addStretch(1);
}

QComboBox *StoragePage::makeCombo(std::initializer_list<const char *> items, int width)
{
    auto *combo = new QComboBox(this);
    for (const char *item : items)
        combo->addItem(QCoreApplication::translate("QWidget", item));
    combo->setFixedWidth(width);
    return combo;
}

QLineEdit *StoragePage::makeEdit(int width)
{
    auto *edit = new QLineEdit(this);
    edit->setMaxLength(31);
    edit->setFixedWidth(width);
    return edit;
}

QLabel *StoragePage::addRow(int row, const QString &caption, QWidget *control, const QString &unit)
{
    auto *label = new QLabel(caption, this);
    m_gridLayout->addWidget(label, row, 0);
    m_gridLayout->addWidget(control, row, 1);
    m_gridLayout->addWidget(new QLabel(unit, this), row, 2);
    m_gridLayout->addWidget(new QLabel(this), row, 3);
    m_gridLayout->setColumnStretch(3, 1);
    return label;
}

void StoragePage::finishPage()
{
    m_saveButton = new PushButton(this);
    m_saveButton->setText(tr("Save"));
    m_saveButton->setImage(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/mw_button"));
    m_saveButton->setFixedSize(75, 23);

    auto *holder = new QWidget(this);
    holder->setFixedSize(200, 50);
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->addWidget(m_saveButton);
    holderLayout->addStretch(16);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_groupBox);
    layout->addWidget(holder);
    layout->addSpacing(20);
    layout->addStretch();
}

void StoragePage::notify(const QString &text)
{
    QNvrWebMessageBox box(this);
    box.setTitle(QString());
    box.setText(text);
    box.exec();
}

bool StoragePage::recordConfigRead()
{
    if (m_loginHandle < 0)
        return true;  // the save goes on and is refused as "Configuration failed"
    if (RemoteConfigStore::instance().groupOwner(RemoteConfigStore::GroupRecord) == m_loginHandle)
        return true;
    notify(tr("The device's record settings have not been read yet. Wait for them and save again."));
    return false;
}

void StoragePage::save()
{
    saveRecordConfig(this, m_loginHandle, m_channel);
}

void setAllEnabled(const QList<QWidget *> &widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}
