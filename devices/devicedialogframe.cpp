/*
 * Builds the shared frame of the small dialogs, paints their background and checks their address
 * input. build() must run first, since it creates the form that addRow appends to. The dialog's
 * paint event is expected to call paint(), which fills the area inside the 5-pixel border that
 * build() leaves for the shadow.
 */
#include "devicedialogframe.h"

#include "lansearchtexts.h"
#include "skinhelper.h"
#include "skinpaths.h"

#include <QDialog>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

void DeviceDialogFrame::build(QDialog *dialog, const QString &titleText, int width, int height)
{
    dialog->resize(width, height);
    auto *outer = new QVBoxLayout(dialog);
    outer->setSpacing(6);
    outer->setContentsMargins(5, 5, 5, 5);
    auto *titleRow = new QHBoxLayout;
    title = new QLabel(titleText, dialog);
    title->setObjectName(QStringLiteral("m_lblTextTitle"));
    // Same height as the strip that paint() draws behind the title.
    title->setMinimumHeight(27);
    title->setAlignment(Qt::AlignCenter);
    close = new QPushButton(dialog);
    close->setObjectName(QStringLiteral("m_btnClose"));
    close->setFixedSize(21, 21);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(close);
    outer->addLayout(titleRow);

    form = new QFormLayout;
    form->setHorizontalSpacing(30);
    form->setVerticalSpacing(20);
    form->setContentsMargins(kFormLeft, 30, kFormRight, 10);
    outer->addLayout(form);

    hint = new QLabel(dialog);
    hint->setObjectName(QStringLiteral("m_lblTextInfo"));
    hint->setWordWrap(true);
    // Under the form, from its labels' left edge to its fields' right edge.
    hint->setContentsMargins(kFormLeft, 0, kFormRight, 0);
    // Only the hint's own palette is changed, so the other labels keep their colour.
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    hint->setPalette(pal);
    outer->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 5, 20, 20);
    buttons->addStretch(1);
    ok = new QPushButton(QDialog::tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("m_OKBtn"));
    ok->setDefault(true);
    cancel = new QPushButton(QDialog::tr("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("m_CancelBtn"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    // Makes the 5-pixel border see-through, so that the shadow shows there instead of an opaque
    // frame.
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(dialog);
    shadow->setOffset(0, 0);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(5);
    dialog->setGraphicsEffect(shadow);
    setButtonSkin(close, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
}

// The label takes the field's parent, and the new row goes below the rows already added.
void DeviceDialogFrame::addRow(const char *labelName, const QString &text, QWidget *field, const char *fieldName)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setObjectName(QLatin1String(labelName));
    field->setObjectName(QLatin1String(fieldName));
    form->addRow(label, field);
}

void DeviceDialogFrame::paint(QWidget *dialog)
{
    QPainter painter(dialog);
    if (!painter.isActive())
        return;
    // Leaves the shadow border free: in a 400 by 200 dialog the fill is 390 by 190 and starts at
    // (5, 5).
    painter.fillRect(dialog->rect().adjusted(5, 5, -5, -5), QColor(235, 235, 235));
    const QPixmap strip(SkinPaths::mainWindowFolder() + QStringLiteral("drop_title.png"));
    if (!strip.isNull())
        painter.drawPixmap(QRect(5, 5, dialog->width() - 10, 27), strip);
}

QString ipv4Pattern()
{
    return QStringLiteral("^([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\."
                          "([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])$");
}

QString subnetInputError(const QString &address, const QString &netmask, const QString &gateway)
{
    if (address == gateway)
        return QDialog::tr("The IP address is the same as the gateway");
    const quint32 ip = ipv4Key(address);
    const quint32 mask = ipv4Key(netmask);
    const quint32 gw = ipv4Key(gateway);
    if ((ip & mask) != (gw & mask))
        return QDialog::tr("IP and Subnet mask is inconsistent,now use old settings!");
    const quint32 host = ip & ~mask;
    if (host == 0 || host == ~mask)
        return QDialog::tr("IP address is invalid");
    return QString();
}
