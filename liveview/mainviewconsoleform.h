#ifndef PAVOLEN_LIVEVIEW_MAINVIEWCONSOLEFORM_H
#define PAVOLEN_LIVEVIEW_MAINVIEWCONSOLEFORM_H

#include <QWidget>

class MainView;
class QComboBox;
class QLabel;
class QPushButton;

// The 40-pixel console bar along the bottom of the live-view page: full
// screen, display mode, stop all, patrol, electronic zoom, the pane layouts
// and, in factory mode, calling a preset on every camera.
//
// Layout, full-screen and preset commands are posted to the page as
// PavolenEvents (1003, 1005, 1022); the toggles call the video grid and the
// device tree directly. Electronic zoom also concerns the two playback
// pages, which the main window reaches: it listens to electronicZoomChanged.
class MainViewConsoleForm : public QWidget
{
    Q_OBJECT
public:
    explicit MainViewConsoleForm(MainView *page);
    ~MainViewConsoleForm() override;

    // Callers that want a definite state set the flag to the opposite
    // first, then call its toggle.
    bool patrolOn = false;
    bool zoomOn = false;
    bool pavedDisplay = false;

    // Places the buttons for the bar's width (the page calls it after it
    // gave the bar its geometry).
    void relayout();

    // The form's widgets.
    QPushButton *m_btnFull = nullptr;
    QPushButton *m_btnDisplayMode = nullptr;
    QPushButton *m_btnStop = nullptr;
    QPushButton *m_btnPatrol = nullptr;
    QPushButton *m_btnZoom = nullptr;
    QLabel *m_labPatrol = nullptr;
    QLabel *lb_Preset = nullptr;
    QComboBox *m_CmbPreset = nullptr;
    QPushButton *m_BtnCall = nullptr;
    QPushButton *m_btn1 = nullptr, *m_btn2 = nullptr, *m_btn2LR = nullptr, *m_btn4 = nullptr;
    QPushButton *m_btn6 = nullptr, *m_btn8 = nullptr, *m_btn9 = nullptr, *m_btn10 = nullptr;
    QPushButton *m_btn13 = nullptr, *m_btn16 = nullptr, *m_btn25 = nullptr, *m_btn36 = nullptr;
    QPushButton *m_btn49 = nullptr, *m_btn64 = nullptr;

signals:
    // Electronic zoom was switched on or off (the playback pages follow).
    void electronicZoomChanged(bool on);

public slots:
    void on_m_btn1_clicked();
    void on_m_btn2_clicked();
    void on_m_btn2LR_clicked();
    void on_m_btn4_clicked();
    void on_m_btn6_clicked();
    void on_m_btn8_clicked();
    void on_m_btn9_clicked();
    void on_m_btn10_clicked();
    void on_m_btn13_clicked();
    void on_m_btn16_clicked();
    void on_m_btn25_clicked();
    void on_m_btn36_clicked();
    void on_m_btn49_clicked();
    void on_m_btn64_clicked();
    void on_m_btnFull_clicked();
    // Stops patrol and every pane, clears the recently played layout of
    // every device and the play-all mark of every group.
    void on_m_btnStop_clicked();
    void on_m_btnPatrol_clicked();
    void on_m_btnZoom_clicked();
    void on_m_BtnCall_clicked();
    void on_m_btnDisplayMode_clicked();

private:
    void buildForm();
    void retranslateUi();
    void postToPage(int type, int number);
    // The layouts of two panes need the paved display.
    void postTwoPaneLayout(int number);

    MainView *m_page;
};

#endif // PAVOLEN_LIVEVIEW_MAINVIEWCONSOLEFORM_H
