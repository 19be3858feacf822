#ifndef PAVOLEN_REMOTECONFIG_EXTRA_FORMPAGE_H
#define PAVOLEN_REMOTECONFIG_EXTRA_FORMPAGE_H

#include "pagewidgets.h"
#include "remotecfg_widget.h"

#include <QMargins>

class PushButton;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

// The form every page of this folder shows: a green-titled group of label
// and control rows with a Save button under it. The page keeps the
// device's log-in handle and sends every command on its channel.
class FormPage : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    int setLoginHandle(int64_t loginHandle);

protected:
    explicit FormPage(QWidget *parent);

    // The group box titled `title` with its grid.
    void buildGroup(const QString &title, const QMargins &gridMargins = QMargins(10, 0, 60, 0));
    // The group's least width; it grows when its rows need more, and its
    // height follows its rows (wrapped captions included).
    void setGroupWidth(int width);
    // A combo box of `items` (translated as QWidget's) at the given width,
    // or wider where an item needs it.
    QComboBox *makeCombo(std::initializer_list<const char *> items, int width);
    // At most 31 characters; a password edit never shows its text.
    QLineEdit *makeEdit(int width, bool password = false);
    // Caption in column 0, control in 1, the unit (or a filler) in 2, a filler in 3.
    QLabel *addRow(int row, const QString &caption, QWidget *control, const QString &unit = QString());
    // The Save button under the group, and the page's layout.
    void finishPage();

    // A box with one OK button.
    void notify(const QString &text, const QString &title = QString());

    QGroupBox *m_groupBox = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    PushButton *m_saveButton = nullptr;
};

#endif
