/*
 * Sorts numeric ids into groups, and the group decides which one-pixel edge is black and which
 * event a label posts. The constructor creates the caption and four edge labels, setLabelGeometry
 * places them and paints the group's resting edges, and enterEvent posts the id to the parent and
 * highlights the caption. No handler here reacts to the mouse leaving, so the highlight stays
 * until setTextColor is called.
 */
#include "qsysconfiglabel.h"

#include "pavolenevent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {

enum LabelGroup { NoGroup, HeaderBottomLine, HeaderNoLine, ItemRightLine, ItemNoLine };

// Ids 0 to 19 each have a group; any other id gives NoGroup, so it posts no event and gets no
// edges from setLabelGeometry.
LabelGroup groupOf(int id)
{
    switch (id) {
    case 0: case 7: case 10: case 12: case 15:
        return HeaderBottomLine;
    case 4:
        return HeaderNoLine;
    case 1: case 2: case 3: case 8: case 9: case 11: case 13: case 14: case 16: case 17: case 18: case 19:
        return ItemRightLine;
    case 5: case 6:
        return ItemNoLine;
    default:
        return NoGroup;
    }
}

const QColor kBackground(235, 235, 235);

} // namespace

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::All, QPalette::Window, colour);
    widget->setPalette(pal);
    // A plain child widget shows its parent's background, so the palette colour appears only with
    // auto-fill on.
    widget->setAutoFillBackground(true);
}

QSysConfigLabel::QSysConfigLabel(int id, const QString &text, const QString &image, const QString &selectedImage,
                                 QWidget *parent)
    : QWidget(parent)
    , m_receiver(parent)
    , m_id(id)
    , m_text(text)
    , m_image(image)
    , m_selectedImage(selectedImage)
{
    setObjectName(QStringLiteral("QSysConfigLabel"));
    resize(255, 100);
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    m_LabelText = label("m_LabelText");
    m_LabelTextLeft = label("m_LabelTextLeft");
    m_LabelTextTop = label("m_LabelTextTop");
    m_LabelTextRight = label("m_LabelTextRight");
    m_LabelTextDown = label("m_LabelTextDown");
    fillBackground(this, kBackground);
    m_LabelText->setAlignment(Qt::AlignCenter);
    m_LabelText->setText(m_text);
    setCaptionLook(QColor(28, 169, 54), 10);
}

QSysConfigLabel::~QSysConfigLabel() = default;

int QSysConfigLabel::eventTypeFor(int id)
{
    switch (groupOf(id)) {
    case HeaderBottomLine:
    case HeaderNoLine:
        return PE_NavLabelHeader;
    case ItemRightLine:
    case ItemNoLine:
        return PE_NavLabelItem;
    case NoGroup:
        break;
    }
    return 0;
}

void QSysConfigLabel::setLabelGeometry(int x, int y, int w, int h)
{
    setGeometry(x, y, w, h);
    // The side lines own the corners: at 255 by 100 they sit at x 0 and 254, the top and bottom
    // lines span x 1 to 253, and the caption gets the inner 253 by 98.
    m_LabelTextLeft->setGeometry(0, 0, 1, h);
    m_LabelTextTop->setGeometry(1, 0, w - 2, 1);
    m_LabelTextRight->setGeometry(w - 1, 0, 1, h);
    m_LabelTextDown->setGeometry(1, h - 1, w - 2, 1);
    m_LabelText->setGeometry(1, 1, w - 2, h - 2);
    switch (groupOf(m_id)) {
    case HeaderBottomLine:
        setBorders(0, 0, 0, 1);
        break;
    case ItemRightLine:
        setBorders(0, 0, 1, 0);
        break;
    default:
        break;
    }
}

// A non-zero flag paints that edge black. The others take `off`: white at rest, or the label's own
// background when selected, which hides them.
void QSysConfigLabel::setLineColours(int left, int top, int right, int bottom, const QColor &off)
{
    fillBackground(m_LabelTextLeft, left ? Qt::black : off);
    fillBackground(m_LabelTextTop, top ? Qt::black : off);
    fillBackground(m_LabelTextRight, right ? Qt::black : off);
    fillBackground(m_LabelTextDown, bottom ? Qt::black : off);
}

void QSysConfigLabel::setBorders(int left, int top, int right, int bottom)
{
    setLineColours(left, top, right, bottom, Qt::white);
}

void QSysConfigLabel::setSelectedBorders(int left, int top, int right, int bottom)
{
    setLineColours(left, top, right, bottom, kBackground);
}

void QSysConfigLabel::setCaptionLook(const QColor &colour, int pointSize)
{
    QPalette pal = m_LabelText->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, colour);
    m_LabelText->setPalette(pal);
    QFont font(QStringLiteral("Timers"), pointSize, QFont::Bold);
    m_LabelText->setFont(font);
}

void QSysConfigLabel::setTextColor(const QColor &colour)
{
    setCaptionLook(colour, 10);
}

void QSysConfigLabel::setText(const QString &text)
{
    m_text = text;
    m_LabelText->setText(text);
}

void QSysConfigLabel::enterEvent(QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        const int type = eventTypeFor(m_id);
        // The event is queued, so the receiver handles it after this method returns; Qt then
        // deletes it.
        if (type != 0 && m_receiver)
            QCoreApplication::postEvent(m_receiver, PavolenEvent::withInt(type, m_id, 0));
        // The caption grows from 10 to 12 points here; setTextColor brings back 10 along with its
        // colour.
        setCaptionLook(QColor(236, 108, 0), 12);
    }
    QWidget::enterEvent(event);
}
