#include "recordtypefilter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

const QList<RecordTypeToggle> &recordTypeToggles()
{
    static const QList<RecordTypeToggle> toggles = {
        {0, "btn_ordinary", QT_TRANSLATE_NOOP("RecordWnd", "Ordinary")},
        {1, "btn_move", QT_TRANSLATE_NOOP("RecordWnd", "Move")},
        {2, "btn_alarm", QT_TRANSLATE_NOOP("RecordWnd", "Alarm")},
        {5, "btn_vehicle_shape", QT_TRANSLATE_NOOP("RecordWnd", "Vehicle shape")},
        {6, "btn_human_shape", QT_TRANSLATE_NOOP("RecordWnd", "Human shape")},
        {7, "btn_license_plate", QT_TRANSLATE_NOOP("RecordWnd", "License plate")},
        {8, "btn_human_face", QT_TRANSLATE_NOOP("RecordWnd", "Human face")},
        {9, "btn_animal", QT_TRANSLATE_NOOP("RecordWnd", "animal")},
        {10, "btn_high_parabola", QT_TRANSLATE_NOOP("RecordWnd", "high altitude parabola")},
    };
    return toggles;
}

QHBoxLayout *buildRecordTypeRow(QWidget *owner, QList<QPushButton *> *buttons)
{
    auto *row = new QHBoxLayout;
    QFont font = owner->font();
    font.setPointSize(12);
    for (const RecordTypeToggle &t : recordTypeToggles()) {
        auto *button = new QPushButton(owner);
        button->setObjectName(QLatin1String(t.objectName));
        button->setCheckable(true);
        button->setChecked(true);
        auto *label = new QLabel(QCoreApplication::translate("RecordWnd", t.label), owner);
        label->setFont(font);
        row->addWidget(button);
        row->addWidget(label);
        row->addStretch(1);
        if (buttons)
            buttons->append(button);
    }
    row->addStretch(40);
    return row;
}

bool applyRecordTypeFlag(const PlayerDevicePtr &device, int loginType, int flag, bool checked)
{
    if (!device || flag < 0 || flag >= int(sizeof device->recordTypeFilter))
        return false;
    if (loginType != 1 && !device->abilityText().contains(QLatin1String("AlarmRecType_Set")))
        return false;
    device->recordTypeFilter[flag] = checked ? 1 : 0;
    return true;
}
