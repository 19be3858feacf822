/*
 * Builds the shared parts of form pages: a titled box with a grid, rows for it, buttons and
 * numeric fields. The button strip has to exist before the form, because formPage lays out both
 * together. The page then fills the returned grid through formRow.
 */
#include "mediapagekit.h"

#include "pushbutton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace mediapage {

// The caption's pixel width plus 16 competes with 75: a 50-pixel caption stays at 75, an 80-pixel
// one gives 96.
PushButton *skinButton(const QString &text, QWidget *parent)
{
    PushButton *button = makeSkinButton(text, parent);
    // 75 wide, or wider where the caption needs it.
    button->setFixedWidth(qMax(75, button->fontMetrics().horizontalAdvance(text) + 16));
    return button;
}

QGridLayout *formPage(QWidget *page, const QString &title, const QSize &groupSize, QWidget *strip,
                      QGroupBox **group)
{
    QGroupBox *box = makeGreenGroup(title, page);
    // At least the form's size, more where the texts need it.
    box->setMinimumSize(groupSize);
    // Fixed keeps the box from stretching when the page has spare room.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *boxLayout = new QVBoxLayout(box);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 60, 0);
    boxLayout->addLayout(grid);
    boxLayout->addLayout(new QGridLayout);
    boxLayout->addStretch(1);

    makePageColumn(page, {box, strip});
    if (group)
        *group = box;
    return grid;
}

QWidget *buttonStrip(QWidget *page, const QSize &size, const QList<QWidget *> &buttons, bool spaced)
{
    if (!spaced)
        return makeButtonStrip(page, buttons, size);
    // Each null entry marks the stretch before its button: null, first, null, second.
    QList<QWidget *> items;
    for (QWidget *button : buttons)
        items << nullptr << button;
    return makeButtonStrip(page, items, size, 5);
}

void formRow(QGridLayout *grid, int row, const QString &label, QWidget *control, QWidget *third)
{
    // The label and filler join the control's parent, so the control must not be null.
    QWidget *parent = control->parentWidget();
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(control, row, 1);
    if (third)
        grid->addWidget(third, row, 2);
    else
        grid->addWidget(new QLabel(parent), row, 2, 1, 2);
}

QLineEdit *numberEdit(QWidget *parent, int maxLength, int width)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setEchoMode(QLineEdit::Normal);
    edit->setMaxLength(maxLength);
    edit->setFixedWidth(width);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]+$")), edit));
    return edit;
}

bool inRange(const QString &text, int low, int high)
{
    // ok tells a real 0 from the 0 that toInt returns for empty, non-numeric or overflowing text.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

} // namespace mediapage
