#include "pagewidgets.h"

#include "pushbutton.h"
#include "skinhelper.h"

#include <QComboBox>

const char kIpv4Pattern[] = "^([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\."
                            "([01]?\\d\\d?|2[0-4]\\d|25[0-5])\\.([01]?\\d\\d?|2[0-4]\\d|25[0-5])$";

PushButton *makeSkinButton(const QString &text, QWidget *parent, int width, int height)
{
    auto *button = new PushButton(parent);
    button->setText(text);
    button->setImage(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/mw_button"));
    button->setFixedSize(width, height);
    return button;
}

void setAllEnabled(const QList<QWidget *> &widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

void selectText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

int leadingNumber(const std::string &text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    int sign = 1;
    if (text[i] == '+' || text[i] == '-')
        sign = text[i++] == '-' ? -1 : 1;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return sign * value;
}
