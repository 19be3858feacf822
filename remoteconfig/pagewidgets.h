#ifndef PAVOLEN_REMOTECONFIG_PAGEWIDGETS_H
#define PAVOLEN_REMOTECONFIG_PAGEWIDGETS_H

#include <QList>
#include <QString>

#include <string>

class PushButton;
class QComboBox;
class QWidget;

// Small pieces the configuration pages share.

// The address edits' rule: four numbers 0-255 joined by dots.
extern const char kIpv4Pattern[];
// A PushButton with the skin's plain button image at the given size.
PushButton *makeSkinButton(const QString &text, QWidget *parent, int width = 75, int height = 23);
// Sets every widget's enabled state.
void setAllEnabled(const QList<QWidget *> &widgets, bool enabled);
// Selects the item with exactly this text; no such item leaves the box as it was.
void selectText(QComboBox *combo, const QString &text);
// The number a text starts with (after blanks and a sign), 0 when none.
int leadingNumber(const std::string &text);
// A store member as shown.
inline QString storeText(const std::string &value)
{
    return QString::fromStdString(value);
}

#endif
