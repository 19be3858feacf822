#ifndef PAVOLEN_DEVICES_CHANNELLAYOUTANSWER_H
#define PAVOLEN_DEVICES_CHANNELLAYOUTANSWER_H

#include <QByteArray>

// A camera's device-type answer (1030) as the device page reads it to check
// the stored channel layout: bit 0 of the root RESPONSE_PARAM's Feature
// says the camera has two lenses. Widget-free.
struct ChannelLayoutAnswer
{
    enum Layout { NotAnAnswer = -1, SingleLens = 0, DualLens = 1 };

    // NotAnAnswer for an empty text or one whose first element is not
    // RESPONSE_PARAM.
    static Layout read(const QByteArray &text);
};

#endif
