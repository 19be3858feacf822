#ifndef PAVOLEN_MAINWINDOW_CONFIGANSWERS_H
#define PAVOLEN_MAINWINDOW_CONFIGANSWERS_H

// Readers of the device answers that the main window handles itself before
// it hands them on to the configuration windows. Each takes the answer text
// as the device sent it (XML read as Latin-1, values as attributes) and
// returns what the main window stores or shows; none touches a record.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

struct DRV_DEV_INFO;

namespace ConfigAnswers {

// The outcome texts of the aging-time query (207), the aging-time reset
// (1205) and the factory reset (1206); tr() is applied by the caller.
enum class AgingOutcome { ResetSucceeded, ResetFailed, QueryFailed };
AgingOutcome agingTimeQuery(const QByteArray &text);
const char *agingText(AgingOutcome outcome);
const char *factoryResetText(int result);

// Version answer (1012). ok is false when the document element is not the
// one the device kind answers with (camera RESPONSE_PARAM, NVR SystemInfo);
// the texts are empty when the answer does not carry them.
struct VersionInfo
{
    bool ok = false;
    QByteArray model;
    QByteArray fileSystemId;
};
VersionInfo parseVersion(int32_t kind, const QByteArray &text);

// Serial number answer (1019 cameras, 3000 NVRs): false when the document
// element is not RESPONSE_PARAM (1019) or SystemInfo (3000); *serial is
// empty when the element has no SerialNumber, and at most 31 bytes.
bool parseSerialNumber(int command, const QByteArray &text, QByteArray *serial);

// Function codes (1700): false when the document element is not
// RESPONSE_PARAM; *codes is the FuncCode attribute split at every ','
// (empty parts kept), empty when the attribute is absent or empty.
bool parseFuncCodes(const QByteArray &text, QStringList *codes);

// Capability flags (1020): sets each flag of the record that the answer
// names for the record's kind (plain substring search); never clears one.
void applyCapabilityFlags(DRV_DEV_INFO *record, const QByteArray &text);
// Copies the flags a dual-lens camera shares with its lens records.
void copyLensCapabilityFlags(DRV_DEV_INFO *lens, const DRV_DEV_INFO *device);

// The value of SystemConfigString of a RESPONSE_PARAM answer (empty when
// absent or malformed).
QByteArray systemConfigString(const QByteArray &text);

} // namespace ConfigAnswers

#endif
