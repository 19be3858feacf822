#ifndef PAVOLEN_REMOTECONFIG_SYSTEMPAGES_H
#define PAVOLEN_REMOTECONFIG_SYSTEMPAGES_H

#include "unbuiltpage.h"

#include "sy_clocktime_widget.h"

class QLabel;

// The system pages of the configuration dialog, in the form the dialog
// drives them until they are built. Their refresh takes the answer text and
// the command, and parses the text itself.

class SY_Account_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit SY_Account_Widget(QWidget *parent);
public slots:
    void onRefreshUI(const char *text, int command) { countRefresh(command, text); }
};

class SY_DevLanguage_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit SY_DevLanguage_Widget(QWidget *parent);
public slots:
    void onRefreshUI(const char *text, int command) { countRefresh(command, text); }
};

class SY_Log_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit SY_Log_Widget(QWidget *parent);
public slots:
    void onRefreshUI(const char *text, int command) { countRefresh(command, text); }
};

class SY_TimeMaintain_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit SY_TimeMaintain_Widget(QWidget *parent);
public slots:
    void onRefreshUI(const char *text, int command) { countRefresh(command, text); }
};

class SY_VersionInfor_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit SY_VersionInfor_Widget(QWidget *parent);
public slots:
    void onRefreshUI(const char *text, int command) { countRefresh(command, text); }
};

class SY_SystemMaintain_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit SY_SystemMaintain_Widget(QWidget *parent);
    QString hintText() const;
    QStringList funcCodes() const { return m_funcCodes; }
public slots:
    // Keeps the comma-separated function-code list (1700).
    void onFuncCodeResponse(const char *text, int command);
    // Asks the device to reboot (system control 1007), without asking the operator.
    void onRebootBtnClicked();
    void setHintText(const QString &text);
private:
    QLabel *m_hint = nullptr;
    QStringList m_funcCodes;
};

#endif
