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
// Selects the item with exactly that text; no change when there is none.
void selectText(QComboBox *combo, const QString &text);

} // namespace NvrForm

#endif
