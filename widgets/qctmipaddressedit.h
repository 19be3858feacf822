#ifndef PAVOLEN_WIDGETS_QCTMIPADDRESSEDIT_H
#define PAVOLEN_WIDGETS_QCTMIPADDRESSEDIT_H

#include <QWidget>

#include <memory>

class QTextLayout;

// Line-edit-like editor for one IPv4 address, painted as four fields of up
// to three digits separated by dots. It keeps its own caret (field * 4 +
// offset), a per-field selection, Copy/Paste and two signals.
class QCtmIPAddressEdit : public QWidget
{
    Q_OBJECT
public:
    explicit QCtmIPAddressEdit(QWidget *parent = nullptr);
    ~QCtmIPAddressEdit() override;

    // The four fields joined by '.', an empty field reading "0".
    QString text() const;
    // Accepted only as four parts of 1-3 digits, each at most 255.
    void setText(const QString &text);
    // Every field holds a number from 0 to 255 (typing may leave a larger
    // one in sight, marked as wrong; text() then reads it as typed).
    bool hasAcceptableInput() const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // Caret position: field * 4 + offset in the field.
    int cursorPosition() const;
    // The text of the selected range, empty without one.
    QString selectedText() const;
    bool hasSelectedRange() const;
    QString fieldText(int field) const;
    // Area of a field (0..3) inside the widget.
    QRect fieldRect(int field) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void copy();
    void paste();

signals:
    void editChanged();
    void editFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void init();
    void onCustomContextMenuRequested(const QPoint &pos);

private:
    struct Private;
    std::unique_ptr<Private> d;

    bool setFieldText(int field, const QString &text);
    void layoutField(QTextLayout &layout);
    QRect contentsRectForFields() const;
    QRect fieldTextRect(int field) const;
    int positionAt(int x) const;
    bool hasSelection() const;
    void clearSelection();
    void setRange(int field, int from, int to);
    void deleteSelection();
};

#endif
