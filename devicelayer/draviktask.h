#ifndef PAVOLEN_DEVICELAYER_DRAVIKTASK_H
#define PAVOLEN_DEVICELAYER_DRAVIKTASK_H

// A task queue of the player-device layer: notifications from the SDK's
// threads and commands from playback are posted here, handled on the GUI
// thread one at a time, and answered to the receiver (a playback window)
// with a copy that carries the handler's result. A stopped task posts
// nothing and drops what is already queued.

#include "dravikevent.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>

class DravikTask : public QObject
{
    Q_OBJECT
public:
    DravikTask();
    ~DravikTask() override;

    int postDeviceEvent(int64_t handle, int code, const char *text);
    int postAuxResponse(int64_t handle, int code, const char *text);
    int postCommand(int64_t command, const char *devId, int64_t flag, int64_t arg, const char *text);
    int postSdkMessage(uint32_t type, const char *payload, uint32_t length);
    // The event of an SDK message with its own copy of what it carries;
    // null when the payload is too short for its type.
    static QDravikEvent *sdkMessageEvent(uint32_t type, const char *payload, uint32_t length);
    int handleSdkMessage(const QDravikEvent &event);
    void start() { m_stopped = false; }
    void stop() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    void setReceiver(QObject *receiver) { m_receiver = receiver; }

    // Handlers (GUI thread).
    int onDeviceEvent(int64_t handle, int code, const QString &text);
    int onAUXResponse(int64_t handle, int code, const QString &text);
    int onCommand(int64_t command, const QString &devId, int64_t flag, int64_t arg, const QString &text);
    int onSdkMessage(int type, const QByteArray &payload, int64_t length, const QVariant &value,
                     const QVariant &value2);
    int parseSystemConfigString(int64_t handle, const QString &text);
    int parseDayMinuteMap(int64_t handle, const QString &text);
    int parseDaySlices(int64_t handle, const QString &text);
    int parseRecordFileList(int64_t handle, const QByteArray &text);
    int parsePlatformMinuteMap(const QByteArray &payload);
    int parsePlatformSlices(const QString &devId, const QString &slices);
    static int parseTimeSlice(const QString &day, const QString &slice, int64_t *startMs, int64_t *durationMs);
    int scanLocalDay(const QString &devId, const QString &dayKey);
    int scanLocalMonth(const QString &devId, const QString &dayText);

signals:
    void doTimerEvent(QTimerEvent *e);

protected:
    void timerEvent(QTimerEvent *) override {}
    void customEvent(QEvent *event) override;

private slots:
    void onThreadStarted() {}
    void onThreadFinished() { deleteLater(); }

private:
    bool post(QDravikEvent *event);
    int dispatch(QDravikEvent *event);

    QThread m_thread;
    QPointer<QObject> m_receiver;
    std::atomic<bool> m_stopped{false};
};

// The pieces of text between delimiter characters, empty pieces left out.
QStringList splitText(const QString &text, const QString &delimiters);

// One datagram "[Pavolen]:MM-dd hh:mm:ss,<message>\n" to 127.0.0.1:3000,
// the message cut at 2119 characters.
void sendUdpLog(int level, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
// The datagram text of sendUdpLog for a message (tests).
QByteArray udpLogText(const QByteArray &message);
// Tests send the datagrams to a port of their own.
void setUdpLogPort(quint16 port);

#endif
