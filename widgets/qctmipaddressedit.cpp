/*
 * Implements an IPv4 entry as one widget that draws and edits four number fields itself. The field
 * texts live in four text layouts, and a single caret number encodes both field and offset.
 * Typing, deleting and pasting go through setFieldText(), which refuses non-digits, lays the text
 * out again and emits editChanged(). Mouse and keyboard selection go through setRange(), which
 * keeps a range in at most one field. Painting and hit testing share the same rectangle helpers,
 * so a click lands on the digit that is drawn there.
 */
#include "qctmipaddressedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <array>
#include <cstdlib>

namespace {

constexpr int FieldCount = 4;
constexpr int FieldMaxLength = 3;
constexpr int LastPosition = 16;

// A caret position is field * 4 + offset: four places per field, before each of three digits and
// after the last. Position 6 is field 1, offset 2. The bound keeps a position past the end in the
// last field.
int fieldOf(int position)
{
    return qBound(0, position / 4, FieldCount - 1);
}

int offsetOf(int position)
{
    return position % 4;
}

// What a field holds: empty or one to three decimal digits. Only plain
// digits count, so signs, blanks or letters are refused.
bool isFieldEntry(const QString &text)
{
    if (text.size() > FieldMaxLength)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A field's number: an entry worth 0..255.
bool isValidFieldText(const QString &text)
{
    // The entry check comes first and limits the text to three digits, so toInt() cannot overflow.
    // An empty text converts to 0 and therefore passes.
    return isFieldEntry(text) && text.toInt() <= 255;
}

} // namespace

// The editing state. The layouts are the only store of the field texts, so there is no second copy
// to keep in step.
struct QCtmIPAddressEdit::Private
{
    int verticalMargin = 1;
    bool frame = true;
    bool readOnly = false;
    // Encoded as field * 4 + offset. It can lie behind the end of its field's text, for instance
    // after setText() with shorter numbers, so users of the offset limit it to the text size.
    int caret = 0;
    // Difference between the laid-out line's ascent and the widget font's, used to place the
    // caret. One value serves all fields because init() gives them the same font.
    int baselineOffset = 0;
    // Where a mouse drag began; the drag selects only inside this field.
    int anchorField = 0;
    int anchorPosition = 0;
    bool dragging = false;
    std::array<QTextLayout, FieldCount> layouts;
    QTimer blinkTimer;
    bool caretVisible = false;
    // At most one field has a range, and it has just one: setRange() clears all of them before
    // adding its own.
    std::array<QVector<QTextLayout::FormatRange>, FieldCount> selections;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
};

QCtmIPAddressEdit::QCtmIPAddressEdit(QWidget *parent)
    : QWidget(parent)
    , d(new Private)
{
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    // One flash period is on plus off, hence half of it per toggle. A flash time of 0 means no
    // blinking, which focusInEvent() checks before it starts the timer.
    d->blinkTimer.setInterval(QApplication::cursorFlashTime() / 2);
    connect(&d->blinkTimer, &QTimer::timeout, this, [this] {
        d->caretVisible = !d->caretVisible;
        update();
    });
    connect(this, &QWidget::customContextMenuRequested, this, &QCtmIPAddressEdit::onCustomContextMenuRequested);

    // The layouts are ready at once so the widget can be filled right after
    // construction; the queued call picks up a font set by the form later.
    init();
    // Looked up by name at run time, so init() must stay a slot or Q_INVOKABLE; otherwise the call
    // fails with no more than a runtime warning.
    QMetaObject::invokeMethod(this, "init", Qt::QueuedConnection);

    d->copyAction = new QAction(tr("Copy"), this);
    d->copyAction->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to this widget's focus. With the default window-wide context, several
    // address fields in one form would make the same keys ambiguous.
    d->copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(d->copyAction, &QAction::triggered, this, &QCtmIPAddressEdit::copy);
    addAction(d->copyAction);

    d->pasteAction = new QAction(tr("Paste"), this);
    d->pasteAction->setShortcut(QKeySequence::Paste);
    d->pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(d->pasteAction, &QAction::triggered, this, &QCtmIPAddressEdit::paste);
    addAction(d->pasteAction);
}

QCtmIPAddressEdit::~QCtmIPAddressEdit() = default;

// Can run again at any time: it replaces font and options but not the layouts' texts, so an
// address set between the constructor and the queued call survives.
void QCtmIPAddressEdit::init()
{
    for (QTextLayout &layout : d->layouts) {
        layout.setCacheEnabled(true);
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.setFont(font());
        layoutField(layout);
    }
    update();
}

void QCtmIPAddressEdit::layoutField(QTextLayout &layout)
{
    // Lay the text out as one line exactly as wide as the text itself, so
    // the layout's bounding rectangle is the text's own rectangle.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The first pass uses a practically endless line just to measure the natural width; the second
    // lays out at that width. With centred text in the wide line, the text would sit far to the
    // right of the origin.
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    const qreal width = line.isValid() ? line.naturalTextWidth() : 0;
    layout.beginLayout();
    line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();

    QStyleOptionFrame option;
    option.initFrom(this);
    if (line.isValid())
        d->baselineOffset = qRound(line.ascent()) - option.fontMetrics.ascent();
}

// The one place where a field's text changes. It returns false and changes nothing for a bad field
// number, more than three characters or a non-digit; callers move the caret according to that
// result or check the text beforehand.
bool QCtmIPAddressEdit::setFieldText(int field, const QString &text)
{
    // A number above 255 stays as typed, shown as wrong, so the address is
    // never silently another one ("999" does not become "99").
    if (field < 0 || field >= FieldCount || !isFieldEntry(text))
        return false;
    QTextLayout &layout = d->layouts[static_cast<size_t>(field)];
    layout.setText(text);
    layoutField(layout);
    // A hidden widget shows no tooltip, so filling a form before it is opened stays quiet.
    if (!isValidFieldText(text) && isVisible()) {
        QToolTip::showText(mapToGlobal(fieldRect(field).bottomLeft()),
                           tr("%1 is not a valid entry: each number is from 0 to 255").arg(text), this,
                           fieldRect(field));
    }
    // Emitted for every accepted call, even with an unchanged text or from code, so one setText()
    // emits it four times.
    emit editChanged();
    return true;
}

// An empty field is acceptable here, in line with text(), which reports it as 0.
bool QCtmIPAddressEdit::hasAcceptableInput() const
{
    for (int i = 0; i < FieldCount; ++i) {
        if (!isValidFieldText(fieldText(i)))
            return false;
    }
    return true;
}

QString QCtmIPAddressEdit::fieldText(int field) const
{
    if (field < 0 || field >= FieldCount)
        return QString();
    return d->layouts[static_cast<size_t>(field)].text();
}

QString QCtmIPAddressEdit::text() const
{
    QStringList parts;
    for (int i = 0; i < FieldCount; ++i) {
        const QString field = fieldText(i);
        parts << (field.isEmpty() ? QStringLiteral("0") : field);
    }
    return parts.join(QLatin1Char('.'));
}

void QCtmIPAddressEdit::setText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != FieldCount)
        return;
    // All four parts are checked before the first is written, so a refused text leaves the old
    // address whole. Unlike paste(), this also refuses numbers above 255.
    for (const QString &part : parts) {
        if (part.isEmpty() || !isValidFieldText(part))
            return;
    }
    for (int i = 0; i < FieldCount; ++i)
        setFieldText(i, parts.at(i));
    update();
}

void QCtmIPAddressEdit::setReadOnly(bool readOnly)
{
    d->readOnly = readOnly;
    update();
}

bool QCtmIPAddressEdit::isReadOnly() const
{
    return d->readOnly;
}

int QCtmIPAddressEdit::cursorPosition() const
{
    return d->caret;
}

bool QCtmIPAddressEdit::hasSelectedRange() const
{
    return hasSelection();
}

QString QCtmIPAddressEdit::selectedText() const
{
    for (int i = 0; i < FieldCount; ++i) {
        const auto &ranges = d->selections[static_cast<size_t>(i)];
        if (!ranges.isEmpty())
            return fieldText(i).mid(ranges.first().start, ranges.first().length);
    }
    return QString();
}

// --- geometry -------------------------------------------------------------

namespace {

// Describes the widget to the style as a line edit. Geometry, size hint and painting all use it,
// so they agree on where the frame ends.
QStyleOptionFrame frameOption(const QWidget *widget, bool frame, bool readOnly)
{
    QStyleOptionFrame option;
    option.initFrom(widget);
    option.rect = widget->contentsRect();
    option.lineWidth = frame ? widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (readOnly)
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

} // namespace

QRect QCtmIPAddressEdit::contentsRectForFields() const
{
    const QStyleOptionFrame option = frameOption(this, d->frame, d->readOnly);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // A style may leave no room for contents in a very small widget; the whole widget is used
    // then, so the fields keep a usable rectangle.
    return contents.isEmpty() ? rect() : contents;
}

QRect QCtmIPAddressEdit::fieldRect(int field) const
{
    const QStyleOptionFrame option = frameOption(this, d->frame, d->readOnly);
    // Every field has the width of three digits and two blanks, whatever it holds, so the dots
    // stay put while typing. With a field of 30 and a dot of 4 pixels, field 2 starts 68 pixels
    // into the contents.
    const int fieldWidth = option.fontMetrics.horizontalAdvance(QStringLiteral(" 000 "));
    const int dotWidth = option.fontMetrics.horizontalAdvance(QLatin1Char('.'));
    const QRect contents = contentsRectForFields();
    return QRect(contents.left() + field * (dotWidth + fieldWidth), contents.top(), fieldWidth, contents.height());
}

// Centres the text in its field, relying on layoutField() to make the bounding rectangle as wide
// as the text: 18 pixels of text in a field of 30 start 6 pixels in.
QRect QCtmIPAddressEdit::fieldTextRect(int field) const
{
    const QRectF bounds = d->layouts[static_cast<size_t>(field)].boundingRect();
    const QRect area = fieldRect(field);
    const int w = qRound(bounds.width());
    const int h = qRound(bounds.height());
    return QRect(area.left() + qRound((area.width() - w) / 2.0), area.top() + qRound((area.height() - h) / 2.0), w, h);
}

int QCtmIPAddressEdit::positionAt(int x) const
{
    auto positionIn = [this, x](int field) {
        const QTextLayout &layout = d->layouts[static_cast<size_t>(field)];
        const QTextLine line = layout.lineAt(0);
        // The layout's coordinates start at the text, not at the widget, so the text's left edge
        // is subtracted first.
        const int offset = line.isValid() ? line.xToCursor(x - fieldTextRect(field).left()) : 0;
        return field * 4 + qBound(0, offset, FieldMaxLength);
    };
    for (int i = 0; i < FieldCount; ++i) {
        const QRect area = fieldRect(i);
        if (x >= area.left() && x <= area.right())
            return positionIn(i);
    }
    // A click right of the last field counts as one in it, which puts the caret behind its last
    // digit.
    if (x > fieldRect(FieldCount - 1).right())
        return positionIn(FieldCount - 1);
    return 0;
}

QSize QCtmIPAddressEdit::sizeHint() const
{
    return minimumSizeHint();
}

QSize QCtmIPAddressEdit::minimumSizeHint() const
{
    // Makes sure style and font are applied before they are measured.
    ensurePolished();
    const QStyleOptionFrame option = frameOption(this, d->frame, d->readOnly);
    const QFontMetrics &metrics = option.fontMetrics;
    const QMargins margins = contentsMargins();
    // The sample is four times the field sample of fieldRect() with three dots between, so the
    // hint has to change along with it.
    const int w = metrics.horizontalAdvance(QStringLiteral(" 000 . 000 . 000 . 000 ")) + margins.left() + margins.right();
    const int h = qMax(2 * d->verticalMargin, metrics.leading()) + metrics.height() + margins.top() + margins.bottom();
    const QSize size = QSize(w, h).expandedTo(QApplication::globalStrut());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, this);
}

// --- selection ------------------------------------------------------------

bool QCtmIPAddressEdit::hasSelection() const
{
    for (const auto &ranges : d->selections) {
        if (!ranges.isEmpty())
            return true;
    }
    return false;
}

void QCtmIPAddressEdit::clearSelection()
{
    for (auto &ranges : d->selections)
        ranges.clear();
}

// Creates the range of one field from position `from` to `to`, or extends
// the existing range when `from` is one of its ends (the other end stays).
void QCtmIPAddressEdit::setRange(int field, int from, int to)
{
    const int a = offsetOf(from);
    const int b = offsetOf(to);
    auto &ranges = d->selections[static_cast<size_t>(field)];
    // The end that is not being moved. With offsets 1 to 2 selected, a step from 2 to 3 finds
    // `from` at the end, keeps 1 and selects 1 to 3; a step back from 3 to 2 keeps 1 again and
    // selects 1 to 2.
    int fixed = a;
    if (!ranges.isEmpty() && ranges.first().length > 0) {
        const int start = ranges.first().start;
        const int end = start + ranges.first().length;
        if (a == start)
            fixed = end;
        else if (a == end)
            fixed = start;
    }
    // Clears the other fields too, which keeps the selection in one field. The old start and end
    // were read above, before they are lost here.
    clearSelection();
    QTextLayout::FormatRange range;
    range.start = qMin(fixed, b);
    range.length = std::abs(fixed - b);
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    ranges.append(range);
}

void QCtmIPAddressEdit::deleteSelection()
{
    for (int i = 0; i < FieldCount; ++i) {
        const auto &ranges = d->selections[static_cast<size_t>(i)];
        if (ranges.isEmpty())
            continue;
        QString text = fieldText(i);
        text.remove(ranges.first().start, ranges.first().length);
        setFieldText(i, text);
        d->caret = i * 4 + text.size();
    }
    clearSelection();
}

// --- keyboard -------------------------------------------------------------

void QCtmIPAddressEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int field = fieldOf(d->caret);
    const int offset = offsetOf(d->caret);
    QString text = fieldText(field);

    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (d->readOnly)
            return;
        if (hasSelection()) {
            deleteSelection();
        }
        // Field, offset and text are read again because deleteSelection() may have changed the
        // text and moved the caret.
        const int f = fieldOf(d->caret);
        const int o = offsetOf(d->caret);
        QString t = fieldText(f);
        const QChar digit(QLatin1Char(static_cast<char>('0' + (key - Qt::Key_0))));
        // A full field takes no further digit; the key is dropped rather than passed on to the
        // next field.
        if (t.size() < FieldMaxLength) {
            if (o < t.size()) {
                t.insert(o, digit);
                // Inserting inside the text moves the caret by one and does not leave the field:
                // "13" with the caret after the 1 and a typed 2 gives "123" with the caret after
                // the 2.
                if (setFieldText(f, t))
                    ++d->caret;
            } else {
                t.append(digit);
                if (setFieldText(f, t)) {
                    // A caret left behind the text (after setText) lands
                    // right after the new digit.
                    d->caret = f * 4 + t.size();
                    // A third digit at the end completes the field and moves on: "19" in field 0
                    // plus 2 puts the caret at 4, the start of field 1. The last field has no
                    // successor, so its caret stays.
                    if (t.size() == FieldMaxLength && f < FieldCount - 1)
                        d->caret = (f + 1) * 4;
                }
            }
        }
    } else if (key == Qt::Key_Backspace) {
        if (d->readOnly)
            return;
        if (hasSelection()) {
            deleteSelection();
        } else if (offset > 0) {
            if (!text.isEmpty()) {
                // The offset is limited to the text because the caret may stand behind it. With
                // "192" and offset 2 the index is 1, leaving "12" and offset 1.
                const int at = qMin(offset, text.size()) - 1;
                text.remove(at, 1);
                d->caret = field * 4 + at;
                setFieldText(field, text);
            }
        } else if (field > 0) {
            // At the start of a field, Backspace goes on into the previous one: from position 4
            // with "192" before it, the caret ends at 2 and the text is "19". An empty previous
            // field only receives the caret.
            QString previous = fieldText(field - 1);
            d->caret = (field - 1) * 4 + previous.size();
            if (!previous.isEmpty()) {
                previous.chop(1);
                --d->caret;
            }
            setFieldText(field - 1, previous);
        }
    } else if (key == Qt::Key_Delete) {
        if (d->readOnly)
            return;
        if (hasSelection()) {
            deleteSelection();
        } else if (offset < text.size()) {
            text.remove(offset, 1);
            setFieldText(field, text);
        }
    } else if (key == Qt::Key_Left || key == Qt::Key_Up) {
        if (shift) {
            // A selection cannot leave its field, so Shift with an arrow key stops at the field's
            // edge.
            if (offset == 0)
                return;
            setRange(field, d->caret, d->caret - 1);
            --d->caret;
        } else if (hasSelection()) {
            clearSelection();
        } else {
            d->caret = qMax(0, d->caret - 1);
            const int f = fieldOf(d->caret);
            // Stepping back over a dot lands behind the previous field's text, not in its unused
            // places: from 4 with "10" in field 0, 3 is reduced to 2.
            d->caret = qMin(d->caret, f * 4 + fieldText(f).size());
        }
    } else if (key == Qt::Key_Right || key == Qt::Key_Down) {
        if (!shift && hasSelection()) {
            clearSelection();
        } else if (shift) {
            if (offset == 3)
                return;
            setRange(field, d->caret, d->caret + 1);
            ++d->caret;
        } else if (d->caret < LastPosition) {
            // Within the text the caret goes one digit on; from its end it skips the unused places
            // to the next field.
            if (offset < text.size())
                ++d->caret;
            else if (field < FieldCount - 1)
                d->caret = (field + 1) * 4;
        }
    } else if (key == Qt::Key_Period) {
        // Advances only from the end of a filled field. A dot typed after a third digit thus does
        // nothing, as the caret has already moved on and stands at the start of the next field.
        if (!text.isEmpty() && field < FieldCount - 1 && offset == text.size())
            d->caret = (field + 1) * 4;
    } else if (key == Qt::Key_Escape) {
        clearSelection();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    }
    update();
}

// --- mouse ----------------------------------------------------------------

void QCtmIPAddressEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::NoModifier) {
        clearSelection();
        d->caret = positionAt(event->pos().x());
        d->anchorField = fieldOf(d->caret);
        d->anchorPosition = d->caret;
        d->dragging = true;
    } else if (modifiers & Qt::ShiftModifier) {
        const int position = positionAt(event->pos().x());
        // Shift with a click selects from the caret to the click, but only within the caret's
        // field.
        if (fieldOf(position) == fieldOf(d->caret)) {
            setRange(fieldOf(d->caret), d->caret, position);
            d->caret = position;
        }
    }
    update();
}

void QCtmIPAddressEdit::mouseMoveEvent(QMouseEvent *event)
{
    // Moves count only after a plain left press set `dragging`.
    if (!d->dragging || event->modifiers() != Qt::NoModifier)
        return;
    const int position = positionAt(event->pos().x());
    if (fieldOf(position) != d->anchorField)
        return;
    const auto &ranges = d->selections[static_cast<size_t>(d->anchorField)];
    const bool extending = !ranges.isEmpty() && ranges.first().length > 0;
    // Once a range exists the caret is its moving end, so setRange() keeps the other end, the
    // anchor. Pressing at 5 and dragging to 7 selects offsets 1 to 3; dragging on to 4 turns that
    // into 0 to 1.
    setRange(d->anchorField, extending ? d->caret : d->anchorPosition, position);
    d->caret = position;
    update();
}

void QCtmIPAddressEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // Any left release ends a drag, so a drag never outlives its button.
    if (event->button() == Qt::LeftButton)
        d->dragging = false;
}

// Selects the whole field under the pointer. The second press arrives here and not in
// mousePressEvent(), so no drag starts and a small move does not alter the selection.
void QCtmIPAddressEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    clearSelection();
    const int field = fieldOf(positionAt(event->pos().x()));
    const int length = fieldText(field).size();
    setRange(field, field * 4, field * 4 + length);
    d->caret = field * 4 + length;
    update();
}

// --- clipboard ------------------------------------------------------------

void QCtmIPAddressEdit::copy()
{
    for (int i = 0; i < FieldCount; ++i) {
        const auto &ranges = d->selections[static_cast<size_t>(i)];
        if (ranges.isEmpty())
            continue;
        const QString part = fieldText(i).mid(ranges.first().start, ranges.first().length);
        if (!part.isEmpty())
            QApplication::clipboard()->setText(part);
        return;
    }
}

void QCtmIPAddressEdit::paste()
{
    if (d->readOnly)
        return;
    const QString clip = QApplication::clipboard()->text().trimmed();
    if (clip.isEmpty())
        return;
    const QStringList parts = clip.split(QLatin1Char('.'));
    if (parts.size() == FieldCount) {
        // A whole address is taken as it reads, a number above 255 shown as wrong.
        for (const QString &part : parts) {
            // The parts are checked before any field is written, so "10..0.5" or a part with
            // letters changes nothing.
            if (part.isEmpty() || !isFieldEntry(part))
                return;
        }
        for (int i = 0; i < FieldCount; ++i)
            setFieldText(i, parts.at(i));
        update();
        return;
    }
    const int field = fieldOf(d->caret);
    const int offset = offsetOf(d->caret);
    // Anything but four parts goes into the caret's field as one piece. Editing happens on a copy,
    // so when the result is refused, such as "19" with "25" added, text, caret and selection all
    // stay.
    QString text = fieldText(field);
    const auto &ranges = d->selections[static_cast<size_t>(field)];
    if (!ranges.isEmpty()) {
        const int start = ranges.first().start;
        const int length = ranges.first().length;
        text.replace(start, length, clip);
        if (text.size() <= FieldMaxLength && setFieldText(field, text)) {
            d->caret = field * 4 + start + length;
            clearSelection();
        }
    } else {
        text.insert(qMin(offset, text.size()), clip);
        if (text.size() <= FieldMaxLength && setFieldText(field, text)) {
            d->caret = qMin(d->caret + 1, LastPosition - 1);
            clearSelection();
        }
    }
    update();
}

void QCtmIPAddressEdit::onCustomContextMenuRequested(const QPoint &pos)
{
    QMenu menu(this);
    bool hasRange = false;
    for (const auto &ranges : d->selections) {
        // setRange() can leave a range of length 0 when both ends meet, so the length is checked
        // as well before Copy is offered.
        if (!ranges.isEmpty() && ranges.first().length > 0)
            hasRange = true;
    }
    if (hasRange)
        menu.addAction(d->copyAction);
    if (!d->readOnly && !QApplication::clipboard()->text().isEmpty())
        menu.addAction(d->pasteAction);
    // With nothing to offer, no empty popup is opened.
    if (menu.actions().isEmpty())
        return;
    menu.exec(mapToGlobal(pos));
}

// --- focus and painting ---------------------------------------------------

void QCtmIPAddressEdit::focusInEvent(QFocusEvent *)
{
    d->caretVisible = true;
    // The caret shows at once and stays steady when blinking is off; a timer with interval 0 would
    // fire on every pass of the event loop.
    if (d->blinkTimer.interval() > 0)
        d->blinkTimer.start();
    update();
}

void QCtmIPAddressEdit::focusOutEvent(QFocusEvent *event)
{
    d->caretVisible = false;
    d->blinkTimer.stop();
    // A context menu or a window switch keeps the selection for Copy.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        clearSelection();
    update();
    // Emitted on every loss of focus, also to a popup or another window, so a receiver must cope
    // with repeated signals for an unchanged address.
    emit editFinished();
}

void QCtmIPAddressEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QStyleOptionFrame option = frameOption(this, d->frame, d->readOnly);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const int dotWidth = option.fontMetrics.horizontalAdvance(QLatin1Char('.'));
    painter.setPen(palette().color(QPalette::Text));
    for (int i = 0; i < FieldCount; ++i) {
        const QRect textRect = fieldTextRect(i);
        // Filled before the text is drawn so the digits stay readable on top; the rectangle is
        // drawn in by one pixel on each side.
        if (!isValidFieldText(fieldText(i)))
            painter.fillRect(fieldRect(i).adjusted(1, 1, -1, -1), QColor(255, 200, 200));
        painter.save();
        painter.setClipRect(textRect);
        d->layouts[static_cast<size_t>(i)].draw(&painter, textRect.topLeft(), d->selections[static_cast<size_t>(i)]);
        painter.restore();
        if (i < FieldCount - 1) {
            const QRect area = fieldRect(i);
            // The dot takes the gap that fieldRect() leaves between two fields, so both must use
            // the same dot width.
            const QRect dotRect(area.left() + area.width(), textRect.top(), dotWidth, textRect.height());
            painter.drawText(dotRect, Qt::AlignCenter, QStringLiteral("."));
        }
    }

    if (d->caretVisible && hasFocus() && !d->readOnly) {
        const int field = fieldOf(d->caret);
        const QRect textRect = fieldTextRect(field);
        const QTextLayout &layout = d->layouts[static_cast<size_t>(field)];
        // Limits the offset to the text so that a caret standing behind it is drawn right after
        // the last digit.
        const int offset = qMin(offsetOf(d->caret), layout.text().size());
        layout.drawCursor(&painter, QPointF(textRect.left(), textRect.top() + d->baselineOffset), offset);
    }
}
