#ifndef PAVOLEN_WIDGETS_QNVRWEBMESSAGEBOX_H
#define PAVOLEN_WIDGETS_QNVRWEBMESSAGEBOX_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;

// The program-wide message box: a one-line text with OK and an optional
// Cancel (a question may name them otherwise, such as Yes and No), sized to
// its text and centred on the screen. It grows to show a
// title longer than its text, and a text of several lines, whole. Pages own one each
// and reuse it: show() for notices, exec() for questions (1 after OK, 0
// after Cancel or a close by the window system).
class QNvrWebMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit QNvrWebMessageBox(QWidget *parent = nullptr);
    ~QNvrWebMessageBox() override;

    void setTitle(const QString &title);
    void setCancelVisible(bool visible);
    // The captions of OK and Cancel until the box is next closed, when they
    // are OK and Cancel again. Call before setText.
    void setButtonTexts(const QString &accept, const QString &reject);
    void setText(const QString &text);

    QString text() const;
    bool isCancelVisible() const { return m_cancelVisible; }

    int exec() override;
    void setVisible(bool visible) override;

    // Test seam. While a responder is set no box is ever shown: exec()
    // returns the responder's answer for the box's text at once, and show()
    // only records the text as a notice. Every page goes through this, so
    // tests never wait on a modal box.
    using Responder = std::function<int(const QString &text)>;
    static void setTestResponder(Responder responder);
    static void clearTestResponder();
    static bool hasTestResponder();
    static QStringList testNotices();
    static QStringList testQuestions();
    // The captions of the buttons the last question offered.
    static QStringList testQuestionButtons();
    static void clearTestRecords();

protected:
    void closeEvent(QCloseEvent *event) override;

public:
    // The width the window frame needs to show `title` whole, centred
    // between its icon and its buttons, at the box's font.
    int titleRoom(const QString &title) const;

private slots:
    void onbtnOkClicked();
    void onbtnCancleClicked();

private:
    void layoutFor(const QString &text);

    QLabel *m_labelText = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnClose = nullptr;
    bool m_cancelVisible = false;
    QString m_acceptText;
    QString m_rejectText;
    QString m_title; // as given to setTitle; the form's own title is not measured
};

#endif
