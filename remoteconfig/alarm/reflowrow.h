#ifndef PAVOLEN_REMOTECONFIG_ALARM_REFLOWROW_H
#define PAVOLEN_REMOTECONFIG_ALARM_REFLOWROW_H

#include <QWidget>

class QBoxLayout;
class QLayout;

// Two blocks side by side while the row is wide enough for both, the second
// under the first when it is not: a narrow page shows every part of both
// instead of scrolling sideways. Only the wider block bounds the row's width.
class ReflowRow : public QWidget
{
    Q_OBJECT
public:
    // `gap` is a stretch between the blocks while they stand side by side.
    ReflowRow(QLayout *first, int firstStretch, int gap, QLayout *second, int secondStretch, QWidget *parent);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int sideBySideWidth() const;

    QBoxLayout *m_box;
    QLayout *m_first;
    QLayout *m_second;
};

#endif
