// Searches a shown page, window or dialog for what its user could not read
// or reach: texts cut off or squeezed (labels, buttons, check boxes, group
// titles, every entry of a list, spin and time boxes, table headings and
// cells), layouts given less than their minimum, widgets that overlap or
// reach past their parent or the page, and scroll bars where the page should
// show everything at once. The page tests of the configuration dialog and
// of the NVR configuration window share it; where they allow more, an
// option says so.
#pragma once

#include <QStringList>

class QWidget;

namespace pagelayoutcheck {

struct Options
{
    // Scroll areas may scroll to show their content: their scroll bars are
    // no fault, and what they hold may lie past the root.
    bool mayScroll = false;
    // Tables show every row without scrolling down (no table may scroll
    // sideways).
    bool tablesShowEveryRow = true;
    // A list kept narrower on purpose (adjusted to its minimum contents
    // length) needs to show only its current entry whole, as long as it
    // opens wide enough for every entry; any other list shows every entry
    // whole in the box.
    bool narrowListsOpenWide = false;
    // Lists are as wide as their size hint, which keeps a few pixels beyond
    // the widest entry; otherwise each entry only has to fit the text field.
    bool listsKeepTheirSizeHint = true;
    // Check boxes, radio and tool buttons are as wide as their size hint;
    // otherwise their texts only have to fit where the style draws them.
    bool buttonsKeepTheirSizeHint = true;
    // Headings are as wide as their size hint, which leaves room for a sort
    // arrow beside a bold title on every section where the header sorts;
    // otherwise a title needs its margins, and the heading that shows the
    // sort arrow room for it too.
    bool headingsKeepTheirSizeHint = true;
    // Every cell's text fits its column.
    bool cellTextsWhole = true;
    // Every layout gets at least its minimum size.
    bool layoutsGetTheirMinimum = true;
    // Every widget stays inside its parent and the root; otherwise only the
    // widgets that show a text stay inside the root (for windows placed by
    // hand, whose lines and frames reach past their parents).
    bool widgetsInsideParents = true;
    // Neighbours in one parent never overlap.
    bool neighboursApart = true;
};

// Every fault of `root` and the shown widgets in its window below it, one
// line each, empty when there is none.
QStringList faults(QWidget *root, const Options &options = Options());

} // namespace pagelayoutcheck
