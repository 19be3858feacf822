#ifndef PAVOLEN_PTZ_PTZTABSUPPORT_H
#define PAVOLEN_PTZ_PTZTABSUPPORT_H

// What the PTZ panel's tabs and dialogs share: the device they command
// (forgotten once the registry no longer holds it), sending a command text
// to it, the preset rows, the message boxes and the dialogs' title strip.

#include "ptzreplies.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

class QListView;
class QPushButton;
class QStandardItemModel;
class QWidget;
struct DRV_DEV_INFO;

// The device a tab or dialog commands. A device the registry removed (a
// deleted device, or one re-created under a new address) reads as null from
// then on and is never commanded again.
class PtzDeviceRef
{
public:
    void set(DRV_DEV_INFO *device) { m_device = device; }
    DRV_DEV_INFO *get();

private:
    DRV_DEV_INFO *m_device = nullptr;
};

namespace PtzTabs {

// Sends one command text through the SDK core's PTZ object: its result (0
// handed over), -1 without a device or PTZ object. A failure is logged.
int send(DRV_DEV_INFO *device, const QByteArray &text);

// Whether the preset tab lists a preset name: names holding 's' or 'o', or
// a '#' anywhere but first, are not listed (case-sensitive).
bool isListedPreset(const QByteArray &name);
// The name a preset record holds (at most 63 bytes).
QByteArray presetName(const PTZPRESET &preset);
// One row "<label>:<name>" per listed preset, in list order.
void fillPresetRows(QStandardItemModel *model, const VEC_PTZPRESET &list, const QString &label);
// The preset name of a row text: the part after the last colon, without a
// watch mark "(...)"; empty when there is no colon or it comes first.
QString presetNameOfRow(const QString &rowText);
// Rows to show for a count a device reported: 0..kMaxRows.
int boundedCount(int count);
constexpr int kMaxRows = 256;

// The texts shown for a failed send.
QString failureText(int result);

// A notice "Hint" box with the text (not modal).
void showHint(QWidget *owner, const QString &text);
// A modal "Hint" box over `parent`.
void showModalHint(QWidget *parent, const QString &text);
// A modal Yes/No question; true for Yes.
bool askYesNo(const QString &title, const QString &text);

// A tab page's form: a row of skinned 20x20 buttons after an expanding
// spacer, the list view "m_listView" below, the pages' grey background.
// Tool tips are translated in the page's class context.
struct PageButton
{
    QPushButton **button;
    const char *name;
    const char *image; // "<image>.png", hover and pressed "<image>A.png"
    const char *tip;
};
QListView *buildListPage(QWidget *page, int spacing, int rowSpacing, int spacerWidth,
                         std::initializer_list<PageButton> buttons);
void setPageBackground(QWidget *page);

// The dialogs' title strip: "drop_title.png" of the main-window skin
// stretched over the width, 27 pixels high.
void paintTitleStrip(QWidget *dialog);

} // namespace PtzTabs

#endif // PAVOLEN_PTZ_PTZTABSUPPORT_H
