#include "mediapagekit.h"

#include "pushbutton.h"
#include "qnvrwebmessagebox.h"
#include "skinpaths.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace mediapage {

PushButton *skinButton(const QString &text, QWidget *parent)
{
    auto *button = new PushButton(parent);
    button->setImage(SkinPaths::mainWindowFolder() + QStringLiteral("mw_button"));
    button->setText(text);
    // 75 wide, or wider where the caption needs it.
    button->setFixedSize(qMax(75, button->fontMetrics().horizontalAdvance(text) + 16), 23);
    return button;
}

void message(QWidget *parent, const QString &title, const QString &text)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(title);
    box.setText(text);
    box.exec();
}

bool selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

QGridLayout *formPage(QWidget *page, const QString &title, const QSize &groupSize, QWidget *strip,
                      QGroupBox **group)
{
    auto *box = new QGroupBox(title, page);
    // At least the form's size, more where the texts need it.
    box->setMinimumSize(groupSize);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setStyleSheet(QStringLiteral("QGroupBox::title{color:green;}"));
    auto *boxLayout = new QVBoxLayout(box);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 60, 0);
    boxLayout->addLayout(grid);
    boxLayout->addLayout(new QGridLayout);
    boxLayout->addStretch(1);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(box);
    if (strip)
        layout->addWidget(strip);
    layout->addWidget(new QWidget(page));
    layout->addSpacing(20);
    if (group)
        *group = box;
    return grid;
}

QWidget *buttonStrip(QWidget *page, const QSize &size, const QList<QWidget *> &buttons, bool spaced)
{
    auto *strip = new QWidget(page);
    strip->setFixedSize(size);
    auto *layout = new QHBoxLayout(strip);
    for (QWidget *button : buttons) {
        if (spaced)
            layout->addStretch(5);
        button->setParent(strip);
        layout->addWidget(button);
    }
    layout->addStretch(16);
    return strip;
}

void formRow(QGridLayout *grid, int row, const QString &label, QWidget *control, QWidget *third)
{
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
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

} // namespace mediapage
