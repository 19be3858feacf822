/*
 * Walks a page's widget tree and reports, as one line of text each, the places where a text is
 * cut, a widget is squeezed or out of place, or two things are drawn over each other. Each shown
 * widget is first checked by its kind, which adds faults at once and notes the areas where it
 * draws text, lines or group titles. Those areas are compared only after the walk, since a clash
 * can involve widgets from different branches. The options decide which of the stricter rules
 * apply and whether scrolling is accepted. Sizes are read as they stand, so the page has to be
 * laid out before the call.
 */
#include "pagelayoutcheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>

namespace pagelayoutcheck {
namespace {

// Identifies a widget in a fault message by class, object name, text and current size; kinds
// without a text handled here get empty quotes.
QString describe(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (const auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    else if (const auto *combo = qobject_cast<const QComboBox *>(w))
        text = combo->currentText();
    return QStringLiteral("%1 %2 \"%3\" %4x%5")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
        .arg(w->width())
        .arg(w->height());
}

// Where a widget draws a text, in its own coordinates.
struct Ink
{
    // Not owned: the widgets have to outlive the run.
    const QWidget *widget;
    QRect rect;
};

// Good for a single run: the lists fill up during the walk and are not cleared.
class Checker
{
public:
    Checker(QWidget *root, const Options &options)
        : m_root(root)
        , m_options(options)
    {
    }

    QStringList run()
    {
        // The search is recursive but leaves out the root itself, which is added in front so that
        // its own kind and layout are checked too.
        QList<QWidget *> widgets = m_root->findChildren<QWidget *>();
        widgets.prepend(m_root);
        for (const QWidget *w : qAsConst(widgets)) {
            if (!shown(w))
                continue;
            bool showsText = false;
            if (const auto *label = qobject_cast<const QLabel *>(w))
                showsText = checkLabel(label);
            else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
                showsText = checkButton(button);
            else if (const auto *group = qobject_cast<const QGroupBox *>(w))
                checkGroup(group);
            else if (const auto *combo = qobject_cast<const QComboBox *>(w))
                showsText = checkCombo(combo);
            else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
                showsText = checkSpin(spin);
            else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
                showsText = checkEdit(edit);
            else if (const auto *header = qobject_cast<const QHeaderView *>(w))
                showsText = checkHeader(header);
            else if (const auto *bar = qobject_cast<const QScrollBar *>(w))
                checkScrollBar(bar);
            if (const auto *table = qobject_cast<const QTableView *>(w))
                checkTable(table);
            // A label with a text can be two pixels high as well; it is a text, not a line, so it
            // must not land in both lists.
            if (!showsText && isLine(w))
                m_lines.append({w, w->rect()});
            checkLayout(w);
            // The root has no place inside the page to check, and its parent, if it has one, is
            // not part of the page.
            if (w != m_root)
                checkPlace(w, showsText);
        }
        checkInks();
        // Equal messages arise easily, for instance when two rows of a table hold the same text
        // that is too wide for its column.
        m_faults.removeDuplicates();
        return m_faults;
    }

private:
    // Shown whenever the root is, and drawn in the root's window.
    bool shown(const QWidget *w) const
    {
        // isVisibleTo() also works while the root itself is hidden. Comparing windows leaves out
        // popups, such as a combo box's open list, that are descendants of the root but windows of
        // their own.
        return w == m_root || (w->window() == m_root->window() && w->isVisibleTo(m_root));
    }

    // mapTo() requires the root to be `w` or an ancestor of it, which holds for all widgets that
    // run() collects.
    QRect inRoot(const QWidget *w, const QRect &r) const { return QRect(w->mapTo(m_root, r.topLeft()), r.size()); }

    // `r` of `w` as far as the viewports above it show it where scroll
    // areas may scroll.
    QRect clipped(const QWidget *w, const QRect &r) const
    {
        QRect result = inRoot(w, r);
        // Climbs to the root and cuts the area down at each viewport on the way, so nested scroll
        // areas all count. A text scrolled out of view ends up as an empty rectangle, which
        // intersects nothing and so can't cause a fault.
        for (const QWidget *p = w; m_options.mayScroll && p != m_root; p = p->parentWidget()) {
            if (p != w && qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
                result &= inRoot(p, p->rect());
        }
        return result;
    }

    bool mayScroll(const QAbstractScrollArea *area, Qt::Orientation orientation) const
    {
        // Tables have their own rule whatever the general option says: never sideways, and
        // downwards only if they needn't show every row.
        if (qobject_cast<const QTableView *>(area))
            return orientation == Qt::Vertical && !m_options.tablesShowEveryRow;
        return m_options.mayScroll;
    }

    // Held by a scroll area where scroll areas may scroll, which shows it
    // by scrolling wherever it lies.
    bool scrolled(const QWidget *w) const
    {
        // With scrolling not allowed the loop doesn't start, and every widget counts as
        // unscrolled.
        for (; m_options.mayScroll && w && w != m_root; w = w->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea *>(w->parentWidget()))
                return true;
        }
        return false;
    }

    void need(const QWidget *w, const QString &what, int need, int room)
    {
        // An exact fit is fine: a need of 80 in a room of 80 gives no fault.
        if (need > room)
            m_faults << QStringLiteral("cut: \"%1\" needs %2, has %3: %4").arg(what).arg(need).arg(room).arg(describe(w));
    }

    // The check functions of widgets that can show a text tell whether
    // this one does.
    bool checkLabel(const QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty())
            return false;
        // The height of a wrapped text depends on the width it got, so its size hint's width says
        // nothing about whether it is cut.
        if (label->wordWrap())
            need(label, text + QStringLiteral(" (height)"), label->heightForWidth(label->width()), label->height());
        else
            need(label, text, label->sizeHint().width(), label->width());
        // The metrics below would measure the markup as if it were text. Returning false also
        // leaves the label out of the comparison of drawn areas.
        if (label->textFormat() == Qt::RichText)
            return false;
        const QFontMetrics fm = label->fontMetrics();
        const int margin = label->margin();
        // QLabel's margin comes on top of the contents margins and applies on each side: a margin
        // of 4 leaves 92 of 100 pixels.
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        QSize size = fm.size(0, text);
        if (label->wordWrap()) {
            size = fm.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), text).size();
        } else {
            need(label, text, size.width(), room.width());
            need(label, text + QStringLiteral(" (height)"), size.height(), room.height());
        }
        // Only the text's own area is noted, not the whole label, so the empty part of a wide
        // label may lie over something else. A right-aligned text of 60 pixels in a room of 200
        // starts 140 pixels in.
        m_inks.append({label, QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room)});
        return true;
    }

    bool checkButton(const QAbstractButton *button)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return false;
        const int advance = button->fontMetrics().horizontalAdvance(text);
        const bool check = qobject_cast<const QCheckBox *>(button);
        // The indicator takes part of the width, so the style is asked how much is left for the
        // text.
        if (check || qobject_cast<const QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const QStyle::SubElement contents = check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            need(button, text, advance, button->style()->subElementRect(contents, &option, button).width());
        } else {
            // Other buttons need eight pixels beyond the text for their edges: a text of 40 needs
            // a width of 48.
            need(button, text, advance + 8, button->width());
        }
        if (m_options.buttonsKeepTheirSizeHint && !qobject_cast<const QPushButton *>(button))
            need(button, text, button->sizeHint().width(), button->width());
        // Here the whole widget counts as drawn, not just its text, so touching any part of it is
        // a clash.
        m_inks.append({button, button->rect()});
        return true;
    }

    void checkGroup(const QGroupBox *group)
    {
        if (group->title().isEmpty())
            return;
        need(group, group->title(), group->fontMetrics().horizontalAdvance(group->title()) + 8, group->width());
        // What the group holds is drawn clear of its title (checkInks).
        QStyleOptionGroupBox option;
        // initStyleOption() is protected, so the fields that place the title are filled in by
        // hand.
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // The check box pushes the title along; without this flag the title's area would be
        // computed as if there were none.
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        // Titles go into a list of their own because the group is an ancestor of what it holds,
        // and checkInks() skips such pairs among the ordinary texts.
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The line below the title's baseline stays free for its descenders
        // only: a text may start there.
        m_titles.append({group, title.adjusted(0, 0, 0, -group->fontMetrics().descent())});
    }

    // A line drawn by a widget of its own: empty, one or two pixels thick.
    static bool isLine(const QWidget *w)
    {
        if (!w->findChildren<QWidget *>().isEmpty())
            return false;
        // The longer side must exceed two pixels, so 200 x 1 is a line and a 2 x 2 dot is not.
        return (w->height() <= 2 && w->width() > 2) || (w->width() <= 2 && w->height() > 2);
    }

    bool checkCombo(const QComboBox *combo)
    {
        if (m_options.listsKeepTheirSizeHint && combo->count() > 0)
            need(combo, combo->currentText(), combo->sizeHint().width(), combo->width());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        // Lists with this size policy may be narrower than their longest entry. Closed, they then
        // only have to fit the current entry, but the opened list has to fit them all.
        const bool narrowed = m_options.narrowListsOpenWide
            && combo->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon;
        // The open list is taken to be as wide as the box or the view's minimum width, whichever
        // is larger, less the frame on both sides: a box of 80 with a view minimum of 200 and a
        // frame of 1 leaves 198.
        const int popup = qMax(combo->width(), combo->view()->minimumWidth()) - 2 * combo->view()->frameWidth();
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            const int itemNeed = combo->fontMetrics().horizontalAdvance(item);
            if (!narrowed || i == combo->currentIndex())
                need(combo, item, itemNeed, room);
            if (narrowed)
                need(combo, item + QStringLiteral(" (open list)"), itemNeed, popup);
        }
        // An empty box is still a drawn control, so it takes part in the overlap checks as well.
        m_inks.append({combo, combo->rect()});
        return true;
    }

    bool checkSpin(const QAbstractSpinBox *spin)
    {
        need(spin, spin->text(), spin->minimumSizeHint().width(), spin->width());
        if (const QLineEdit *edit = spin->findChild<QLineEdit *>()) {
            // Measured against the inner edit field, because the step buttons take their share of
            // the spin box's width; four pixels of the field are kept free.
            need(spin, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()),
                 edit->contentsRect().width() - 4);
        }
        m_inks.append({spin, spin->rect()});
        return true;
    }

    bool checkEdit(const QLineEdit *edit)
    {
        // The edit field inside a spin box is already covered by checkSpin(). For other fields the
        // text isn't measured, only the place they take up.
        if (qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()))
            return false;
        m_inks.append({edit, edit->rect()});
        return true;
    }

    // Each heading between the margins, with the sort arrow beside the one
    // that shows it; under a horizontal header, each cell's text within its
    // column too.
    bool checkHeader(const QHeaderView *header)
    {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return false;
        const bool horizontal = header->orientation() == Qt::Horizontal;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The delegate's text margins, and the grid line that the cell gives up.
        const auto *table = qobject_cast<const QTableView *>(header->parentWidget());
        // A style with a focus margin of 2 gives 2 * 3 = 6, or 7 with the grid shown.
        const int cellMargin =
            2 * (header->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + (table && table->showGrid() ? 1 : 0);
        // The cells are drawn in the table's font, which can differ from the header's.
        const QFontMetrics cells = header->parentWidget() ? header->parentWidget()->fontMetrics() : header->fontMetrics();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString title = model->headerData(section, header->orientation()).toString();
            int titleNeed = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
            // Beside the rows the roles swap: all titles share the header's width, and the section
            // size is the row's height.
            if (!horizontal) {
                need(header, title, titleNeed, header->width());
                need(header, title + QStringLiteral(" (height)"), header->fontMetrics().height(),
                     header->sectionSize(section));
                continue;
            }
            // The arrow is reckoned as half the header's height with a margin on both sides: 12 +
            // 8 = 20 more pixels for a height of 24 and a margin of 4.
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                titleNeed += header->height() / 2 + 2 * margin;
            need(header, title, titleNeed, header->sectionSize(section));
            if (m_options.headingsKeepTheirSizeHint)
                need(header, title, header->sectionSizeHint(section), header->sectionSize(section));
            // Only the model's top-level rows are read, and hidden columns were skipped above.
            for (int row = 0; m_options.cellTextsWhole && row < model->rowCount(); ++row) {
                const QString cell = model->index(row, section).data().toString();
                if (!cell.isEmpty())
                    need(header, cell, cells.horizontalAdvance(cell) + cellMargin, header->sectionSize(section));
            }
        }
        return true;
    }

    // Every column, and unless the table may scroll down every row, ends
    // inside the table.
    void checkTable(const QTableView *table)
    {
        const QAbstractItemModel *model = table->model();
        if (!model)
            return;
        const QWidget *viewport = table->viewport();
        // Sideways scrolling is a fault for a table even where the options let scroll areas
        // scroll.
        if (shown(table->horizontalScrollBar()))
            m_faults << QStringLiteral("scrolls sideways: %1").arg(describe(table));
        for (int c = 0; c < model->columnCount(); ++c) {
            // Position plus width is the first pixel after the column, so a column at 200 that is
            // 100 wide just fits a viewport of 300.
            if (!table->isColumnHidden(c))
                need(table, QStringLiteral("column %1 end").arg(c),
                     table->columnViewportPosition(c) + table->columnWidth(c), viewport->width());
        }
        // Rows are numbered from 1 in the message, columns above from 0.
        if (m_options.tablesShowEveryRow) {
            for (int r = 0; r < model->rowCount(); ++r)
                need(table, QStringLiteral("row %1 bottom").arg(r + 1),
                     table->rowViewportPosition(r) + table->rowHeight(r), viewport->height());
        }
    }

    void checkScrollBar(const QScrollBar *bar)
    {
        const QAbstractScrollArea *area = nullptr;
        // The bar isn't necessarily a direct child of its scroll area, so the search climbs until
        // it meets one. A bar without any falls under the general option.
        for (const QWidget *p = bar->parentWidget(); p && !area; p = p->parentWidget())
            area = qobject_cast<const QAbstractScrollArea *>(p);
        const bool allowed = area ? mayScroll(area, bar->orientation()) : m_options.mayScroll;
        // What counts is the range: a bar that is shown but has nowhere to scroll is no fault.
        if (bar->maximum() > bar->minimum() && !allowed)
            m_faults << QStringLiteral("%1 scroll bar scrolls %2: %3")
                            .arg(bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical")
                            .arg(bar->maximum() - bar->minimum())
                            .arg(area ? describe(area) : describe(bar));
    }

    void checkLayout(const QWidget *w)
    {
        const QLayout *layout = w->layout();
        if (layout && m_options.layoutsGetTheirMinimum) {
            // The total includes the layout's margins. Below this size the layout can no longer
            // give its items their minimum sizes.
            const QSize min = layout->totalMinimumSize();
            if (min.width() > w->width() || min.height() > w->height())
                m_faults << QStringLiteral("squeezed: needs %1x%2: %3").arg(min.width()).arg(min.height()).arg(describe(w));
        }
    }

    // Inside the root unless a scroll area that may scroll holds it, inside
    // its parent and clear of its shown neighbours. The viewport's children
    // and the parts of a scroll area are the area's business.
    void checkPlace(const QWidget *w, bool showsText)
    {
        // Without the option for all widgets, only those that show a text are placed, since plain
        // containers may then reach out unnoticed.
        if (w->isWindow() || !(m_options.widgetsInsideParents || showsText))
            return;
        const QRect box = inRoot(w, w->rect());
        if (!scrolled(w) && !m_root->rect().contains(box))
            m_faults << QStringLiteral("reaches past the page at %1,%2: %3").arg(box.x()).arg(box.y()).arg(describe(w));
        const QWidget *parent = w->parentWidget();
        // The parent exists because the root is never passed in; its own parent may be null, and
        // the cast then gives null too.
        const bool inViewport = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        // geometry() is already in the parent's coordinates, so it compares with the parent's
        // rect() without mapping.
        if (m_options.widgetsInsideParents && !inViewport && !parent->rect().contains(w->geometry()))
            m_faults << QStringLiteral("reaches past its parent %1: %2").arg(describe(parent), describe(w));
        if (!m_options.neighboursApart || inViewport || qobject_cast<const QAbstractScrollArea *>(parent))
            return;
        const QObjectList siblings = parent->children();
        // Starting behind the widget itself reports each pair of neighbours once. The child list
        // also holds layouts and other objects that aren't widgets, hence the cast.
        for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            const auto *other = qobject_cast<const QWidget *>(siblings.at(i));
            if (other && !other->isWindow() && shown(other) && other->geometry().intersects(w->geometry()))
                m_faults << QStringLiteral("overlap: %1 and %2").arg(describe(w), describe(other));
        }
    }

    // No text is drawn over another text or control elsewhere in the root.
    void checkInks()
    {
        QList<Ink> inks;
        // The areas were noted in each widget's own coordinates; only in the root's can they be
        // compared.
        for (const Ink &ink : qAsConst(m_inks))
            inks.append({ink.widget, clipped(ink.widget, ink.rect)});
        for (int i = 0; i < inks.size(); ++i) {
            for (int j = i + 1; j < inks.size(); ++j) {
                const Ink &a = inks.at(i);
                const Ink &b = inks.at(j);
                // A control may draw over its own parts, such as a spin box and the field inside
                // it.
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                if (a.rect.intersects(b.rect))
                    m_faults << QStringLiteral("drawn over: %1 and %2").arg(describe(a.widget), describe(b.widget));
            }
        }
        // Nor over the title of a group that holds it.
        for (const Ink &title : qAsConst(m_titles)) {
            const QRect titleRect = clipped(title.widget, title.rect);
            for (const Ink &ink : qAsConst(inks)) {
                if (title.widget->isAncestorOf(ink.widget) && titleRect.intersects(ink.rect))
                    m_faults << QStringLiteral("over the title of %1 (%2,%3 %4x%5): %6 at %7,%8")
                                    .arg(describe(title.widget))
                                    .arg(titleRect.x()).arg(titleRect.y()).arg(titleRect.width()).arg(titleRect.height())
                                    .arg(describe(ink.widget))
                                    .arg(ink.rect.x()).arg(ink.rect.y());
            }
        }
        // Nor does a line cross one (lines may cross each other).
        for (const Ink &line : qAsConst(m_lines)) {
            const QRect across = clipped(line.widget, line.rect);
            for (const Ink &ink : qAsConst(inks)) {
                // A line inside a control belongs to it and doesn't cross it.
                if (!ink.widget->isAncestorOf(line.widget) && across.intersects(ink.rect))
                    m_faults << QStringLiteral("crossed by a line: %1 by %2").arg(describe(ink.widget), describe(line.widget));
            }
        }
    }

    QWidget *const m_root;
    // A copy, so the caller's options needn't outlive the call.
    const Options m_options;
    QStringList m_faults;
    QList<Ink> m_inks;
    QList<Ink> m_lines;
    QList<Ink> m_titles;
};

} // namespace

// An empty list means that no check failed. The root must not be null, and each call starts with a
// fresh Checker, so results don't carry over from one page to the next.
QStringList faults(QWidget *root, const Options &options)
{
    return Checker(root, options).run();
}

} // namespace pagelayoutcheck
