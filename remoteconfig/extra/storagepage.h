#ifndef PAVOLEN_REMOTECONFIG_EXTRA_STORAGEPAGE_H
#define PAVOLEN_REMOTECONFIG_EXTRA_STORAGEPAGE_H

#include "remotecfg_widget.h"

#include <QStringList>

class PushButton;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

// What the pages of a camera's record configuration share: they ask for
// answers 700 and 800, show a green-titled group of label rows with a Save
// button under it, and save by writing their element into the store and
// sending the whole record configuration document.
class StoragePage : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setLoginHandle(int64_t loginHandle);

    // The result box of a record configuration save, in the page's words.
    static void showResult(RemoteCfg_Widget *page, int64_t result);

protected:
    explicit StoragePage(QWidget *parent);

    // The group box titled `title` with its grid (margins 10, 0, 60, 0).
    void buildGroup(const QString &title);
    // A combo box of `items` (translated as QWidget's) at the given width.
    QComboBox *makeCombo(std::initializer_list<const char *> items, int width);
    QLineEdit *makeEdit(int width);
    // Caption in column 0, control in 1, the unit (or a filler) in 2, a filler in 3.
    QLabel *addRow(int row, const QString &caption, QWidget *control, const QString &unit = QString());
    // The Save button in its holder under the group, and the page's layout.
    void finishPage();

    // A notice box with an empty title (the pages' own check messages).
    void notify(const QString &text);
    // Whether the store holds this device's record configuration; refuses
    // the save with a notice when it does not, so a save never sends
    // another device's or empty values.
    bool recordConfigRead();
    void save();

    QGroupBox *m_groupBox = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    PushButton *m_saveButton = nullptr;
};

// Sets every widget's enabled state.
void setAllEnabled(const QList<QWidget *> &widgets, bool enabled);

#endif
