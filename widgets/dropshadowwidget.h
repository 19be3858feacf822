#ifndef PAVOLEN_WIDGETS_DROPSHADOWWIDGET_H
#define PAVOLEN_WIDGETS_DROPSHADOWWIDGET_H

#include <QDialog>
#include <QPoint>

// Frameless dialog with a light grey background that the user moves by
// dragging anywhere on it with the left button. Most of the program's small
// dialogs derive from it and paint their own title strip on top.
class DropShadowWidget : public QDialog
{
    Q_OBJECT
public:
    explicit DropShadowWidget(QWidget *parent = nullptr);
    ~DropShadowWidget() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_dragOffset;
    bool m_dragging = false;
};

#endif
