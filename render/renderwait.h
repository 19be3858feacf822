#ifndef PAVOLEN_RENDER_RENDERWAIT_H
#define PAVOLEN_RENDER_RENDERWAIT_H

class QLabel;
class QMovie;
class QWidget;

// The renderers' wait spinner: a hidden 40 x 40 label in a layout on the
// owner, showing the skin's "wait.gif" at 32 x 32. GUI thread only.
class WaitSpinner
{
public:
    explicit WaitSpinner(QWidget *owner);
    void start(); // starts the movie and shows the label
    void stop();  // stops the movie and hides the label
    bool isHidden() const;

private:
    QLabel *m_waitLabel;
    QMovie *m_waitMovie;
};

#endif // PAVOLEN_RENDER_RENDERWAIT_H
