#ifndef PAVOLEN_NVRCONFIG_QSYSCNFGENERALSETTING_H
#define PAVOLEN_NVRCONFIG_QSYSCNFGENERALSETTING_H

// The General page: the transparency of the NVR's own menus, its monitor
// resolution (the list comes from the NVR), its start-up wizard and its
// device ID. Read with get 2500, written with set 2520.

#include "nvrconfigpage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class QSysCnfGeneralSetting : public NvrConfigPage
{
    Q_OBJECT
public:
    static constexpr int kGet = 2500;
    static constexpr int kSet = 2520;

    QSysCnfGeneralSetting(int pageId, CNVRConfig *window);

    void layoutUi() override;
    void requestData(DRV_DEV_INFO *device) override;
    QVector<int> answerCommands() const override { return {kGet}; }
    void onAnswer(int command, const char *text) override;

    void parseGeneralConfig(const char *text);
    // The set text of the form's values.
    QByteArray buildSaveText() const;
    // The items of a resolution list text ("a,b,"): a piece no comma ends
    // is dropped, a leading comma ends the list.
    static QStringList parseResolutionList(const QByteArray &list);

private slots:
    void onSaveBtnClicked();

private:
    QLabel *m_labelTransparency = nullptr;
    QComboBox *m_cbxTransparency = nullptr;
    QLabel *m_labelDeviceID = nullptr;
    QLineEdit *m_lineEditDeviceID = nullptr;
    QLabel *m_labelResolution = nullptr;
    QComboBox *m_cbxResolution = nullptr;
    QLabel *m_labelBootWizard = nullptr;
    QComboBox *m_cbxBootWizard = nullptr;
    QLabel *m_labelLine = nullptr;
    QPushButton *m_btnSave = nullptr;
    QByteArray m_language;
    QString m_resolution;
};

#endif
