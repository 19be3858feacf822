// Shared fixture of the end-to-end tests: devsim in-process on loopback
// (ephemeral ports), the library started against it, and a recorder for
// everything the library's callbacks deliver.
#pragma once

#include "devsim.h"
#include "devsimnet.h"
#include "dravik.h"

#include <QByteArray>
#include <QSet>
#include <QList>
#include <QString>
#include <QtTest>

#include <atomic>
#include <memory>
#include <cstring>
#include <mutex>

namespace e2e {

// One status callback. A null pointer and an empty text both leave `data` empty; only `null` tells
// them apart.
struct DeviceEvent {
    qint64 handle;
    int code;
    bool null;
    QByteArray data;
};

// One answer to a request. `code` packs the command together with its result, so a comparison has
// to unpack it first, as answersFor() does.
struct Answer {
    qint64 handle;
    int code;
    QByteArray text;
};

struct PlatformMessage {
    quint32 type;
    QByteArray payload;
    // The length as the callback reported it, kept even when the payload pointer was null, so it
    // can differ from payload.size().
    quint32 length;
};

// Everything the callbacks deliver, copied on the library's threads.
class Recorder {
public:
    static Recorder &instance()
    {
        // Built on first use, and the language makes that safe between threads. The callbacks are
        // static functions that ignore their user pointer, so this is how they reach the shared
        // state.
        static Recorder r;
        return r;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m);
        events.clear();
        answers.clear();
        platformMessages.clear();
        platformVideo = 0;
        platformAudio = 0;
        platformDevIds.clear();
        logLines.clear();
    }

    static int onStatus(int64_t handle, int32_t type, const char *data, void *)
    {
        DeviceEvent e{handle, type, data == nullptr, QByteArray()};
        if (data) {
            // Notice blocks are copied by their fixed size, because a copy up to the first zero
            // byte would cut a block that contains one. Other data is taken as terminated text.
            e.data = (type == QX_EV_NOTICE_BLOCK || type == QX_EV_NOTICE_BLOCK2)
                         ? QByteArray(data, QX_NOTICE_BLOCK_SIZE)
                         : QByteArray(data);
        }
        // Locked only after the copy above, so the mutex is held just for the append.
        std::lock_guard<std::mutex> lock(instance().m);
        instance().events.append(e);
        return 0;
    }

    static int onMessage(int64_t handle, int32_t code, const char *text, void *)
    {
        std::lock_guard<std::mutex> lock(instance().m);
        instance().answers.append(Answer{handle, code, text ? QByteArray(text) : QByteArray()});
        return 0;
    }

    static int onPlatformMessage(uint32_t type, const char *payload, uint32_t length)
    {
        std::lock_guard<std::mutex> lock(instance().m);
        instance().platformMessages.append(
            PlatformMessage{type, payload ? QByteArray(payload, int(length)) : QByteArray(), length});
        return 0;
    }

    static int onPlatformData(const char *devId, int32_t type, const uint8_t *, uint32_t length,
                              const QX_PlatformFrameInfo *)
    {
        std::lock_guard<std::mutex> lock(instance().m);
        // Empty frames are not counted, yet their device id is still recorded below.
        if (length > 0) {
            if (type == QX_DATA_VIDEO)
                ++instance().platformVideo;
            else if (type == QX_DATA_AUDIO)
                ++instance().platformAudio;
        }
        instance().platformDevIds.insert(QByteArray(devId));
        return 0;
    }

    static void onLog(int32_t, const char *text)
    {
        std::lock_guard<std::mutex> lock(instance().m);
        instance().logLines.append(QByteArray(text));
    }

    bool hasEvent(qint64 handle, int code)
    {
        // Takes no lock here: eventCount() locks `m`, and a std::mutex must not be locked twice by
        // one thread.
        return eventCount(handle, code) > 0;
    }

    int eventCount(qint64 handle, int code)
    {
        std::lock_guard<std::mutex> lock(m);
        int n = 0;
        for (const auto &e : events)
            n += (e.handle == handle && e.code == code) ? 1 : 0;
        return n;
    }

    DeviceEvent lastEvent(qint64 handle, int code)
    {
        std::lock_guard<std::mutex> lock(m);
        // Searches from the newest entry: with codes 4, 2, 4 recorded for a handle, asking for 4
        // returns the third event.
        for (int i = events.size() - 1; i >= 0; --i) {
            if (events[i].handle == handle && events[i].code == code)
                return events[i];
        }
        // Placeholder for no match, recognisable by its handle 0 when a real handle was asked for.
        return DeviceEvent{0, 0, true, QByteArray()};
    }

    QList<int> eventCodes(qint64 handle)
    {
        std::lock_guard<std::mutex> lock(m);
        QList<int> out;
        for (const auto &e : events) {
            if (e.handle == handle)
                out.append(e.code);
        }
        return out;
    }

    bool hasAnswer(qint64 handle, int command)
    {
        return !answersFor(handle, command).isEmpty();
    }

    // Matches the command part alone, so refusals are returned as well as successes; hasAnswer()
    // is therefore true for a failed request too.
    QList<Answer> answersFor(qint64 handle, int command)
    {
        std::lock_guard<std::mutex> lock(m);
        QList<Answer> out;
        for (const auto &a : answers) {
            if (a.handle == handle && QX_ANSWER_COMMAND(a.code) == command)
                out.append(a);
        }
        return out;
    }

    QList<PlatformMessage> platform(quint32 type)
    {
        std::lock_guard<std::mutex> lock(m);
        QList<PlatformMessage> out;
        for (const auto &p : platformMessages) {
            if (p.type == type)
                out.append(p);
        }
        return out;
    }

    int platformVideoCount()
    {
        std::lock_guard<std::mutex> lock(m);
        return platformVideo;
    }

    QList<QByteArray> logs()
    {
        std::lock_guard<std::mutex> lock(m);
        return logLines;
    }

    // Guards every field below. The methods lock it themselves; code that reads a field directly
    // while callbacks may run must hold it.
    std::mutex m;
    QList<DeviceEvent> events;
    QList<Answer> answers;
    QList<PlatformMessage> platformMessages;
    int platformVideo = 0;
    int platformAudio = 0;
    QSet<QByteArray> platformDevIds;
    QList<QByteArray> logLines;
};

// devsim with the default scenario on ephemeral ports, and the library
// initialised against it.
class Sim {
public:
    // On false, `error` is handed to the scenario loader and the simulator, but a refusal of the
    // discovery targets leaves it untouched.
    bool start(QString *error)
    {
        devsim::Scenario scenario;
        if (!devsim::Scenario::fromFile(devsim::defaultScenarioPath(), &scenario, error))
            return false;
        scenario.ephemeralPorts = true;
        sim.reset(new devsim::Simulator(relocateToTestNet(scenario)));
        if (!sim->start(error))
            return false;
        // The recorder outlives each Sim, so what an earlier run left is dropped before the
        // callbacks are registered.
        Recorder::instance().clear();
        QX_Init();
        QX_SetLogCallBack(&Recorder::onLog, 3);
        QX_Loc_SetStatusCallBack(&Recorder::onStatus, this);
        QX_Loc_SetMessageCallBack(&Recorder::onMessage, this);
        QX_SetMessageCallBack(&Recorder::onPlatformMessage);
        QX_SetRealDataCallBack(&Recorder::onPlatformData);
        // Asked for only after the simulator started, since an ephemeral port is not known before
        // it is bound.
        const auto d = sim->discoveryEndpoint();
        const QByteArray targets = QStringLiteral("%1:%2").arg(d.address).arg(d.port).toLatin1();
        return QX_SetDiscoveryTargets(targets.constData()) == QX_OK;
    }

    void stop()
    {
        // The library is shut down while the simulator still runs, so its sessions never outlive
        // their peer.
        QX_Cleanup();
        // These settings are put back to fixed values so that a test's shorter times do not carry
        // over into the next one.
        QX_SetKeepAlive(2000, 10000);
        QX_SetRequestTimeout(5000);
        if (sim)
            sim->stop();
        sim.reset();
    }

    // Log-in to a scenario device; the device's answer comes as event 4.
    qint64 login(const QString &id, const char *user = "admin", const char *password = "724063", int channel = -1)
    {
        const auto ep = sim->endpoint(id);
        return QX_Loc_Login(ep.address.toLatin1().constData(), ep.port, user, password, 0, "", channel);
    }

    // The handle of an admin log-in to `id` once the device confirmed it
    // (event 4); 0 when it did not.
    qint64 loggedIn(const QString &id)
    {
        const qint64 h = login(id);
        return h > 0 && waitEvent(h, QX_EV_LOGGED_IN) ? h : 0;
    }

    // Looks at everything recorded since the last clear(), so an event that came before the call
    // still counts. For the same reason, waiting for a second event of the same code returns at
    // once; compare eventCount() instead.
    bool waitEvent(qint64 handle, int code, int timeoutMs = 10000)
    {
        return QTest::qWaitFor([&] { return Recorder::instance().hasEvent(handle, code); }, timeoutMs);
    }

    // Null before start() and after stop(); login() dereferences it unchecked, so it needs a
    // started Sim.
    std::unique_ptr<devsim::Simulator> sim;
};

}  // namespace e2e
