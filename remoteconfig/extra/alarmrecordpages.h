#ifndef PAVOLEN_REMOTECONFIG_EXTRA_ALARMRECORDPAGES_H
#define PAVOLEN_REMOTECONFIG_EXTRA_ALARMRECORDPAGES_H

#include "storagepage.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class RemoteConfigStore;

// Recording when an alarm fires: on the IO input, on motion, or when the
// network link goes down. The three pages differ only in their element of
// the record configuration, their arming check and a few captions.
class AlarmRecordPage : public StoragePage
{
    Q_OBJECT
public:
    using Member = std::string RemoteConfigStore::*;
    using ListMember = QStringList RemoteConfigStore::*;
    struct Section
    {
        const char *title;
        const char *mainStreamItem;
        const char *recordUnit;
        bool uploads;               // FTP and e-mail rows
        const char *preRecordPattern;  // validator of the pre-record field, or null
        Member stream, fileFormat, mediaType, preRecord, record, localStore, remoteStore, ftp, email;
        Member armed;                  // null: no arming check
        ListMember armingPeriods;
        const char *armingConflict;
    };

    void onRefreshUI();
    // True when neither end of the arming period lies within a scheduled period.
    bool checkTimeConflict(const QString &day, const QString &start, const QString &end,
                           const QStringList &periods) const;

public slots:
    virtual void onSaveBtnClicked();
    void onClickedComboBoxEnable(int index);

protected:
    AlarmRecordPage(QWidget *parent, const Section &section);

    // The arming and range checks; false after a notice.
    bool inputAccepted();
    void writeSection();

    QList<QWidget *> dependents() const;

    const Section &m_section;
    QComboBox *m_enableCombo = nullptr;
    QComboBox *m_streamCombo = nullptr;
    QComboBox *m_fileFormatCombo = nullptr;
    QComboBox *m_mediaTypeCombo = nullptr;
    QLineEdit *m_preRecordTimeEdit = nullptr;
    QLineEdit *m_recordTimeEdit = nullptr;
    QComboBox *m_ftpUploadCombo = nullptr;
    QComboBox *m_emailUploadCombo = nullptr;
};

class ST_IOAlarmVideo_Widget : public AlarmRecordPage
{
    Q_OBJECT
public:
    explicit ST_IOAlarmVideo_Widget(QWidget *parent = nullptr);
};

class ST_MotionAlarmVideo_Widget : public AlarmRecordPage
{
    Q_OBJECT
public:
    explicit ST_MotionAlarmVideo_Widget(QWidget *parent = nullptr);
};

// The network-loss page has no upload rows, no arming check, accepts a
// record time of 0 ("stop when the network is back") and, while disabled,
// quietly corrects values out of range.
class ST_OffNetVideo_Widget : public AlarmRecordPage
{
    Q_OBJECT
public:
    explicit ST_OffNetVideo_Widget(QWidget *parent = nullptr);

public slots:
    void onSaveBtnClicked() override;
};

#endif
