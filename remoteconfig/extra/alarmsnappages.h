#ifndef PAVOLEN_REMOTECONFIG_EXTRA_ALARMSNAPPAGES_H
#define PAVOLEN_REMOTECONFIG_EXTRA_ALARMSNAPPAGES_H

#include "storagepage.h"

#include <string>

class QComboBox;
class QLineEdit;
class RemoteConfigStore;

// Snapshots when an alarm fires: on motion, on the IO input, or when the
// network link goes down; one element of the record configuration each.
class AlarmSnapPage : public StoragePage
{
    Q_OBJECT
public:
    using Member = std::string RemoteConfigStore::*;
    struct Section
    {
        const char *title;
        const char *captureCaption;
        const char *captureUnit;
        bool uploads;       // FTP and e-mail rows
        bool rangeChecks;   // 1-5 and 1-60 on save
        bool validators;    // one digit 1-5 and two digits
        Member preTake, totalTake, localStore, remoteStore, ftp, email;
    };

    void onRefreshUI();

public slots:
    void onClickedComboBoxEnable(int index);

protected:
    AlarmSnapPage(QWidget *parent, const Section &section);
    void saveSection();

private:
    QList<QWidget *> dependents() const;

    const Section &m_section;
    QComboBox *m_enableCombo = nullptr;
    QLineEdit *m_preTakeTimeEdit = nullptr;
    QLineEdit *m_totalTakeTimeEdit = nullptr;
    QComboBox *m_ftpUploadCombo = nullptr;
    QComboBox *m_emailUploadCombo = nullptr;
};

class ST_MotionAlarmCapture_Widget : public AlarmSnapPage
{
    Q_OBJECT
public:
    explicit ST_MotionAlarmCapture_Widget(QWidget *parent = nullptr);
public slots:
    void onStoreSetBtnClicked();
};

class ST_IOAlarmCapture_Widget : public AlarmSnapPage
{
    Q_OBJECT
public:
    explicit ST_IOAlarmCapture_Widget(QWidget *parent = nullptr);
public slots:
    void onSaveBtnClicked();
};

class ST_OffNetCapture_Widget : public AlarmSnapPage
{
    Q_OBJECT
public:
    explicit ST_OffNetCapture_Widget(QWidget *parent = nullptr);
public slots:
    void onSaveBtnClicked();
};

#endif
