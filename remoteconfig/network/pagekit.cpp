#include "pagekit.h"

#include "pushbutton.h"
#include "qnvrwebmessagebox.h"
#include "remoteconfigsetting.h"
#include "skinpaths.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace pagekit {

PushButton *skinButton(QWidget *parent, const QString &caption, int w, int h)
{
    auto *button = new PushButton(parent);
    button->setImage(SkinPaths::mainWindowFolder() + QStringLiteral("mw_button"));
    button->setText(caption);
    button->setFixedSize(w, h);
    return button;
}

PushButton *skinButton(QWidget *parent, const QString &caption, const char *objectName)
{
    PushButton *button = skinButton(parent, caption);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QWidget *buttonStrip(QWidget *parent, std::initializer_list<QWidget *> items)
{
    auto *strip = new QWidget(parent);
    strip->setFixedSize(200, 50);
    auto *layout = new QHBoxLayout(strip);
    for (QWidget *item : items) {
        if (item)
            layout->addWidget(item);
        else
            layout->addStretch(1);
    }
    layout->addStretch(16);
    return strip;
}

void pageColumn(QWidget *page, std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QVBoxLayout(page);
    layout->setMargin(5);
    for (QWidget *w : widgets) {
        if (w)
            layout->addWidget(w);
    }
    layout->addWidget(new QWidget(page));
    layout->addSpacing(20);
}

QGroupBox *greenGroup(const QString &title, QWidget *parent, int w, int h)
{
    auto *box = new QGroupBox(title, parent);
    box->setStyleSheet(QStringLiteral("QGroupBox::title{color:green;}"));
    if (w > 0 && h > 0)
        box->setFixedSize(w, h);
    return box;
}

QComboBox *comboBox(QWidget *parent, const QStringList &items, int w)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    if (w > 0)
        combo->setFixedWidth(w);
    return combo;
}

void showInfo(QWidget *parent, const QString &title, const QString &text)
{
    QNvrWebMessageBox box(parent);
    box.setTitle(title);
    box.setText(text);
    box.exec();
}

RemoteConfigSetting *owningDialog(QWidget *page)
{
    for (QWidget *w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->inherits("RemoteConfigSetting"))
            return static_cast<RemoteConfigSetting *>(w);
    }
    return nullptr;
}

} // namespace pagekit
