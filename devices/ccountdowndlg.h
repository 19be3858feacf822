#ifndef PAVOLEN_DEVICES_CCOUNTDOWNDLG_H
#define PAVOLEN_DEVICES_CCOUNTDOWNDLG_H

#include <QDialog>

class QLabel;
class QTimer;

// The modal ten-second count-down shown while a LAN search runs: exec()
// returns 1 when it runs out, 0 when the user closes it early.
class CCountDownDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CCountDownDlg(QWidget *parent = nullptr, int seconds = 10);
    int remaining() const { return m_remaining; }

private:
    void tick();

    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
    int m_remaining = 0;
};

#endif
