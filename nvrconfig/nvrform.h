#ifndef PAVOLEN_NVRCONFIG_NVRFORM_H
#define PAVOLEN_NVRCONFIG_NVRFORM_H

// Widgets of the NVR configuration pages as their forms name them; the
// pages place them in layoutUi.

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace NvrForm {

// A label of a form row: right-aligned, vertically centred.
QLabel *rowLabel(QWidget *parent, const char *name, const QString &text);
QLabel *label(QWidget *parent, const char *name, const QString &text);
QLabel *heading(QWidget *parent, const char *name, const QString &text);
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items);
QLineEdit *lineEdit(QWidget *parent, const char *name);
QPushButton *button(QWidget *parent, const char *name, const QString &text);
// The skinned close button of a dialog's title strip, 25 x 25 at the top
// edge, its left side at the dialog's width - 36.
QPushButton *closeButton(QWidget *dialog);

} // namespace NvrForm

#endif
