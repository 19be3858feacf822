#ifndef PAVOLEN_REMOTECONFIG_REMOTECONFIGSETTING_H
#define PAVOLEN_REMOTECONFIG_REMOTECONFIGSETTING_H

#include <QByteArray>
#include <QDialog>

#include <cstdint>

class QLabel;

// The camera configuration dialog of one device or lens. This build has the
// dialog's interface: it binds to the device and receives the answers; its
// page tree and pages come with the configuration pages, and it says so.
class RemoteConfigSetting : public QDialog
{
    Q_OBJECT
public:
    RemoteConfigSetting(QWidget *parent, int64_t loginHandle, int channel);
    ~RemoteConfigSetting() override;

    void setDevice(int64_t loginHandle, int channel);
    // The dispatcher of the configuration answers (code = result << 24 | command).
    void onConfigResponse(const QByteArray &text, int code);

    int64_t loginHandle() const { return m_loginHandle; }
    int channel() const { return m_channel; }
    int answersReceived() const { return m_answers; }
    int lastCode() const { return m_lastCode; }

private:
    QLabel *m_notice = nullptr;
    int64_t m_loginHandle = 0;
    int m_channel = -1;
    int m_answers = 0;
    int m_lastCode = 0;
};

#endif
