#ifndef PAVOLEN_REMOTECONFIG_ALARM_MYLABEL_H
#define PAVOLEN_REMOTECONFIG_ALARM_MYLABEL_H

#include <QLabel>

// A label that reports a mouse release as a click (the texts of a time-slot
// cell open the slot editor).
class MyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MyLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif
