#ifndef PAVOLEN_RENDER_RENDERWAIT_H
#define PAVOLEN_RENDER_RENDERWAIT_H

class QLabel;
class QMovie;
class QWidget;

// The renderers' wait spinner: a hidden 40 x 40 label in a layout on
// `owner`, showing the skin's "wait.gif" at 32 x 32.
void createWaitSpinner(QWidget *owner, QLabel **label, QMovie **movie);

#endif // PAVOLEN_RENDER_RENDERWAIT_H
