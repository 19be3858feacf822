#ifndef PAVOLEN_REMOTECONFIG_EXTRA_RECORDCONFIGDOCUMENT_H
#define PAVOLEN_REMOTECONFIG_EXTRA_RECORDCONFIGDOCUMENT_H

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

class RemoteCfg_Widget;

// The camera's record configuration (answer 700, set 720) is one document
// that the storage pages share: each page writes its own element's members
// into the configuration store and sends the whole document built from it.

// The RecordConfig document built from the store's record members, with the
// schedule's periods grouped into one Workday per day code "0" to "7".
std::string buildRecordConfigDocument();

// Sends the document with set 720 and shows the result box on the page.
void saveRecordConfig(RemoteCfg_Widget *page, int64_t loginHandle, int channel);

// Seconds of "hh:mm[:ss]" counted to the minute; 0 for fewer than two fields.
int periodTimeSeconds(const QString &time);

// True when the period day;start;end is valid (start before end, to the
// minute) and neither of its ends lies within a period of the list (ends
// included) of the same day or of day "7"; day "7" is checked against every
// period.
bool periodFits(const QString &day, const QString &start, const QString &end, const QStringList &periods);

#endif
