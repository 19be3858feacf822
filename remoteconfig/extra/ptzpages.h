#ifndef PAVOLEN_REMOTECONFIG_EXTRA_PTZPAGES_H
#define PAVOLEN_REMOTECONFIG_EXTRA_PTZPAGES_H

#include "formpage.h"

struct PtzConfigRecord;
class QComboBox;
class QLineEdit;

// The camera's PTZ configuration (answer 201) as two read-only pages: the
// serial protocol of its pan-tilt head, and the functions bound to presets.
// The camera takes no PTZ configuration back, so Default and Save do nothing.
class PtzConfigPage : public FormPage
{
    Q_OBJECT
public:
    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    void onBtnDefaultClicked();
    void onSaveBtnClicked();

protected:
    explicit PtzConfigPage(QWidget *parent);
    // The Default and Save buttons centred under the group, the block top left.
    void finishPtzPage();

    PushButton *m_defaultButton = nullptr;
};

class PTZ_CFG_Widget : public PtzConfigPage
{
    Q_OBJECT
public:
    explicit PTZ_CFG_Widget(QWidget *parent = nullptr);
    void onRefreshUI(const PtzConfigRecord &config);

private:
    QComboBox *m_protocolCombo = nullptr;
    QLineEdit *m_addressEdit = nullptr;
    QComboBox *m_baudRateCombo = nullptr;
    QComboBox *m_dataBitsCombo = nullptr;
    QComboBox *m_stopBitsCombo = nullptr;
    QComboBox *m_verifyCombo = nullptr;
    QComboBox *m_flowControlCombo = nullptr;
    QComboBox *m_bootActionCombo = nullptr;
};

class PTZ_ADV_Widget : public PtzConfigPage
{
    Q_OBJECT
public:
    explicit PTZ_ADV_Widget(QWidget *parent = nullptr);
    void onRefreshUI(const PtzConfigRecord &config);

    static constexpr int kRowsPerGroup = 15;
};

// Topics without a page of their own yet.
class NW_FTP_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit NW_FTP_Widget(QWidget *parent = nullptr);
};

class NW_SMTP_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit NW_SMTP_Widget(QWidget *parent = nullptr);
};

class AL_StorageSpace_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit AL_StorageSpace_Widget(QWidget *parent = nullptr);
};

class AL_VideoLost_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit AL_VideoLost_Widget(QWidget *parent = nullptr);
};

class MD_VideoCollectPtz_Widget : public QWidget
{
    Q_OBJECT
public:
    explicit MD_VideoCollectPtz_Widget(QWidget *parent = nullptr);
};

#endif
