// File transfers to and from LAN devices (firmware, configuration files).
#pragma once

namespace dravik::transfers {

// Ends every running transfer and waits for its thread (library shut-down,
// after the log-ins are closed).
void stopAll();

}  // namespace dravik::transfers
