/*
 * Builds the fixed-size about box entirely in its constructor; later events only paint the title
 * strip and close the box. The version, time and title labels are created and placed first and get
 * their final texts near the end of the constructor, from the configuration, the version text and
 * the build date.
 */
#include "aboutwidget.h"

#include "dialogform.h"
#include "systemconfigstore.h"
#include "systemutils.h"
#include "textroom.h"
#include "titlestrip.h"
#include "versiontext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Puts a caption and its value side by side at a fixed place in the parent. The labels may come
// without a parent, since the row takes them over, and the expanding spacer uses up spare width so
// that both stay at the left.
QWidget *labelPair(QWidget *parent, const char *name, const QRect &geometry, QLabel *caption, QLabel *value,
                   int spacerWidth, int spacerHeight)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    row->setGeometry(geometry);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    caption->setParent(row);
    value->setParent(row);
    layout->addWidget(caption);
    layout->addWidget(value);
    layout->addItem(new QSpacerItem(spacerWidth, spacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

} // namespace

AboutWidget::AboutWidget(QWidget *parent)
    : DropShadowWidget(parent)
{
    setObjectName(QStringLiteral("AboutWidget"));
    setFixedSize(288, 150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("About"));
    m_labIcon = formLabel(this, "lab_icon", QString(), QRect(10, 40, 64, 64));
    m_btnClose = formButton(this, "m_btnClose", QString(), QRect(270, 0, 20, 21));
    m_labText = formLabel(this, "lab_text", tr("Pavolen"), QRect(90, 40, 181, 21));
    m_lblTextTitle = formLabel(this, "m_lblTextTitle", tr("About"), QRect(0, 5, 41, 21));
    m_lblTextTitle->setAlignment(Qt::AlignCenter);
    placeText(m_lblTextTitle, m_lblTextTitle->geometry());
    // Readable on the blue title strip.
    QPalette titlePalette = m_lblTextTitle->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    m_lblTextTitle->setPalette(titlePalette);

    auto *version = new QLabel(tr("Version:"));
    version->setObjectName(QStringLiteral("lab_version"));
    m_labVersionVal = new QLabel(tr("1.0.0.1"));
    m_labVersionVal->setObjectName(QStringLiteral("lab_version_val"));
    labelPair(this, "widget", QRect(90, 80, 181, 22), version, m_labVersionVal, 174, 17);
    auto *buildTime = new QLabel(tr("Time:"));
    buildTime->setObjectName(QStringLiteral("lab_build_time"));
    m_labBuildTimeVal = new QLabel(tr("2021-06-02"));
    m_labBuildTimeVal->setObjectName(QStringLiteral("lab_build_time_val"));
    labelPair(this, "widget1", QRect(90, 100, 181, 21), buildTime, m_labBuildTimeVal, 40, 20);

    // The brackets are full-width characters, so the compiler has to read this source in the
    // encoding it is saved in.
    m_labText->setText(SystemConfigStore::instance().appTitle() + QStringLiteral("（") + tr("64bit")
                       + QStringLiteral("）"));
    QFont font = m_labText->font();
    // 75 is QFont::Bold on the weight scale from 0 to 99.
    font.setWeight(75);
    font.setPointSize(12);
    m_labText->setFont(font);
    m_labVersionVal->setText(QString::fromLatin1(kProgramVersionText).right(7));
    // Zero-filled, so it is an empty string until buildDateText writes into it.
    char date[32] = {};
    buildDateText(date, int(sizeof date));
    // __TIME__ is the moment this source file was compiled, so it changes only when this file is
    // built again.
    m_labBuildTimeVal->setText(QString::fromLatin1(date) + QLatin1Char(' ') + QStringLiteral(__TIME__));
    setButtonSkin(m_btnClose, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
    connect(m_btnClose, &QPushButton::clicked, this, &AboutWidget::onbtnCloseclicked);
}

AboutWidget::~AboutWidget() = default;

void AboutWidget::onbtnCloseclicked()
{
    close();
    reject();
}

void AboutWidget::paintEvent(QPaintEvent *)
{
    // The base class's paintEvent is not called, so nothing it would draw appears here.
    paintTitleStrip(this);
}
