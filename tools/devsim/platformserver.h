// The cloud platform: accounts, their device lists, relayed streams and the
// platform messages. Lives on the simulator's I/O thread.
#pragma once

#include "devsim.h"
#include "framedconnection.h"
#include "mediapump.h"
#include "replaypump.h"
#include "talkmodel.h"

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTimer>

#include <memory>

namespace devsim {

class SimCore;
class Device;
class PlatformServer;

class PlatformConnection : public FramedConnection
{
    Q_OBJECT
public:
    PlatformConnection(QTcpSocket *socket, PlatformServer *server);

    bool isLoggedIn() const { return m_account != nullptr; }
    const PlatformAccount *account() const { return m_account; }
    int watchCount() const { return int(m_watches.size()); }
    void sendMessage(quint32 type, const QByteArray &payload);
    void serviceWatches(qint64 nowMs);
    // A device became unreachable: its watches end.
    void endWatches(const QString &cloudId);
    bool canSee(const QString &deviceId) const;

protected:
    bool handleFrame(const dravik::wire::FrameView &frame) override;

private:
    struct Watch
    {
        QString devId;        // as the client asked (cloud id, maybe with "-CH-n")
        QString deviceId;     // scenario id
        int channel = 0;      // 0-based
        int streamIndex = 0;
        std::unique_ptr<MediaPump> pump;
    };

    bool handleLogin(const dravik::wire::FrameView &frame);
    void handleRequest(uint32_t seq, const dravik::wire::PlatformRequest &request);
    void addWatch(const dravik::wire::PlatformRequest &request);
    // Resolves "<cloud id>" or "<cloud id>-CH-<n>" to a device the account sees.
    Device *resolve(const QString &devId, int *channel) const;
    // Replays and record searches (platformserver_records.cpp).
    struct Replay
    {
        QString devId;
        QString deviceId;
        int channel = 0;
        std::unique_ptr<ReplayPump> pump;
        bool download = false;
        qint64 spanStartMs = 0;   // download span, ms after midnight
        qint64 spanEndMs = 0;
        int lastPercent = -1;
    };
    bool handleRecordRequest(uint32_t seq, const dravik::wire::PlatformRequest &request);
    void serviceReplays(qint64 nowMs);
    void downloadProgress(Replay &r, qint64 positionMs);
    std::vector<std::unique_ptr<Replay>> m_replays;

    PlatformServer *m_server;
    const PlatformAccount *m_account = nullptr;
    std::vector<std::unique_ptr<Watch>> m_watches;
    QTimer m_firstFrameTimer;
};

class PlatformServer : public QObject
{
    Q_OBJECT
public:
    explicit PlatformServer(SimCore *core);

    bool listen(bool ephemeral, QString *error);
    void shutDown();
    Endpoint endpoint() const { return m_endpoint; }
    SimCore *core() const { return m_core; }

    // Test controls.
    void injectMessage(quint32 type, const QByteArray &payload, const QString &account);
    void setLoginResult(const QString &user, int result, int times);
    void setStalled(bool stalled);
    void dropConnections();
    void setComboInfo(const QString &deviceId, const QByteArray &xml) { m_combo.insert(deviceId, xml); }
    PlatformStatus status() const;

    // Used by the connections and the core.
    int checkLogin(const QString &user, const QString &password, const PlatformAccount **account);
    QByteArray deviceList(const PlatformAccount &account) const;
    QByteArray sharePermissions(const PlatformAccount &account) const;
    QByteArray comboInfo(const QString &deviceId) const;
    TalkModel &talk() { return m_talk; }
    void deviceAvailability(Device *device, bool up);
    void serviceWatches(qint64 nowMs);
    void countRequest(int op) { m_status.requestOps.append(op); }
    void rename(const QString &devId, const QString &name) { m_names.insert(devId, name); }

private:
    void onNewConnection();

    SimCore *m_core;
    QTcpServer *m_server = nullptr;
    Endpoint m_endpoint;
    QList<PlatformConnection *> m_connections;
    struct LoginOverride
    {
        int result = 0;
        int times = -1;
    };
    QHash<QString, LoginOverride> m_loginOverrides;
    QHash<QString, QByteArray> m_combo;
    TalkModel m_talk;
    QHash<QString, QString> m_names;   // names given by the account, by list id
    bool m_stalled = false;
    PlatformStatus m_status;
};

} // namespace devsim
