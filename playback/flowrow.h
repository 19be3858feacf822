#ifndef PAVOLEN_PLAYBACK_FLOWROW_H
#define PAVOLEN_PLAYBACK_FLOWROW_H

#include <QLayout>
#include <QList>

// A row of items, each at its size hint and left-aligned, that goes on in a
// further line when the width holds no more: no item is ever squeezed, so
// no text in it is cut. Items may be widgets or layouts (a box with its
// label stays together).
class FlowRow : public QLayout
{
public:
    explicit FlowRow(int horizontalSpacing = 12, int verticalSpacing = 2);
    ~FlowRow() override;

    // Takes the layout over as one item.
    void addRowLayout(QLayout *layout);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only measures unless `apply`); the
    // height used.
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
};

#endif // PAVOLEN_PLAYBACK_FLOWROW_H
