#ifndef PAVOLEN_MAINWINDOW_CSYSPATHCONFIG_H
#define PAVOLEN_MAINWINDOW_CSYSPATHCONFIG_H

#include "systemconfigstore.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QNvrWebMessageBox;
class QPushButton;

// Second page of the local settings: the folders of manual recordings,
// screenshots and playback backups (settings item 2). Folders are chosen
// with a folder chooser only and saved together with Save.
class CSysPathConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CSysPathConfig(QWidget *parent = nullptr);
    ~CSysPathConfig() override;

    void initLayout();
    void setPathConfig(const PathConfig *config);

    QLineEdit *manualRecordEdit() const { return m_ManualRecordlineEdit; }
    QLineEdit *screenShotEdit() const { return m_ScreenShotlineEdit; }
    QLineEdit *recordBackupEdit() const { return m_RecordBackuplineEdit; }
    QPushButton *manualRecordBrowse() const { return m_ManualRecordBtn; }
    QPushButton *openManualRecord() const { return m_OpenManualRecordBtn; }
    QPushButton *openScreenShot() const { return m_OpenScreenShotBtn; }
    QPushButton *openRecordBackup() const { return m_OpenRecordBackupBtn; }
    QPushButton *saveButton() const { return m_SaveBtn; }
    QNvrWebMessageBox *messageBox() const { return m_messageBox; }

    // Test seam: answers the folder chooser instead of showing it (an empty
    // answer is a cancel). Without one the chooser runs modally.
    using FolderChooser = std::function<QString(const QString &start)>;
    static void setFolderChooser(FolderChooser chooser);

public slots:
    void OnManualRecrodBtnClicked();
    void OnScreenShotBtnClicked();
    void OnRecordBackupBtnClicked();
    void OnOpenManualRecrodBtnClicked();
    void OnOpenScreenShotBtnClicked();
    void OnOpenRecordBackupBtnClicked();
    void OnSaveBtnClicked();

private:
    void browse(QLineEdit *field, QPushButton *open);
    static void showFolder(QLineEdit *field, QPushButton *open, const QString &folder);
    static void openFolder(const QLineEdit *field);

    PathConfig m_config{};
    QNvrWebMessageBox *m_messageBox = nullptr;

    QLabel *m_lblManualRecord = nullptr;
    QLineEdit *m_ManualRecordlineEdit = nullptr;
    QPushButton *m_ManualRecordBtn = nullptr;
    QPushButton *m_OpenManualRecordBtn = nullptr;
    QLabel *m_lblScreenShot = nullptr;
    QLineEdit *m_ScreenShotlineEdit = nullptr;
    QPushButton *m_ScreenShotBtn = nullptr;
    QPushButton *m_OpenScreenShotBtn = nullptr;
    QLabel *m_lblRecordBackup = nullptr;
    QLineEdit *m_RecordBackuplineEdit = nullptr;
    QPushButton *m_RecordBackupBtn = nullptr;
    QPushButton *m_OpenRecordBackupBtn = nullptr;
    QLabel *m_lb_Hint = nullptr;
    QPushButton *m_SaveBtn = nullptr;
};

#endif
