// Test controls of the firmware and configuration transfers.
#include "device.h"
#include "simcore.h"

namespace devsim {

void Simulator::setUpgradeVerdict(const QString &deviceId, int checkMs, int result, int rebootDownMs)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId)) {
            // A negative check time becomes 0, while the verdict and the reboot time are stored as
            // given.
            d->files().checkMs = qMax(0, checkMs);
            d->files().verdict = result;
            d->files().rebootDownMs = rebootDownMs;
        }
    });
}

void Simulator::setTransferFault(const QString &deviceId, TransferFault fault, qint64 stallAfterBytes)
{
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId)) {
            d->files().fault = fault;
            d->files().stallAfter = stallAfterBytes;
        }
    });
}

// An unknown device gives a default-constructed status. The lambda fills a local through a
// reference, so run() has to finish before the return.
FileTransferStatus Simulator::files(const QString &deviceId) const
{
    FileTransferStatus s;
    run([&](SimCore &core) {
        if (Device *d = core.device(deviceId))
            s = d->files().status;
    });
    return s;
}

} // namespace devsim
