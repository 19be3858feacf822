#ifndef PAVOLEN_WIDGETS_FLOWROW_H
#define PAVOLEN_WIDGETS_FLOWROW_H

#include <QLayout>
#include <QVector>

// Items side by side, left-aligned, going on in a further line when the
// width holds no more: an item is never given less than its minimum width,
// so no text in it is cut. Items may be widgets or layouts (a box with its
// label stays together).
//
// Within a line each item is as wide as its size hint; the room left over
// goes to the items with a stretch, shared by their stretch as a box layout
// shares it (none below its minimum, none past its maximum). A stretch added
// between two items keeps them apart while they share a line and is dropped
// where a line breaks; an item alone in its line with a stretch gets the
// whole width.
//
// Only the widest item bounds the row's minimum width. The row is as tall as
// its lines stand at the width it was last given; when a new width changes
// the lines, it asks its parent for a new layout.
class FlowRow : public QLayout
{
public:
    explicit FlowRow(int horizontalSpacing = 12, int verticalSpacing = 2);
    ~FlowRow() override;

    // Takes the layout over as one item.
    void addRowLayout(QLayout *layout, int stretch = 0);
    void addRowWidget(QWidget *widget, int stretch = 0);
    // Room between the neighbouring items while they share a line.
    void addStretch(int stretch);
    // The number of lines at the width the row was last given (one before
    // it was given any).
    int lineCount() const;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    struct Entry
    {
        QLayoutItem *item;
        int stretch;
    };
    struct Line
    {
        int first;        // index of the first entry
        int last;         // index of the last entry
        int minimumHeight;
        int hintHeight;
    };

    int spacingFor(Qt::Orientation orientation) const;
    int oneLineWidth() const;
    // The lines stacked, each at the given height.
    int linesHeight(int Line::*height) const;
    QVector<Line> breakLines(int width) const;
    // Lines at the width last given, or all in one before.
    const QVector<Line> &currentLines() const;
    void placeLine(const Line &line, int x, int y, int width, int height);

    QVector<Entry> m_entries;
    int m_horizontalSpacing;
    int m_verticalSpacing;
    int m_width = -1;   // last width given, -1 before any
    mutable QVector<Line> m_lines;
    mutable bool m_linesValid = false;
};

#endif // PAVOLEN_WIDGETS_FLOWROW_H
