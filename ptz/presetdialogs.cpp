/*
 * Offers small dialogs that add, run and delete preset points by sending one command to the device
 * in m_device. The add dialog compares the entered name with the list of the preset tab that owns
 * it, asks before overwriting, and requests a new list after storing. The run and delete dialogs
 * share a base that builds the form and sends the chosen number; each adds its button and its
 * command. Object names matter throughout, because the slots are connected by name once the
 * widgets exist.
 */
#include "presetdialogs.h"

#include "devinfo.h"
#include "ptzcommands.h"
#include "ptzpresetwidget.h"
#include "skinhelper.h"
#include "textroom.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// The item texts are the numbers themselves, 1 to 255. The dialogs read the text and not the
// index, which is one lower.
void fillNumbers(QComboBox *combo)
{
    for (int n = 1; n <= 255; ++n)
        combo->addItem(QString::number(n));
}

// Creates a child at a fixed position, without a layout, and gives it the object name that
// connectSlotsByName needs to find its slots.
template<typename T>
T *place(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

// ---- AddPresetDlg ----

AddPresetDlg::AddPresetDlg(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("AddPresetDlg"));
    setWindowTitle(tr("Form"));
    resize(290, 145);
    // These positions are only the first placement; updateLayout moves most of the widgets and
    // picks one of the two inputs.
    m_btnOK = place<QPushButton>(this, "m_btnOK", QRect(120, 110, 75, 23));
    m_btnOK->setText(tr("OK"));
    m_lblTitle = place<QLabel>(this, "m_lblTitle", QRect(30, 0, 231, 21));
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle->setText(tr("Add Preset Point"));
    m_btnCancle = place<QPushButton>(this, "m_btnCancle", QRect(210, 110, 75, 23));
    m_btnCancle->setText(tr("Cancel"));
    m_lblPreset = place<QLabel>(this, "m_lblPreset", QRect(23, 33, 81, 31));
    m_lblPreset->setText(tr("Preset Point"));
    m_lineEditPreset = place<QLineEdit>(this, "m_lineEditPreset", QRect(100, 40, 91, 20));
    m_lblTextInfo = place<QLabel>(this, "m_lblTextInfo", QRect(20, 70, 261, 20));
    m_cbBoxPreset = place<QComboBox>(this, "m_cbBoxPreset", QRect(200, 40, 69, 22));
    m_btnClose = place<QPushButton>(this, "m_btnClose", QRect(270, 0, 20, 21));
    // Each call links one pair, so together they give the order name, number, OK, Cancel, Close.
    // The hidden input is skipped when tabbing.
    setTabOrder(m_lineEditPreset, m_cbBoxPreset);
    setTabOrder(m_cbBoxPreset, m_btnOK);
    setTabOrder(m_btnOK, m_btnCancle);
    setTabOrder(m_btnCancle, m_btnClose);

    setButtonSkin(m_btnOK, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                  QStringLiteral("btnCommonA.png"));
    setButtonSkin(m_btnCancle, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                  QStringLiteral("btnCommonA.png"));
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    m_lineEditPreset->setMaxLength(12);
    // No character from U+04BB to U+FFFD (CJK ideographs among them).
    m_lineEditPreset->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[^\\x{04BB}-\\x{FFFD}]*$")), m_lineEditPreset));
    fillNumbers(m_cbBoxPreset);
    QMetaObject::connectSlotsByName(this);
}

// Devices of protocol 1 or 2 take a typed name. Any other protocol, and a missing device too, uses
// the number box.
bool AddPresetDlg::usesNameField()
{
    const DRV_DEV_INFO *device = m_device.get();
    return device && (device->protocol == 1 || device->protocol == 2);
}

// The choice of input depends on m_device, so this has to run again after the device changes, or
// the wrong input stays visible.
void AddPresetDlg::updateLayout()
{
    const int w = width();
    // Centred and at least as wide as its text (a translation may be longer).
    const int titleWidth = qMax(96, m_lblTitle->sizeHint().width());
    // For a width of 290 and a title of 96 the left edge is 145 - 48 = 97.
    m_lblTitle->setGeometry(w / 2 - titleWidth / 2, 0, titleWidth, 22);
    m_btnClose->setGeometry(w - 22, 0, 20, 20);
    placeText(m_lblPreset, QRect(40, 50, 80, 22));
    const bool named = usesNameField();
    // Both inputs share one place and only one is shown. It starts at 135 or 11 pixels after the
    // caption's right edge, whichever is further: an edge at 119 gives 135, one at 159 gives 170.
    QWidget *chosen = named ? static_cast<QWidget *>(m_lineEditPreset) : m_cbBoxPreset;
    QWidget *other = named ? static_cast<QWidget *>(m_cbBoxPreset) : m_lineEditPreset;
    // Beside the caption, after a longer translation too.
    chosen->setGeometry(qMax(135, m_lblPreset->geometry().right() + 11), 50, 100, 22);
    chosen->show();
    other->hide();
    m_lblTextInfo->setGeometry(40, 82, 180, 22);
    m_btnOK->setGeometry(120, 114, 75, 23);
    m_btnCancle->setGeometry(210, 114, 75, 23);
}

// The list belongs to the preset tab, which must be the direct parent. With another parent the
// result is null and the OK button does nothing.
QStandardItemModel *AddPresetDlg::tabModel() const
{
    auto *tab = qobject_cast<PTZPresetWidget *>(parentWidget());
    return tab ? tab->presetModel() : nullptr;
}

// Shows the failure as a hint and returns false, which tells on_m_btnOK_clicked to leave the
// dialog open for another try.
bool AddPresetDlg::store(DRV_DEV_INFO *device, const QString &name, bool overwrite)
{
    const int result = PtzTabs::send(device, PtzCommands::setPreset(name.toUtf8(), overwrite));
    if (result != 0) {
        PtzTabs::showHint(this, PtzTabs::failureText(result));
        return false;
    }
    return true;
}

// Looks for the name in the tab's list first: a match leads to an overwrite after a question, no
// match to a new preset. Without a device nothing is sent, but the dialog still closes.
void AddPresetDlg::on_m_btnOK_clicked()
{
    QStandardItemModel *model = tabModel();
    if (!model)
        return;
    const QString name = usesNameField() ? m_lineEditPreset->text() : m_cbBoxPreset->currentText();
    if (name.isEmpty()) {
        m_lblTextInfo->setText(tr("The Preset point can not be empty"));
        return;
    }
    DRV_DEV_INFO *device = m_device.get();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->item(row)->text();
        if (text.isEmpty())
            continue;
        // Takes what follows the last colon, so "Preset point:7" gives "7". Without a colon
        // lastIndexOf returns -1 and the whole text is compared.
        const QString listed = text.mid(text.lastIndexOf(QLatin1Char(':')) + 1);
        if (listed.isEmpty() || listed != name)
            continue;
        // Answering no leaves the dialog open with the entry unchanged.
        if (!PtzTabs::askYesNo(tr("Tips"), tr("Whether to overwrite the previous preset point position")))
            return;
        // The device's next list brings the row up to date.
        if (device) {
            if (!store(device, name, true))
                return;
            PtzTabs::send(device, PtzCommands::getPresetList());
        }
        // Success closes through reject() just as Cancel does, so the dialog's result does not
        // tell the two apart.
        reject();
        return;
    }
    if (device) {
        if (!store(device, name, false))
            return;
        // The row is added at once, before the device's list arrives. The search above splits at
        // the colon, so a translation of this text must keep one directly before the name.
        model->appendRow(new QStandardItem(tr("Preset point:%1").arg(name)));
        PtzTabs::send(device, PtzCommands::getPresetList());
    }
    m_lblTextInfo->clear();
    reject();
}

void AddPresetDlg::on_m_btnCancle_clicked()
{
    m_lblTextInfo->clear();
    reject();
}

void AddPresetDlg::on_m_btnClose_clicked()
{
    on_m_btnCancle_clicked();
}

void AddPresetDlg::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter store; every other key, Escape too, does nothing here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        on_m_btnOK_clicked();
    // The base class is not called, and accepting the event keeps the key from going on to the
    // parent widget.
    event->accept();
}

void AddPresetDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    // Drawn after the base class so that the strip lies over the background it paints.
    PtzTabs::paintTitleStrip(this);
}

// ---- RunPresetDlg and DelPresetDlg ----

PresetNumberDlg::PresetNumberDlg(QWidget *parent, const char *className, const QString &title,
                                 const char *actionName, const QString &actionText)
    : DropShadowWidget(parent)
{
    // The class name serves as object name, translation context and default window title, so each
    // dialog finds its title under its own name.
    setObjectName(QLatin1String(className));
    setWindowTitle(QCoreApplication::translate(className, className));
    resize(290, 145);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setSpacing(6);

    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_lbTitle = new QLabel(title, this);
    m_lbTitle->setObjectName(QStringLiteral("m_lbTitle"));
    m_lbTitle->setAlignment(Qt::AlignCenter);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(27, 27);
    titleRow->addWidget(m_lbTitle, 1);
    titleRow->addWidget(m_btnClose);
    vertical->addLayout(titleRow);

    auto *presetRow = new QHBoxLayout;
    presetRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    presetRow->setContentsMargins(40, 20, 30, 0);
    m_lbPreset = new QLabel(tr("Preset Point"), this);
    m_lbPreset->setObjectName(QStringLiteral("m_lbPreset"));
    m_cbxPreset = new QComboBox(this);
    m_cbxPreset->setObjectName(QStringLiteral("m_cbxPreset"));
    presetRow->addWidget(m_lbPreset);
    presetRow->addWidget(m_cbxPreset);
    vertical->addLayout(presetRow, 1);

    auto *infoRow = new QHBoxLayout;
    infoRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_lbTextInfo = new QLabel(this);
    m_lbTextInfo->setObjectName(QStringLiteral("m_lbTextInfo"));
    infoRow->addWidget(m_lbTextInfo);
    vertical->addLayout(infoRow, 1);

    auto *actionRow = new QHBoxLayout;
    actionRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    actionRow->setContentsMargins(0, 0, 20, 0);
    actionRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_action = new QPushButton(actionText, this);
    // The subclass chooses this name to match its slot. Connecting is left to the subclass
    // constructors too: while this one runs, the object does not yet have the subclass's slots.
    m_action->setObjectName(QLatin1String(actionName));
    actionRow->addWidget(m_action);
    vertical->addLayout(actionRow, 1);

    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    fillNumbers(m_cbxPreset);
}

void PresetNumberDlg::on_m_btnClose_clicked()
{
    m_lbTextInfo->clear();
    reject();
}

void PresetNumberDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    PtzTabs::paintTitleStrip(this);
}

// Turns the chosen text into a number, so "7" calls command(7), and sends the result. The dialog
// stays open either way: success clears the message line, failure puts the reason there. Without a
// device nothing happens.
void PresetNumberDlg::sendForNumber(QByteArray (*command)(int))
{
    DRV_DEV_INFO *device = m_device.get();
    if (!device)
        return;
    const int result = PtzTabs::send(device, command(m_cbxPreset->currentText().toInt()));
    if (result == 0)
        m_lbTextInfo->clear();
    else
        m_lbTextInfo->setText(PtzTabs::failureText(result));
}

RunPresetDlg::RunPresetDlg(QWidget *parent)
    : PresetNumberDlg(parent, QT_TRANSLATE_NOOP("RunPresetDlg", "RunPresetDlg"), tr("Run Preset Point"), "m_btnRun",
                      tr("Run"))
{
    m_btnRun = actionButton();
    // Changes only the bottom margin, which is why the current margins are read first.
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(9);
    layout()->setContentsMargins(margins);
    // Runs once, here in the finished class, and also connects the close button's slot inherited
    // from the base.
    QMetaObject::connectSlotsByName(this);
}

void RunPresetDlg::on_m_btnRun_clicked()
{
    sendForNumber(&PtzCommands::callPreset);
}

DelPresetDlg::DelPresetDlg(QWidget *parent)
    : PresetNumberDlg(parent, QT_TRANSLATE_NOOP("DelPresetDlg", "DelPresetDlg"), tr("Delete Preset Point"), "m_btnDel",
                      tr("Del"))
{
    // The base has already created and named the button; this only keeps a pointer to it under the
    // dialog's own name.
    m_btnDel = actionButton();
    QMetaObject::connectSlotsByName(this);
}

void DelPresetDlg::on_m_btnDel_clicked()
{
    // Differs from running a preset only in the command handed over; the number and the messages
    // are handled in the base.
    sendForNumber(&PtzCommands::clearPreset);
}
