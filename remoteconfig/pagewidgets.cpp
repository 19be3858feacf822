/*
 * Builds the small widgets that configuration pages share and arranges them in strips and columns.
 * The builders pass the parent on to the new widgets, which ties their lifetime to it. Widths
 * given for buttons and combo boxes act as minimums, because translated text may need more room.
 */
#include "pagewidgets.h"

#include "answerdocument.h"
#include "pushbutton.h"
#include "qnvrwebmessagebox.h"
#include "skinhelper.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

// Each part accepts 0 to 255, leading zeros included: "001" and "199" match the first branch,
// "249" the second and "255" the third, while "256" fits none.
const char kIpv4Pattern[] = "^([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\."
                            "([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])$";

PushButton *makeSkinButton(const QString &text, QWidget *parent, int width, int height)
{
    auto *button = new PushButton(parent);
    button->setText(text);
    button->setImage(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/mw_button"));
    // The form's size, wider where a translation needs it.
    button->ensurePolished();
    // Measured after polishing, so that a style sheet's font counts. A hint of 130 beats a width
    // of 100.
    button->setFixedSize(qMax(width, button->sizeHint().width()), height);
    return button;
}

PushButton *makeSkinButton(const QString &text, QWidget *parent, const char *objectName)
{
    PushButton *button = makeSkinButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QGroupBox *makeGreenGroup(const QString &title, QWidget *parent, int width, int height)
{
    auto *box = new QGroupBox(title, parent);
    box->setStyleSheet(QStringLiteral("QGroupBox::title{color:green;}"));
    if (width > 0 && height > 0)
        box->setFixedSize(width, height);
    return box;
}

QComboBox *makeCombo(QWidget *parent, const QStringList &items, int width)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    if (width > 0) {
        // The form's width, wider where a translated entry needs it.
        combo->setFixedWidth(width);
        // Must follow setFixedWidth, whose value it reads back as the minimum.
        fitComboToItems(combo);
    }
    return combo;
}

void fitComboToItems(QComboBox *combo)
{
    // The frame and arrow take the same room at any width.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // The 1000 is only a trial width: if the edit field gets 970 of it, frame and arrow take 30,
    // and a widest entry of 120 needs 150.
    option.rect.setWidth(1000);
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int chrome = 1000 - field.width();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    // The earlier width is the floor, so refitting to shorter entries does not narrow the box.
    combo->setFixedWidth(qMax(combo->minimumWidth(), widest + chrome));
}

// A title 60 wide with margin 4 and header height 24 needs 60 + 16 + 12 = 88. Without a model the
// title counts as empty.
int headerTitleWidth(const QHeaderView *header, int section)
{
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString title = header->model() ? header->model()->headerData(section, header->orientation()).toString()
                                          : QString();
    // The style puts the arrow in half the header's height, a margin on each side.
    return header->fontMetrics().horizontalAdvance(title) + 4 * margin + header->sizeHint().height() / 2;
}

QWidget *makeButtonStrip(QWidget *parent, const QList<QWidget *> &items, const QSize &size, int gap)
{
    auto *strip = new QWidget(parent);
    strip->setFixedSize(size);
    auto *layout = new QHBoxLayout(strip);
    for (QWidget *item : items) {
        // A null item stands for a gap, and its size is a stretch factor, not pixels: one gap of 4
        // against the closing 16 takes a fifth of the spare width.
        if (item)
            layout->addWidget(item);
        else
            layout->addStretch(gap);
    }
    layout->addStretch(16);
    return strip;
}

void makePageColumn(QWidget *page, std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    for (QWidget *w : widgets) {
        if (w)
            layout->addWidget(w);
    }
    // The empty widget can take up spare height below the page's own widgets.
    layout->addWidget(new QWidget(page));
    layout->addSpacing(20);
}

void showNotice(QWidget *parent, const QString &title, const QString &text)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(title);
    box.setText(text);
    box.exec();
}

void setAllEnabled(const QList<QWidget *> &widgets, bool enabled)
{
    // Unlike the strip and column builders, this needs a list without nulls.
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

bool selectText(QComboBox *combo, const QString &text)
{
    // Case must match too. Without a match the current selection stays, and false tells the caller
    // so.
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

int leadingNumber(const std::string &text)
{
    return answerdocument::leadingNumber(QString::fromStdString(text));
}
