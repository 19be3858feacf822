#ifndef PAVOLEN_WIDGETS_QSYSCONFIGLABEL_H
#define PAVOLEN_WIDGETS_QSYSCONFIGLABEL_H

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

// One entry of a settings navigation column: a caption framed by four
// one-pixel lines, with a numeric id. When the mouse enters it, it posts a
// PavolenEvent to its receiver (1012 for group headers, 1013 for page
// items) carrying its id; the receiver switches the page and recolours the
// entries.
class QSysConfigLabel : public QWidget
{
    Q_OBJECT
public:
    QSysConfigLabel(int id, const QString &text, const QString &image, const QString &selectedImage,
                    QWidget *parent = nullptr);
    ~QSysConfigLabel() override;

    void setLabelGeometry(int x, int y, int w, int h);
    void setBorders(int left, int top, int right, int bottom);
    void setSelectedBorders(int left, int top, int right, int bottom);
    void setTextColor(const QColor &colour);
    void setText(const QString &text);
    QString text() const { return m_text; }
    void setId(int id) { m_id = id; }
    int id() const { return m_id; }

    // The event type entering a label of this id posts, 0 for none.
    static int eventTypeFor(int id);

    QLabel *caption() const { return m_LabelText; }
    QLabel *leftLine() const { return m_LabelTextLeft; }
    QLabel *topLine() const { return m_LabelTextTop; }
    QLabel *rightLine() const { return m_LabelTextRight; }
    QLabel *bottomLine() const { return m_LabelTextDown; }

protected:
    void enterEvent(QEvent *event) override;

private:
    void setLineColours(int left, int top, int right, int bottom, const QColor &off);
    void setCaptionLook(const QColor &colour, int pointSize);

    QLabel *m_LabelText = nullptr;
    QLabel *m_LabelTextLeft = nullptr;
    QLabel *m_LabelTextTop = nullptr;
    QLabel *m_LabelTextRight = nullptr;
    QLabel *m_LabelTextDown = nullptr;
    QWidget *m_receiver = nullptr;
    int m_id = 0;
    QString m_text;
    QString m_image;
    QString m_selectedImage;
};

// Paints a widget's auto-filled background in one colour (all groups).
void fillBackground(QWidget *widget, const QColor &colour);

#endif
