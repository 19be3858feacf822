#ifndef PAVOLEN_MAINWINDOW_SETTINGSFORM_H
#define PAVOLEN_MAINWINDOW_SETTINGSFORM_H

#include <QComboBox>
#include <QLabel>
#include <QStringList>

// Widgets of the local settings pages: right-aligned row labels, left-aligned
// hints, and option boxes whose items carry their index as item data.
namespace SettingsForm {

inline QLabel *rowLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

inline QLabel *hintLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

inline QComboBox *comboBox(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    for (int i = 0; i < items.size(); ++i)
        box->addItem(items.at(i), i);
    return box;
}

} // namespace SettingsForm

#endif
