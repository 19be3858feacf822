/*
 * Creates the named widgets that configuration pages and dialogs are built from. The more specific
 * makers start from label or button and change what differs, so a change to those two reaches them
 * as well. Apart from the close button, positions are left to the caller.
 */
#include "nvrform.h"

#include "pagewidgets.h"
#include "skinhelper.h"

#include <QCoreApplication>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace NvrForm {

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel *rowLabel(QWidget *parent, const char *name, const QString &text)
{
    QLabel *l = label(parent, name, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel *heading(QWidget *parent, const char *name, const QString &text)
{
    QLabel *l = label(parent, name, text);
    // font() gives read-only access, so a copy is made bold and set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QComboBox *combo(QWidget *parent, const char *name, const QStringList &items)
{
    QComboBox *c = makeCombo(parent, items);
    c->setObjectName(QLatin1String(name));
    // This bars duplicates typed by the user; items inserted by the program are not checked.
    c->setDuplicatesEnabled(false);
    return c;
}

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Inside a dialog, Enter in a field could otherwise press this button.
    b->setAutoDefault(false);
    return b;
}

QPushButton *closeButton(QWidget *dialog)
{
    QPushButton *b = button(dialog, "m_btnClose", QString());
    b->setToolTip(QCoreApplication::translate("NvrForm", "Close"));
    // Computed once from the current width, so the dialog must be sized first: 400 gives x 364.
    b->setGeometry(dialog->width() - 36, 0, 25, 25);
    setButtonSkin(b, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    return b;
}

} // namespace NvrForm
