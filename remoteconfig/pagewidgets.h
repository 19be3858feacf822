#ifndef PAVOLEN_REMOTECONFIG_PAGEWIDGETS_H
#define PAVOLEN_REMOTECONFIG_PAGEWIDGETS_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>

class PushButton;
class QComboBox;
class QGroupBox;
class QHeaderView;
class QWidget;

// Small pieces the configuration pages share: the camera pages of every
// family and the NVR pages build their controls, strips and notices here.

// The address edits' rule: four numbers 0-255 joined by dots.
extern const char kIpv4Pattern[];
// A PushButton with the skin's plain button image at the given size,
// wider where its text needs it.
PushButton *makeSkinButton(const QString &text, QWidget *parent, int width = 75, int height = 23);
// The same, 75 x 23, with an object name.
PushButton *makeSkinButton(const QString &text, QWidget *parent, const char *objectName);
// A group box with the pages' green title, fixed at width x height when
// both are given.
QGroupBox *makeGreenGroup(const QString &title, QWidget *parent, int width = 0, int height = 0);
// A list of the items, fixed at that width when one is given, wider where
// an entry needs it.
QComboBox *makeCombo(QWidget *parent, const QStringList &items, int width = 0);
// Widens a combo box, never narrows it, until its widest item shows whole
// in the box; its width stays fixed.
void fitComboToItems(QComboBox *combo);
// The width a header section needs to show its title whole with the sort
// arrow beside it.
int headerTitleWidth(const QHeaderView *header, int section);
// A strip of a fixed size holding the items left to right: a widget as it
// is, a null item as a stretch of `gap`; a stretch of 16 closes it.
QWidget *makeButtonStrip(QWidget *parent, const QList<QWidget *> &items, const QSize &size = QSize(200, 50),
                         int gap = 1);
// The page's own column (margin 5): the widgets (null ones left out), then
// an empty widget and 20 pixels of spacing.
void makePageColumn(QWidget *page, std::initializer_list<QWidget *> widgets);
// A modal box with the title, the text and one OK button.
void showNotice(QWidget *parent, const QString &title, const QString &text);
// Sets every widget's enabled state.
void setAllEnabled(const QList<QWidget *> &widgets, bool enabled);
// Selects the item with exactly this text (case counts); false, and the box
// as it was, when there is none.
bool selectText(QComboBox *combo, const QString &text);
// The number a text starts with as the C library reads it (blanks and a
// sign first), 0 when none, saturated to 32 bits.
int leadingNumber(const std::string &text);
// A store member as shown.
inline QString storeText(const std::string &value)
{
    return QString::fromStdString(value);
}

#endif
