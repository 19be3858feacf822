#ifndef PAVOLEN_WIDGETS_TITLESTRIP_H
#define PAVOLEN_WIDGETS_TITLESTRIP_H

class QWidget;

// Draws the skin's title strip (drop_title.png) over the top 27 pixels of a
// dialog; a missing picture leaves the background colour.
void paintTitleStrip(QWidget *dialog);

#endif
