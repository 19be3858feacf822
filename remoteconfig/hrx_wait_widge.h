#ifndef PAVOLEN_REMOTECONFIG_HRX_WAIT_WIDGE_H
#define PAVOLEN_REMOTECONFIG_HRX_WAIT_WIDGE_H

#include "remotecfg_widget.h"

class QLabel;

// The page the configuration dialog shows while it waits for the device:
// one line of text at the top of the page area.
class HRX_Wait_Widge : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit HRX_Wait_Widge(QWidget *parent);
    ~HRX_Wait_Widge() override;

    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_label = nullptr;
};

#endif
