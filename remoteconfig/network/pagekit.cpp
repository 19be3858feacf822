#include "pagekit.h"

#include "remoteconfigsetting.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace pagekit {

namespace {

// Refits its widget to the larger of the least size and what the widget's
// layout needs.
class RoomKeeper : public QObject
{
public:
    RoomKeeper(QWidget *widget)
        : QObject(widget)
        , m_least(widget->size())
    {
        widget->installEventFilter(this);
        refit(widget);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A hidden group's layout is activated on show, without a request.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            refit(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void refit(QWidget *widget) const
    {
        if (const QLayout *layout = widget->layout())
            widget->setFixedSize(m_least.expandedTo(layout->totalMinimumSize()));
    }

    const QSize m_least;
};

// Asks for its widget's whole size and room for the vertical scroll bar
// beside it, where a plain scroll area asks for no more than a few dozen
// lines of text.
class HolderArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

} // namespace

RemoteConfigSetting *owningDialog(QWidget *page)
{
    for (QWidget *w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->inherits("RemoteConfigSetting"))
            return static_cast<RemoteConfigSetting *>(w);
    }
    return nullptr;
}

QGroupBox *makeRoomyGroup(const QString &title, QWidget *parent, int width, int height)
{
    QGroupBox *group = makeGreenGroup(title, parent, width, height);
    keepRoomFor(group);
    return group;
}

void keepRoomFor(QWidget *group)
{
    new RoomKeeper(group);
}

QWidget *makeScrollingHolder(QWidget *group, QWidget *page)
{
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(group, 0, 0);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    auto *area = new HolderArea(page);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

} // namespace pagekit
