#ifndef PAVOLEN_MAINWINDOW_LOCKSCREENWIDGET_H
#define PAVOLEN_MAINWINDOW_LOCKSCREENWIDGET_H

#include "dropshadowwidget.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// Locks the client while the operator is away: run modally over the main
// window, it ends only when the password of the current log-in is typed
// and OK is pressed. Keys do nothing; a wrong password shakes the field,
// and after repeated failures OK stays disabled for a growing delay.
class LockScreenWidget : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit LockScreenWidget(QWidget *parent = nullptr);
    ~LockScreenWidget() override;

    // Failures answered at once; each further failure doubles the wait,
    // starting at one unit and capped at kMaxDelayUnits.
    static constexpr int kFreeAttempts = 3;
    static constexpr int kMaxDelayUnits = 60;
    // The wait after `failures` consecutive failures, in units.
    static int delayUnitsAfter(int failures);
    // Length of one unit in ms (1000; tests shorten it).
    static void setDelayUnitMs(int ms);

    QLineEdit *passwordEdit() const { return m_password; }
    QPushButton *okButton() const { return m_btnOk; }
    QLabel *hintLabel() const { return m_lblHint; }
    int failures() const { return m_failures; }

private slots:
    void onOKBtnClicked();
    void onbtnCloseclicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void shakePassword();
    void onDelayTick();

    QLabel *m_title = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_lblHint = nullptr;
    QTimer *m_delayTimer = nullptr;
    int m_failures = 0;
    int m_remainingUnits = 0;
};

#endif
