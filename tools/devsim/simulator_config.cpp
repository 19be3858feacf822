// Test controls of the devices' configuration answers.
#include "devsim.h"

#include "device.h"
#include "simcore.h"

namespace devsim {

// Releasing a command runs its stored answers in the order they were held and puts those of other
// commands back in their old order.
void Device::setAnswersHeld(int command, bool held)
{
    if (held) {
        m_heldCommands.insert(command);
        return;
    }
    m_heldCommands.remove(command);
    // The member is emptied before any answer runs, so one held during the loop joins the fresh
    // list.
    const auto answers = m_heldAnswers;
    m_heldAnswers.clear();
    for (const auto &answer : answers) {
        if (answer.first == command)
            answer.second();
        else
            m_heldAnswers.append(answer);
    }
}

void Simulator::holdAnswers(const QString &deviceId, int command, bool hold)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            d->setAnswersHeld(command, hold);
    });
}

} // namespace devsim
