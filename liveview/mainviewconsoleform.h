#ifndef PAVOLEN_LIVEVIEW_MAINVIEWCONSOLEFORM_H
#define PAVOLEN_LIVEVIEW_MAINVIEWCONSOLEFORM_H

#include <QWidget>

class MainView;

// The 40-pixel console bar along the bottom of the live-view page: full
// screen, display mode, stop all, patrol, electronic zoom, the pane layouts
// and the factory-mode preset call.
//
// This build has the bar's state and the three toggles other code calls
// (stop all, patrol, display mode); its buttons, images and layout are not
// in yet.
class MainViewConsoleForm : public QWidget
{
    Q_OBJECT
public:
    explicit MainViewConsoleForm(MainView *page);
    ~MainViewConsoleForm() override;

    // Callers that want a definite state set the flags first, then toggle.
    bool patrolOn = false;
    bool zoomOn = false;
    bool pavedDisplay = false;

    void relayout();

public slots:
    // Stops patrol, then every pane.
    void on_m_btnStop_clicked();
    void on_m_btnPatrol_clicked();
    void on_m_btnDisplayMode_clicked();

private:
    MainView *m_page;
};

#endif // PAVOLEN_LIVEVIEW_MAINVIEWCONSOLEFORM_H
