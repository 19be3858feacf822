/*
 * Carries work from the SDK's callback threads to the thread that the task object lives in. The
 * post functions copy their arguments into a QDravikEvent and queue it; customEvent later takes it
 * out, dispatch calls the handler for its type, and a copy holding the result is posted to the
 * receiver. Once the stop flag is set, the typed post functions and customEvent do nothing. Two
 * text helpers and a small UDP log sender stand at the end.
 */
#include "draviktask.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QUdpSocket>

#include <cstdarg>
#include <cstdio>

QDravikEvent::~QDravikEvent() = default;

// Makes a new event of the same type with the result filled in. A copy is needed because Qt
// deletes the delivered event after customEvent returns, so that one cannot be posted again.
QDravikEvent *QDravikEvent::answer(int64_t r) const
{
    auto *copy = new QDravikEvent(int(type()));
    copy->command = command;
    copy->result = r;
    copy->handle = handle;
    copy->code = code;
    copy->arg = arg;
    copy->value = value;
    copy->value2 = value2;
    copy->params = params;
    copy->devId = devId;
    return copy;
}

DravikTask::DravikTask() = default;

DravikTask::~DravikTask() = default;

// Qt takes ownership here: the event must come from new, be filled in completely beforehand and
// not be touched afterwards. postEvent may be called from any thread.
bool DravikTask::post(QDravikEvent *event)
{
    QCoreApplication::postEvent(this, event, Qt::NormalEventPriority);
    return true;
}

int DravikTask::postDeviceEvent(int64_t handle, int code, const char *text)
{
    if (m_stopped)
        return 0;
    auto *e = new QDravikEvent(QDravikEvent::DeviceEvent);
    e->handle = handle;
    e->code = code;
    e->value = QString::fromUtf8(text ? text : "");
    post(e);
    return 0;
}

int DravikTask::postAuxResponse(int64_t handle, int code, const char *text)
{
    if (m_stopped)
        return 0;
    auto *e = new QDravikEvent(QDravikEvent::AuxResponse);
    e->handle = handle;
    e->code = code;
    // Answers are Latin-1 XML; the bytes are kept as they came.
    e->value = QByteArray(text ? text : "");
    post(e);
    return 0;
}

// The flag travels in the code field. A null text leaves the value unset, which the handler
// receives as an empty string.
int DravikTask::postCommand(int64_t command, const char *devId, int64_t flag, int64_t arg, const char *text)
{
    if (m_stopped)
        return 0;
    auto *e = new QDravikEvent(QDravikEvent::Command);
    e->command = command;
    e->devId = QString::fromUtf8(devId ? devId : "");
    e->code = flag;
    e->arg = arg;
    if (text)
        e->value = QString::fromUtf8(text);
    e->params.insert(QStringLiteral("devId"), e->devId);
    post(e);
    return 0;
}

// Decodes a message while the SDK's buffer is still valid. The payload length is stored in the
// handle field, and a null payload gives an event without a value. The caller owns the result,
// which is null for a dropped message.
QDravikEvent *DravikTask::sdkMessageEvent(uint32_t type, const char *payload, uint32_t length)
{
    auto *e = new QDravikEvent(QDravikEvent::SdkMessage);
    e->handle = length;
    e->code = type;
    if (!payload)
        return e;
    if (type == 8249) {
        // Device id at 0, the slice list at 296; a shorter payload is dropped.
        if (length < 296) {
            qWarning("player layer: message 8249 of %u bytes dropped (needs 296)", length);
            delete e;
            return nullptr;
        }
        e->value2 = QString::fromUtf8(payload, int(qstrnlen(payload, 32)));
        // The list is whatever follows byte 296, up to the first zero or the end: 300 bytes leave
        // at most 4, and exactly 296 leave an empty list.
        e->value = QString::fromUtf8(payload + 296, int(qstrnlen(payload + 296, length - 296)));
    } else if (type == 3500) {
        e->value = QString::fromUtf8(payload, int(qstrnlen(payload, length)));
    } else {
        // Other types are not interpreted; all bytes are kept, zeros included.
        e->value = QByteArray(payload, int(length));
    }
    return e;
}

int DravikTask::postSdkMessage(uint32_t type, const char *payload, uint32_t length)
{
    if (m_stopped)
        return 0;
    QDravikEvent *e = sdkMessageEvent(type, payload, length);
    if (!e)
        return -1;
    post(e);
    return 0;
}

// Only raw messages fill the byte argument. Those decoded to text pass empty bytes there and their
// text in the value arguments.
int DravikTask::handleSdkMessage(const QDravikEvent &e)
{
    return onSdkMessage(int(e.code), e.value.type() == QVariant::ByteArray ? e.value.toByteArray() : QByteArray(),
                        e.handle, e.value, e.value2);
}

void DravikTask::customEvent(QEvent *event)
{
    if (m_stopped)
        return;
    // The cast is unchecked, so no custom event of another class may be posted to this object.
    auto *e = static_cast<QDravikEvent *>(event);
    const int64_t result = dispatch(e);
    // Without a receiver the handler has still run; just the answer is left out.
    if (QObject *receiver = m_receiver.data())
        QCoreApplication::postEvent(receiver, e->answer(result), Qt::NormalEventPriority);
}

int DravikTask::dispatch(QDravikEvent *e)
{
    switch (int(e->type())) {
    case QDravikEvent::DeviceEvent:
        return onDeviceEvent(e->handle, int(e->code), e->value.toString());
    case QDravikEvent::AuxResponse:
        // Decoding waits until here because postAuxResponse stores the raw bytes; Latin-1 maps
        // each byte to one character.
        return onAUXResponse(e->handle, int(e->code), QString::fromLatin1(e->value.toByteArray()));
    case QDravikEvent::Command:
        return onCommand(e->command, e->devId, e->code, e->arg, e->value.toString());
    case QDravikEvent::SdkMessage:
        return handleSdkMessage(*e);
    default:
        return 0;
    }
}

// Each character of the delimiters splits by itself, and empty pieces are left out: "a,,b;" with
// ",;" gives "a" and "b".
QStringList splitText(const QString &text, const QString &delimiters)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (delimiters.contains(c)) {
            if (!piece.isEmpty())
                pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

QByteArray udpLogText(const QByteArray &message)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    char prefix[40];
    std::snprintf(prefix, sizeof prefix, "[Pavolen]:%02d-%02d %02d:%02d:%02d,", d.month(), d.day(), t.hour(),
                  t.minute(), t.second());
    // The prefix takes 25 characters and the message at most 2119, so with the line end a datagram
    // stays within 2145 bytes.
    return QByteArray(prefix) + message.left(2119) + '\n';
}

// Atomic because the port can be changed while other threads are logging.
static std::atomic<quint16> s_udpLogPort{3000};

void setUdpLogPort(quint16 port)
{
    s_udpLogPort = port;
}

void sendUdpLog(int, const char *format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 4095 characters and always ends with a zero; udpLogText then shortens
    // it further.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    const QByteArray text = udpLogText(QByteArray(buffer));
    QUdpSocket socket;
    // Sent to this machine only, and the result is ignored, so logging goes on unhindered when
    // nobody listens.
    socket.writeDatagram(text, QHostAddress(QHostAddress::LocalHost), s_udpLogPort.load());
}
