#ifndef PAVOLEN_REMOTECONFIG_NETWORK_PAGEKIT_H
#define PAVOLEN_REMOTECONFIG_NETWORK_PAGEKIT_H

#include <QString>

#include <initializer_list>

class PushButton;
class QComboBox;
class QGroupBox;
class QWidget;
class RemoteConfigSetting;

// The pieces the network and system pages share: the skinned page button,
// the green-titled group box, the button strip, the page column and the
// one-button result box.
namespace pagekit {

// A PushButton with the main window's "mw_button" skin, fixed at w x h.
PushButton *skinButton(QWidget *parent, const QString &caption, int w = 75, int h = 23);
// The same, 75 x 23, with an object name.
PushButton *skinButton(QWidget *parent, const QString &caption, const char *objectName);
// A 200 x 50 strip of the page's buttons: each null item is a stretch of
// 1; a stretch of 16 closes it.
QWidget *buttonStrip(QWidget *parent, std::initializer_list<QWidget *> items);
// The page's own column (margin 5): the widgets (null ones left out), then
// an empty widget and 20 pixels of spacing.
void pageColumn(QWidget *page, std::initializer_list<QWidget *> widgets);
// A group box with a green title, fixed at w x h (no fixed size for 0).
QGroupBox *greenGroup(const QString &title, QWidget *parent, int w = 0, int h = 0);
// A list of the given items, fixed at width w (no fixed width for 0).
QComboBox *comboBox(QWidget *parent, const QStringList &items, int w = 200);
// A modal box with one OK button.
void showInfo(QWidget *parent, const QString &title, const QString &text);

// The configuration dialog a page lives in (the page sits in the dialog's
// page stack), found by class name so this library needs nothing of the
// dialog's but its header; null outside one.
RemoteConfigSetting *owningDialog(QWidget *page);

} // namespace pagekit

#endif
