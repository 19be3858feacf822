/*
 * Builds the common form of the settings pages: a titled group with a grid of rows and a Save
 * button below. A derived constructor calls buildGroup first, then setGroupWidth and addRow, which
 * use the box and grid it made, and finishPage before connecting m_saveButton.
 */
#include "formpage.h"

#include "pushbutton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FormPage::FormPage(QWidget *parent)
    : RemoteCfg_Widget(parent)
{
}

int FormPage::setLoginHandle(int64_t loginHandle)
{
    m_loginHandle = loginHandle;
    return 0;
}

void FormPage::buildGroup(const QString &title, const QMargins &gridMargins)
{
    m_groupBox = makeGreenGroup(title, this);
    m_gridLayout = new QGridLayout;
    m_gridLayout->setContentsMargins(gridMargins);
    auto *groupLayout = new QVBoxLayout(m_groupBox);
    groupLayout->addLayout(m_gridLayout);
}

void FormPage::setGroupWidth(int width)
{
    // At least that wide, wider only when its rows need it.
    m_groupBox->setMinimumWidth(width);
    // Only the horizontal policy changes; the vertical one is passed through so the height still
    // follows the rows.
    m_groupBox->setSizePolicy(QSizePolicy::Fixed, m_groupBox->sizePolicy().verticalPolicy());
}

QComboBox *FormPage::makeCombo(std::initializer_list<const char *> items, int width)
{
    QStringList texts;
    for (const char *item : items)
        texts << QCoreApplication::translate("QWidget", item);
    // The leading :: picks the free helper; without it the name would resolve to this member
    // function.
    QComboBox *combo = ::makeCombo(this, texts, width);
    fitComboToItems(combo);
    return combo;
}

QLineEdit *FormPage::makeEdit(int width, bool password)
{
    auto *edit = new QLineEdit(this);
    edit->setMaxLength(31);
    edit->setFixedWidth(width);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLabel *FormPage::addRow(int row, const QString &caption, QWidget *control, const QString &unit)
{
    auto *label = new QLabel(caption, this);
    m_gridLayout->addWidget(label, row, 0);
    m_gridLayout->addWidget(control, row, 1);
    auto *unitLabel = new QLabel(unit, this);
    unitLabel->setWordWrap(true);
    m_gridLayout->addWidget(unitLabel, row, 2);
    m_gridLayout->addWidget(new QLabel(this), row, 3);
    // The empty last column takes the spare width, which keeps captions and controls together on
    // the left.
    m_gridLayout->setColumnStretch(3, 1);
    return label;
}

void FormPage::finishPage()
{
    m_saveButton = makeSkinButton(tr("Save"), this);
    QWidget *holder = makeButtonStrip(this, {m_saveButton});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_groupBox);
    layout->addWidget(holder);
    layout->addSpacing(20);
    // The stretch takes the spare height and holds the form at the top.
    layout->addStretch();
}

void FormPage::notify(const QString &text, const QString &title)
{
    showNotice(this, title, text);
}
