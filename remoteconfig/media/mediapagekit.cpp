#include "mediapagekit.h"

#include "pushbutton.h"
#include "qnvrwebmessagebox.h"
#include "skinpaths.h"

#include <QComboBox>

namespace mediapage {

PushButton *skinButton(const QString &text, QWidget *parent)
{
    auto *button = new PushButton(parent);
    button->setImage(SkinPaths::mainWindowFolder() + QStringLiteral("mw_button"));
    button->setText(text);
    button->setFixedSize(75, 23);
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

} // namespace mediapage
