#ifndef PAVOLEN_WIDGETS_TEXTROOM_H
#define PAVOLEN_WIDGETS_TEXTROOM_H

#include <QRect>

class QWidget;

// Forms placed by hand give each text a box of so many pixels, which a
// longer translation outgrows. These give a label, button or check box the
// width its text needs in its font where the form's box is narrower, and
// keep the edge the text is aligned to: a right-aligned caption keeps its
// right edge beside its field, a centred title its centre (moved right when
// that would take it past its parent's left edge), anything else its left
// edge. A box wide enough stays as the form gives it.
QRect textRoom(const QWidget *widget, const QRect &place);
void placeText(QWidget *widget, const QRect &place);

// The width `widget` needs to show its text whole.
int textWidth(const QWidget *widget);

#endif
