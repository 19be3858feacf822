/*
 * Declares the page that reads the camera's menu language, shows it in a list and writes the
 * chosen one back.
 */
#ifndef PAVOLEN_REMOTECONFIG_NETWORK_SY_DEVLANGUAGE_WIDGET_H
#define PAVOLEN_REMOTECONFIG_NETWORK_SY_DEVLANGUAGE_WIDGET_H

#include "remotecfg_widget.h"

class QComboBox;

// "Devices Language": the camera's own menu language (get 205, set 227).
class SY_DevLanguage_Widget : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    explicit SY_DevLanguage_Widget(QWidget *parent);
    ~SY_DevLanguage_Widget() override;

    void getRemoteConfigCmd(int64_t loginHandle) override;

public slots:
    void onRefreshUI(const char *text, int command);
    void onLanguageSetBtnClicked();

private:
    void initUI();

    // Set by the first onRefreshUI; until then m_comboLanguage is null and a save does nothing.
    bool m_uiBuilt = false;
    QComboBox *m_comboLanguage = nullptr;
};

#endif
