/*
 * Edits the start and end time of a single cell in an item's time-slot table. The cell's texts 0
 * and 2 hold the two times as hh:mm:ss, and 00:00:00 in both marks an empty slot. Opening the
 * dialog copies them into two time edits; OK checks the entry against the other rows of the same
 * column before writing it back, and a rejected entry leaves both the cell and the dialog as they
 * are. The dialog works directly on the cell and item passed in, so both must outlive its use of
 * them.
 */
#include "edittimeslotwidget.h"

#include "al_itemwidgetfactory.h"
#include "asciitime.h"
#include "pagewidgets.h"
#include "skinhelper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString kSlotFormat = QStringLiteral("hh:mm:ss");

} // namespace

// The order matters: initControls and layoutControls dereference what createControls makes, and
// loadCell comes last so that the cell's times replace the zero times set by initControls.
EditTimeSlotWidget::EditTimeSlotWidget(QWidget *cell, AL_ItemWidgetFactory *item)
    : DropShadowWidget(item)
    , cell(cell)
    , item(item)
{
    createControls();
    initControls();
    layoutControls();
    loadCell();
}

void EditTimeSlotWidget::createControls()
{
    if (!dialogTitleLabel)
        dialogTitleLabel = new QLabel(this);
    if (!startEdit)
        startEdit = new QTimeEdit(this);
    if (!separatorLabel)
        separatorLabel = new QLabel(this);
    if (!endEdit)
        endEdit = new QTimeEdit(this);
    if (!okButton)
        okButton = new QPushButton(this);
    if (!closeSlotButton)
        closeSlotButton = new QPushButton(this);
    if (!closeButton)
        closeButton = new QPushButton(this);
}

void EditTimeSlotWidget::initControls()
{
    dialogTitleLabel->setText(tr("Time Slot"));
    dialogTitleLabel->setAlignment(Qt::AlignCenter);
    startEdit->setTime(QTime::fromString(QStringLiteral("00:00:00"), kSlotFormat));
    startEdit->setDisplayFormat(kSlotFormat);
    startEdit->setAlignment(Qt::AlignRight | Qt::AlignHCenter);
    separatorLabel->setText(QStringLiteral("-"));
    separatorLabel->setAlignment(Qt::AlignCenter);
    endEdit->setTime(QTime::fromString(QStringLiteral("00:00:00"), kSlotFormat));
    endEdit->setDisplayFormat(kSlotFormat);
    endEdit->setAlignment(Qt::AlignLeft | Qt::AlignHCenter);
    okButton->setText(tr("OK"));
    connect(okButton, &QPushButton::clicked, this, &EditTimeSlotWidget::onbtnOkClicked);
    closeSlotButton->setText(tr("Close time slot"));
    connect(closeSlotButton, &QPushButton::clicked, this, &EditTimeSlotWidget::onbtnCloseSlotClicked);
    setButtonSkin(closeButton, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    connect(closeButton, &QPushButton::clicked, this, &EditTimeSlotWidget::onbtnCloseclicked);
}

void EditTimeSlotWidget::layoutControls()
{
    // The size is set first because the widths and heights below derive from it: 300 by 200 gives
    // a 273 wide title beside the 27 wide close button, and a body 173 high under the title strip.
    resize(300, 200);
    auto *titleBar = new QWidget(this);
    titleBar->move(0, 0);
    titleBar->setFixedSize(width(), 27);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    dialogTitleLabel->setFixedSize(width() - 27, 27);
    closeButton->setFixedSize(27, 27);
    titleRow->addWidget(dialogTitleLabel);
    titleRow->addWidget(closeButton);

    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(startEdit, 1);
    timeRow->addWidget(separatorLabel, 0);
    timeRow->addWidget(endEdit, 1);
    QFont font = startEdit->font();
    // The height is read before the layout has run, so the font follows the edit's initial height;
    // 30 would give 24 pixels.
    font.setPixelSize(startEdit->height() * 4 / 5);
    for (QTimeEdit *edit : {startEdit, endEdit}) {
        edit->setMaximumSize(180, 50);
        edit->setFont(font);
    }
    auto *buttonRow = new QHBoxLayout;
    okButton->setFixedSize(100, 30);
    closeSlotButton->setFixedSize(100, 30);
    buttonRow->addWidget(okButton);
    buttonRow->addSpacing(10);
    buttonRow->addWidget(closeSlotButton);

    auto *body = new QWidget(this);
    body->move(0, 27);
    body->setFixedSize(width(), height() - 27);
    auto *bodyBox = new QVBoxLayout(body);
    bodyBox->setContentsMargins(10, 0, 10, 10);
    bodyBox->addLayout(timeRow, 6);
    bodyBox->addLayout(buttonRow, 1);
}

// A text that does not parse as hh:mm:ss gives an invalid time and is shown as 00:00:00.
void EditTimeSlotWidget::loadCell()
{
    if (!cell || !item)
        return;
    const QTime start = QTime::fromString(item->slotCellText(cell, 0), kSlotFormat);
    const QTime end = QTime::fromString(item->slotCellText(cell, 2), kSlotFormat);
    startEdit->setTime(start.isValid() ? start : QTime(0, 0));
    endEdit->setTime(end.isValid() ? end : QTime(0, 0));
}

void EditTimeSlotWidget::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the title picture lies on top of its drawing. Its height of
    // 27 matches the title strip in layoutControls.
    DropShadowWidget::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), 27),
                       QPixmap(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/drop_title.png")));
}

void EditTimeSlotWidget::warn(const QString &text)
{
    showNotice(this, tr("warning"), text);
}

// Finds the cell by its widget pointer to learn its row and column, then compares the entry with
// the other three rows of that column. A cell that is not in the table counts as free of overlap.
bool EditTimeSlotWidget::overlapsOtherSlot(const QTime &start, const QTime &end) const
{
    QTableWidget *table = item->timeSlotTable;
    int ownRow = -1, column = -1;
    for (int r = 0; ownRow < 0 && r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->cellWidget(r, c) == cell) {
                ownRow = r;
                column = c;
            }
        }
    }
    if (ownRow < 0)
        return false;
    for (int row = 0; row < 4; ++row) {
        QWidget *other = table->cellWidget(row, column);
        if (row == ownRow || !other)
            continue;
        const QString a = item->slotCellText(other, 0);
        const QString b = item->slotCellText(other, 2);
        // Empty slots are skipped; otherwise an entry starting at 00:00:00 would clash with each
        // unused row.
        if (a == QLatin1String("00:00:00") && b == QLatin1String("00:00:00"))
            continue;
        // Both ends are inclusive. Next to a slot 08:00:00 to 10:00:00, an entry from 10:00:00 to
        // 12:00:00 is refused, while one from 10:00:01 passes.
        if (start <= QTime::fromString(b, kSlotFormat) && end >= QTime::fromString(a, kSlotFormat))
            return true;
    }
    return false;
}

void EditTimeSlotWidget::onbtnOkClicked()
{
    if (!cell || !item || !item->timeSlotTable)
        return;
    const QTime s = startEdit->time();
    const QTime e = endEdit->time();
    // Two zero times mean an empty slot, so this is tested before the s == e check below, which
    // would refuse them.
    if (s == QTime(0, 0) && e == QTime(0, 0)) {
        onbtnCloseSlotClicked();
        return;
    }
    // A slot cannot run past midnight: 22:00:00 to 06:00:00 ends here.
    if (s > e) {
        warn(tr("Time input error: Start time is later than end time, please re-enter!"));
        return;
    }
    if (s == e || overlapsOtherSlot(s, e)) {
        warn(tr("Each time period cannot be crossed or included!"));
        return;
    }
    item->setSlotCellText(cell, 0, asciitime::text(s, kSlotFormat));
    item->setSlotCellText(cell, 2, asciitime::text(e, kSlotFormat));
    item->showSlotCellFilled(cell);
    close();
}

void EditTimeSlotWidget::onbtnCloseSlotClicked()
{
    if (!cell || !item)
        return;
    // Zero times are the empty mark that overlapsOtherSlot skips, so the other rows can use this
    // time again.
    item->setSlotCellText(cell, 0, QStringLiteral("00:00:00"));
    item->setSlotCellText(cell, 2, QStringLiteral("00:00:00"));
    item->showSlotCellEmpty(cell);
    close();
}

void EditTimeSlotWidget::onbtnCloseclicked()
{
    close();
}
