#ifndef PAVOLEN_DEVICES_CCOUNTDOWNDLG_H
#define PAVOLEN_DEVICES_CCOUNTDOWNDLG_H

#include "dropshadowwidget.h"

class QLabel;
class QPushButton;
class QTimer;

// The modal ten-second count-down shown while the main window searches the
// LAN: accepted when it runs out, rejected when the user closes it.
class CCountDownDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit CCountDownDlg(QWidget *parent = nullptr);

    int remaining() const { return m_remaining; }
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_btnClose = nullptr;

public slots:
    void OnTimeCountTimer();
    void onbtnCloseclicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_remaining = 10;
    QTimer *m_timer = nullptr;
};

#endif
