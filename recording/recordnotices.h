#ifndef PAVOLEN_RECORDING_RECORDNOTICES_H
#define PAVOLEN_RECORDING_RECORDNOTICES_H

// The record manager's word to the record schedule page. Emitted on any
// thread; connected to the page, a notice from a schedule or recording
// thread arrives queued on the GUI thread, and the page then reads what
// changed through RecordManager::scheduleStatus and entryState.

#include <QObject>
#include <QString>
#include <QStringList>

class RecordNotices : public QObject
{
    Q_OBJECT
signals:
    // The run state of the scheme, or the state of one of its channels, changed.
    void statusChanged(const QString &schName);
    // Entries of these schemes took the serial their device learnt (emitted
    // on the GUI thread before the repair returns).
    void entriesRepaired(const QStringList &schNames);
};

#endif // PAVOLEN_RECORDING_RECORDNOTICES_H
