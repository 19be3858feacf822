// File transfers to and from LAN devices (firmware, configuration files).
#pragma once

#include <cstdint>

namespace dravik::transfers {

// Ends the transfer of a log-in and waits for its thread (the log-in's
// log-out, after its connection is closed, so a transfer that waits for the
// device gives up at once). Its outcome is reported no more.
void stop(int64_t loginHandle);

// Ends every running transfer and waits for its thread (library shut-down,
// after the log-ins are closed).
void stopAll();

}  // namespace dravik::transfers
