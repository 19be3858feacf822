#include "pagekit.h"

#include "remoteconfigsetting.h"

#include <QEvent>
#include <QGroupBox>
#include <QLayout>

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

} // namespace pagekit
