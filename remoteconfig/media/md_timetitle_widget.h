#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MD_TIMETITLE_WIDGET_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MD_TIMETITLE_WIDGET_H

#include "remotecfg_widget.h"
#include "sentvalues.h"

class PushButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The "Time and Title" page: the camera's on-screen display (time stamp,
// title, extra information) from answer 500, saved with set 525.
class MD_TimeTitle_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit MD_TimeTitle_Widget(QWidget *parent);

    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The title as the camera keeps it: GBK bytes as lower-case hex digits,
    // and back (GB2312, up to the first zero byte).
    static QByteArray titleToHex(const QString &title);
    static QString titleFromHex(const QByteArray &hex);
    // The request of set 525 for the controls' values; empty (with *error)
    // when the placement is refused.
    QByteArray saveText(QString *error) const;

    QComboBox *osdBox() const { return m_osd; }
    QComboBox *overlapBox() const { return m_overlap; }
    QComboBox *timePositionBox() const { return m_timePos; }
    QComboBox *timeFormatBox() const { return m_timeFormat; }
    QCheckBox *showWeekCheck() const { return m_showWeek; }
    QComboBox *titlePositionBox() const { return m_titlePos; }
    QLineEdit *titleEdit() const { return m_title; }

public slots:
    void onRefreshUI();
    void onClickedComboBoxChangeOSD(int index);
    void onClickedComboBoxChangeAddOtherInfo(int index);
    void onClickedComboBoxChangeTimePosition(int index);
    void onClickedComboBoxChangeTimeFormat(int index);
    void onClickedComboBoxChangeTitlePosition(int index);
    void onDefaultParameterBtnClicked();
    void onSaveBtnClicked();

private:
    void initUI();
    void setOsdControlsEnabled(bool enabled);

    bool uiBuilt = false;
    QComboBox *m_osd = nullptr;
    QComboBox *m_overlap = nullptr;
    QComboBox *m_timePos = nullptr;
    QComboBox *m_timeFormat = nullptr;
    QCheckBox *m_showWeek = nullptr;
    QComboBox *m_titlePos = nullptr;
    QLineEdit *m_title = nullptr;
    // The answer's values, sent back for the controls left untouched.
    SentValues m_sent;
    PushButton *m_defaultBtn = nullptr;
    PushButton *m_saveBtn = nullptr;
};

#endif
