/*
 * Builds a smart-analysis page from a scrolling group box, one rule item and its buttons, runs the
 * item's live preview, and converts stored point and period texts for the widgets. A refresh
 * passes through refreshPage to the derived page's refreshFromStore, which can use the static
 * readers here to fill points and schedule cells. The stored points are shared state:
 * setDefaultShape writes them, and planeRectangleText falls back on them when nothing is drawn.
 * The item exists only once buildPage has run, so preview and timer code checks for it first.
 */
#include "smartpageframe.h"

#include "al_itemwidgetfactory.h"
#include "asciitime.h"
#include "pagewidgets.h"
#include "pushbutton.h"
#include "rendermode.h"
#include "skinhelper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr int kSmartPreviewSlot = 1;   // the sub stream
const QString kSmartTimeFormat = QStringLiteral("hh:mm:ss");

} // namespace

// Must agree with kPlaneWidth and kPlaneHeight; a change to the plane has to be made in all three.
const char SmartPageFrame::kPlaneText[] = "1600*900";

int storedNumber(const QString &text)
{
    // toInt accepts only a whole number, so " 12 " gives 12 but "[12" gives 0. The point readers
    // therefore cut the brackets off before calling this.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

SmartPageFrame::SmartPageFrame(QWidget *parent, const Shape &shape)
    : RemoteCfg_Widget(parent)
    , m_shape(shape)
{
    // The timer runs from construction, before any item exists; timerEvent ignores those early
    // ticks.
    if (shape.preview)
        startTimer(40, Qt::CoarseTimer);
}

SmartPageFrame::~SmartPageFrame()
{
    // The item is still alive here, because child widgets are deleted later, in the QWidget
    // destructor. stopPreview is not virtual, so a derived page with further previews has to stop
    // them itself.
    stopPreview();
}

int SmartPageFrame::setDeviceInfo(DeviceCapability *capability)
{
    return keepDeviceInfo(capability);
}

void SmartPageFrame::onRefreshUI()
{
    refreshPage([this] { refreshFromStore(); });
}

void SmartPageFrame::buildPage()
{
    // metaObject() is virtual, so the title is translated in the derived class's context. That
    // works only after construction: inside this class's constructor it would still name
    // SmartPageFrame.
    if (!groupBox) {
        groupBox = makeGreenGroup(QCoreApplication::translate(metaObject()->className(), m_shape.groupTitle), this);
    }
    if (!groupBox->layout())
        buildGroupContent(new QHBoxLayout(groupBox));
    const QString image = skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/mw_button");
    const auto makeButton = [&](PushButton **button, int x, const char *text) {
        if (*button)
            return;
        *button = new PushButton(this);
        (*button)->setImage(image);
        (*button)->setGeometry(x, 500, 75, 23);
        // Every smart page shares these two captions.
        (*button)->setText(QCoreApplication::translate("SmartPageFrame", text));
    };
    // QT_TRANSLATE_NOOP only marks the caption for the translation tools; the lookup happens
    // inside makeButton.
    makeButton(&saveButton, 10, QT_TRANSLATE_NOOP("SmartPageFrame", "Save"));
    makeButton(&defaultButton, 110, QT_TRANSLATE_NOOP("SmartPageFrame", "Default"));
    connect(saveButton, &QPushButton::clicked, this, &SmartPageFrame::onSaveBtnClicked);
    connect(defaultButton, &QPushButton::clicked, this, &SmartPageFrame::onDefaultBtnClicked);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    // The Default button is created and connected on every page. Where it is not wanted it stays
    // out of the layout and must be hidden, or it would appear at its fixed position.
    if (m_shape.defaultButton)
        buttons->addWidget(defaultButton);
    else
        defaultButton->hide();
    buttons->addStretch();
    // A page taller than the dialog scrolls rather than squeezing its rows.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the group box here. QScrollArea expects the widget's
    // layout to be in place already, so this follows buildGroupContent.
    scroll->setWidget(groupBox);
    mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(scroll, 1);
    mainLayout->addLayout(buttons);
}

// The device record and model type are set before buildItem and layoutItem, so the item already
// has them while its rows are made.
AL_ItemWidgetFactory *SmartPageFrame::makeItem(int kind)
{
    auto *built = new AL_ItemWidgetFactory(kind, this, m_channel);
    built->setDeviceInfo(m_deviceCap.get());
    built->setDevMType(m_devMType);
    built->buildItem();
    built->layoutItem();
    return built;
}

void SmartPageFrame::buildGroupContent(QHBoxLayout *box)
{
    // The rows depending on a capability are adjusted only when a device record is present;
    // without one the item stays as makeItem left it.
    item = makeItem(m_shape.kind);
    if (m_deviceCap && m_shape.kind == AL_ItemWidgetFactory::Human)
        item->setLightAudioRowsVisible(m_deviceCap->LightBoard_DoublePWM_IPC);
    if (m_deviceCap && m_shape.kind == AL_ItemWidgetFactory::HumanoidAlarm)
        item->setTrackRowsVisible(m_deviceCap->iot_ptz_track);
    box->addWidget(item);
}

void SmartPageFrame::startPreview()
{
    if (item && m_deviceCap && item->previewView())
        item->startPreview(m_deviceCap.get(), kSmartPreviewSlot);
}

void SmartPageFrame::stopPreview()
{
    // Has to name the same slot and record as startPreview. The guard also makes this harmless on
    // a page that was never built, which the destructor relies on.
    if (item && m_deviceCap && item->previewView())
        item->stopPreview(m_deviceCap.get(), kSmartPreviewSlot);
}

void SmartPageFrame::timerEvent(QTimerEvent *)
{
    if (renderMode == RenderModeOpenGL && m_deviceCap && item && item->isPreviewPlaying())
        item->previewView()->update();
}

void SmartPageFrame::setDefaultShape()
{
    // Corners sit one unit inside the plane because (0,0) means no point. An area runs clockwise
    // from the top left: (1,1), (1599,1), (1599,899), (1,899). With a count of 0 the points keep
    // their values.
    if (m_shape.pointCount == 2) {
        storedPoints[0] = QPoint(1, 1);
        storedPoints[1] = QPoint(kPlaneWidth - 1, kPlaneHeight - 1);
    } else if (m_shape.pointCount == 4) {
        storedPoints[0] = QPoint(1, 1);
        storedPoints[1] = QPoint(kPlaneWidth - 1, 1);
        storedPoints[2] = QPoint(kPlaneWidth - 1, kPlaneHeight - 1);
        storedPoints[3] = QPoint(1, kPlaneHeight - 1);
    }
}

// Needs an item with a preview view. In a 400 x 225 view, a drag from (300,200) to (100,50) scales
// to (1200,800) and (400,200), and is returned as "[400,200],[1200,800]".
QString SmartPageFrame::planeRectangleText(QPoint s, QPoint e) const
{
    const QWidget *view = item->previewView();
    const int w = view->width();
    const int h = view->height();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (w > 0 && h > 0) {
        QPoint a(1, 1), b(kPlaneWidth - 1, kPlaneHeight - 1);
        // The full view is matched exactly instead of scaled, since rounding would shrink it: in a
        // 400 x 225 view the corner (399,224) would become (1596,896) rather than (1599,899).
        if (s != QPoint(1, 1) || e != QPoint(w - 1, h - 1)) {
            a = QPoint(s.x() * kPlaneWidth / w, s.y() * kPlaneHeight / h);
            b = QPoint(e.x() * kPlaneWidth / w, e.y() * kPlaneHeight / h);
        }
        x1 = qMin(a.x(), b.x());
        y1 = qMin(a.y(), b.y());
        x2 = qMax(a.x(), b.x());
        y2 = qMax(a.y(), b.y());
    }
    // All zeros mean that nothing was drawn or the view has no size yet. The stored corners are
    // then sent as they are, without sorting.
    if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) {
        x1 = storedPoints[0].x();
        y1 = storedPoints[0].y();
        x2 = storedPoints[1].x();
        y2 = storedPoints[1].y();
    }
    return QStringLiteral("[%1,%2],[%3,%4]").arg(x1).arg(y1).arg(x2).arg(y2);
}

// A null pointer or an object that is not a combo box gives -1, the same value as a combo box with
// no selection.
int SmartPageFrame::comboIndex(const QObject *combo)
{
    auto *box = qobject_cast<const QComboBox *>(combo);
    return box ? box->currentIndex() : -1;
}

void SmartPageFrame::parseTwoPointText(const QString &text, QPoint *first, QPoint *second)
{
    *first = QPoint();
    *second = QPoint();
    // "[10,20],[30,40]" splits into "[10", "20]", "[30" and "40]"; each x loses its first
    // character and each y its last. A space after the middle comma would leave "[30", which reads
    // as 0.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() <= 3)
        return;
    const auto number = [](const QString &part) { return storedNumber(part); };
    *first = QPoint(number(parts[0].mid(1)), number(parts[1].left(parts[1].size() - 1)));
    *second = QPoint(number(parts[2].mid(1)), number(parts[3].left(parts[3].size() - 1)));
}

void SmartPageFrame::parsePointList(const QString &text, int count, QPoint *points, int capacity)
{
    // The whole array is cleared first, so a shorter list leaves no points from an earlier answer.
    for (int j = 0; j < capacity; ++j)
        points[j] = QPoint();
    const QStringList tokens = text.split(QLatin1Char(','));
    int i = 0;
    for (int j = 0; j < count && j < capacity; ++j) {
        if (i < tokens.size())
            points[j].setX(storedNumber(tokens[i++].mid(1)));
        if (i < tokens.size()) {
            const QString &y = tokens[i++];
            points[j].setY(storedNumber(y.left(y.size() - 1)));
        }
    }
}

namespace {

void showSlot(AL_ItemWidgetFactory *item, int row, int column, const QTime &start, const QTime &end, bool filled)
{
    // Parts 0 and 2 of the cell take the start and end time; a position without a cell widget is
    // skipped.
    QWidget *cell = item->timeSlotTable->cellWidget(row, column);
    if (!cell)
        return;
    item->setSlotCellText(cell, 0, asciitime::text(start, kSmartTimeFormat));
    item->setSlotCellText(cell, 2, asciitime::text(end, kSmartTimeFormat));
    if (filled)
        item->showSlotCellFilled(cell);
    else
        item->showSlotCellEmpty(cell);
}

} // namespace

void SmartPageFrame::fillSlotColumn(AL_ItemWidgetFactory *item, const QStringList &starts, const QStringList &ends,
                                    int count, int column)
{
    if (!item || !item->timeSlotTable)
        return;
    for (int row = 0; row < 4; ++row) {
        // A row needs the count and both lists to reach it: a count of 3 with two starts fills two
        // rows. The remaining rows are reset, so old times do not linger.
        if (row < count && row < starts.size() && row < ends.size())
            showSlot(item, row, column, QTime::fromString(starts[row], kSmartTimeFormat),
                     QTime::fromString(ends[row], kSmartTimeFormat), true);
        else
            showSlot(item, row, column, QTime(0, 0), QTime(0, 0), false);
    }
}

void SmartPageFrame::fillSlotColumnFromPeriods(AL_ItemWidgetFactory *item, const QString &periods, int count,
                                               int column)
{
    if (!item || !item->timeSlotTable)
        return;
    const QStringList parts = periods.split(QLatin1Char(','));
    for (int row = 0; row < 4; ++row) {
        if (row >= count || row >= parts.size()) {
            showSlot(item, row, column, QTime(0, 0), QTime(0, 0), false);
            continue;
        }
        const QString &part = parts[row];
        const int open = part.indexOf(QLatin1Char('['));
        const int dash = part.indexOf(QLatin1Char('-'));
        const int close = part.indexOf(QLatin1Char(']'));
        // A malformed entry ends the whole fill: rows before it are already updated, while this
        // row and those after it keep their previous content.
        if (open < 0 || dash < 0 || close < 0 || !(open < dash && dash < close))
            return;
        // For "[8:0:0-17:30:0]" the marks are at 0, 6 and 14, giving "8:0:0" and "17:30:0", shown
        // as 08:00:00 and 17:30:00.
        const QStringList start = part.mid(open + 1, dash - open - 1).split(QLatin1Char(':'));
        const QStringList end = part.mid(dash + 1, close - dash - 1).split(QLatin1Char(':'));
        if (start.size() != 3 || end.size() != 3)
            return;
        // Single-letter fields accept one or two digits, unlike the two-digit format that
        // fillSlotColumn reads with.
        const QString hms = QStringLiteral("h:m:s");
        showSlot(item, row, column, QTime::fromString(start.join(QLatin1Char(':')), hms),
                 QTime::fromString(end.join(QLatin1Char(':')), hms), true);
    }
}

void SmartPageFrame::scalePoints(int targetWidth, int targetHeight, int sourceWidth, int sourceHeight,
                                 QPoint *points, int count)
{
    // Sizes below 1, as from a view not laid out yet, leave the points unchanged and keep the
    // division below from dividing by zero.
    if (targetWidth < 1 || targetHeight < 1 || sourceWidth < 1 || sourceHeight < 1)
        return;
    for (int i = 0; i < count; ++i) {
        if (points[i].isNull())
            continue;
        // Multiplying before dividing matters in integer arithmetic: 799 * 400 / 1600 is 199,
        // whereas 400 / 1600 on its own would be 0.
        points[i] = QPoint(points[i].x() * targetWidth / sourceWidth, points[i].y() * targetHeight / sourceHeight);
    }
}

void SmartPageFrame::normalizeTimeText(QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() <= 2)
        return;
    // "8:5:0" becomes "08:05:00". Fields are padded but not range-checked, and any after the third
    // are dropped; a text with fewer than three is left alone.
    text = QString::asprintf("%02d:%02d:%02d", storedNumber(parts[0]), storedNumber(parts[1]),
                             storedNumber(parts[2]));
}

void SmartPageFrame::setWholeDay(AL_ItemWidgetFactory *item, int column)
{
    // A column outside the table, including -1, changes nothing.
    if (!item || !item->timeSlotTable || column < 0 || column >= item->timeSlotTable->columnCount())
        return;
    item->setSlotCell(0, column, QStringLiteral("00:00:00"), QStringLiteral("23:59:59"));
    for (int row = 1; row < 4; ++row)
        item->setSlotCell(row, column, QStringLiteral("00:00:00"), QStringLiteral("00:00:00"));
}
