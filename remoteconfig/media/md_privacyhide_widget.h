#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MD_PRIVACYHIDE_WIDGET_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MD_PRIVACYHIDE_WIDGET_H

#include "remotecfg_widget.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>

class MediaPreview;
class PushButton;
class QLabel;
class QTimer;

// The "Privacy Mask" page: up to four rectangles drawn on a live preview of
// the main stream, shown from the camera's stored masks (500), saved and
// cleared with set 529 (the same areas for both streams).
class MD_PrivacyHide_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit MD_PrivacyHide_Widget(QWidget *parent);
    ~MD_PrivacyHide_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;
    int setDeviceInfo(DeviceCapability *capability) override;

    // The request of set 529: sixteen values (x, y, width, height of areas
    // 1 to 4) for the main and the sub stream alike.
    static QByteArray maskRequest(const std::array<int, 16> &values);

    MediaPreview *preview() const { return m_view.get(); }
    QLabel *hintLabel() const { return m_hint; }
    const std::array<QString, 16> &maskValues() const { return m_maskValues; }
    int retryCount() const { return m_retryCount; }

public slots:
    void onRefreshUI();
    void startPreview();
    void stopPreview();
    void onClearBtnClicked();
    void onSaveBtnClicked();
    void slotCheckDrawLastMaskRect();

protected:
    void customEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void initUI();
    bool previewUsable() const;

    bool uiBuilt = false;
    std::array<QString, 16> m_maskValues;
    QTimer *m_retryTimer = nullptr;
    int m_retryCount = 0;
    QLabel *m_hint = nullptr;
    PushButton *m_clearBtn = nullptr;
    PushButton *m_saveBtn = nullptr;
    std::unique_ptr<MediaPreview> m_view;
};

#endif
