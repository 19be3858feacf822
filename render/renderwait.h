#ifndef PAVOLEN_RENDER_RENDERWAIT_H
#define PAVOLEN_RENDER_RENDERWAIT_H

class QLabel;
class QMovie;
class QString;
class QWidget;

// The renderers' wait spinner: a hidden 40 x 40 label in a layout on the
// owner, showing "wait.gif" of a skin folder at 32 x 32 (the main window's
// unless told otherwise). GUI thread only.
class WaitSpinner
{
public:
    explicit WaitSpinner(QWidget *owner);
    // Takes "wait.gif" from /Skin/Default/<folder>/ instead.
    void setSkinFolder(const QString &folder);
    void start(); // starts the movie and shows the label
    void stop();  // stops the movie and hides the label
    bool isHidden() const;

private:
    QLabel *m_waitLabel;
    QMovie *m_waitMovie;
};

#endif // PAVOLEN_RENDER_RENDERWAIT_H
