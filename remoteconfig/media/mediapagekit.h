#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MEDIAPAGEKIT_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MEDIAPAGEKIT_H

// The pieces the media pages build with besides the shared page widgets.

#include "pagewidgets.h"

class QGridLayout;
class QLineEdit;

namespace mediapage {

// The OpenGL previews are repainted this often while they play.
constexpr int kPreviewRepaintMs = 40;

// A skinned button "mw_button" of the main window's skin, 75 x 23 (wider
// for a longer caption).
PushButton *skinButton(const QString &text, QWidget *parent);
// The form of the small media pages: a group box of at least that size with a
// green title holding a grid (margins 10, 0, 60, 0), then the button strip,
// an empty widget and 20 pixels, in the page's layout (margin 5).
QGridLayout *formPage(QWidget *page, const QString &title, const QSize &groupSize, QWidget *strip,
                      QGroupBox **group = nullptr);
// A strip of a fixed size: the buttons (each after a stretch of 5 when
// spaced), then a stretch of 16.
QWidget *buttonStrip(QWidget *page, const QSize &size, const QList<QWidget *> &buttons, bool spaced = false);
// A label and a control in a form row; an empty label fills columns 2 and 3
// unless `third` stands in column 2.
void formRow(QGridLayout *grid, int row, const QString &label, QWidget *control, QWidget *third = nullptr);
// A line edit of the numeric fields: initial "0", the given length and
// width, digits from 1 on ("[1-9][0-9]+$").
QLineEdit *numberEdit(QWidget *parent, int maxLength, int width);
// The whole text as a decimal number within [low, high].
bool inRange(const QString &text, int low, int high);

} // namespace mediapage

#endif
