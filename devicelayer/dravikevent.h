#ifndef PAVOLEN_DEVICELAYER_DRAVIKEVENT_H
#define PAVOLEN_DEVICELAYER_DRAVIKEVENT_H

// One notification or command of the player-device layer, posted to a
// DravikTask and, with the handler's result, copied to the task's window.
//   2100 device event, 2102 device answer, 2104 command, 2105 SDK message
// (2101 and 2103 are reserved).

#include <QEvent>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>

class QDravikEvent : public QEvent
{
public:
    enum Type { DeviceEvent = 2100, AuxResponse = 2102, Command = 2104, SdkMessage = 2105 };

    explicit QDravikEvent(int type) : QEvent(QEvent::Type(type)) {}
    ~QDravikEvent() override;
    // The answer copy: every field, with the result set.
    QDravikEvent *answer(int64_t result) const;

    int64_t command = 0;
    int64_t result = 0;
    // Device event and answer: the log-in handle; SDK message: the payload
    // length; command: unused (the device id is in devId / params).
    int64_t handle = 0;
    int64_t code = 0;
    int64_t arg = 0;
    QVariant value;
    QVariant value2;
    QVariantMap params;
    QString devId; // command: the device id text
};

#endif
