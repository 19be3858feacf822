#ifndef PAVOLEN_REMOTECONFIG_ALARM_EDITTIMESLOTWIDGET_H
#define PAVOLEN_REMOTECONFIG_ALARM_EDITTIMESLOTWIDGET_H

#include "dropshadowwidget.h"

class AL_ItemWidgetFactory;
class QLabel;
class QPushButton;
class QTimeEdit;

// "Time Slot": edits the slot of one time-slot cell of a smart item. OK
// writes a checked slot into the cell (start before end, no instant shared
// with another slot of the same output); "Close time slot" empties it.
class EditTimeSlotWidget : public DropShadowWidget
{
    Q_OBJECT
public:
    EditTimeSlotWidget(QWidget *cell, AL_ItemWidgetFactory *item);

    QTimeEdit *startEdit = nullptr;
    QTimeEdit *endEdit = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onbtnOkClicked();
    void onbtnCloseSlotClicked();
    void onbtnCloseclicked();

private:
    void createControls();
    void initControls();
    void layoutControls();
    void loadCell();
    void warn(const QString &text);
    // Whether start..end shares an instant with another slot of the cell's column.
    bool overlapsOtherSlot(const QTime &start, const QTime &end) const;

    QLabel *dialogTitleLabel = nullptr;
    QLabel *separatorLabel = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *closeSlotButton = nullptr;
    QPushButton *closeButton = nullptr;
    QWidget *cell = nullptr;
    AL_ItemWidgetFactory *item = nullptr;
};

#endif
