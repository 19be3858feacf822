/*
 * Declares the about box, whose labels are set up once in the constructor; the accessors hand out
 * widgets that the box keeps owning.
 */
#ifndef PAVOLEN_MAINWINDOW_ABOUTWIDGET_H
#define PAVOLEN_MAINWINDOW_ABOUTWIDGET_H

#include "dropshadowwidget.h"

class QLabel;
class QPushButton;

// The about box: application title, version and build date and time.
class AboutWidget : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit AboutWidget(QWidget *parent = nullptr);
    ~AboutWidget() override;

    QLabel *titleText() const { return m_labText; }
    QLabel *versionValue() const { return m_labVersionVal; }
    QLabel *buildTimeValue() const { return m_labBuildTimeVal; }
    QPushButton *closeButton() const { return m_btnClose; }

private slots:
    // Connected to the close button's clicked signal in the constructor.
    void onbtnCloseclicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // These widgets belong to Qt's parent tree, so the destructor frees none of them itself.
    QLabel *m_labIcon = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_labText = nullptr;
    QLabel *m_lblTextTitle = nullptr;
    QLabel *m_labVersionVal = nullptr;
    QLabel *m_labBuildTimeVal = nullptr;
};

#endif
