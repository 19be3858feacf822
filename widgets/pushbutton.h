#ifndef PAVOLEN_WIDGETS_PUSHBUTTON_H
#define PAVOLEN_WIDGETS_PUSHBUTTON_H

#include <QPushButton>
#include <QString>

// Push button painted from skin images: <name>.png normally and <name>A.png
// while hovered or pressed, with its caption centred over the image.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };

    explicit PushButton(QWidget *parent = nullptr);
    ~PushButton() override;

    // name is a full path without extension; the button takes the size of
    // the normal image (0 x 0 when it cannot be loaded).
    void setImage(const QString &name);
    void setText(const QString &text);

    int state() const { return m_state; }
    QString imageName() const { return m_imageName; }
    // The file painted in the current state.
    QString currentImageFile() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_state = Normal;
    QString m_imageName;
    QString m_caption;
    bool m_pressed = false;
};

#endif
