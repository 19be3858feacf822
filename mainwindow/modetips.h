#ifndef PAVOLEN_MAINWINDOW_MODETIPS_H
#define PAVOLEN_MAINWINDOW_MODETIPS_H

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// Process-wide mode flag: 1 in factory mode, 0 otherwise. Set by the
// start-up mode step and read by the pages whose functions depend on it.
extern int modeFlag;

// Warning dialog shown at start-up while factory mode is on. The user either
// keeps factory mode (optionally without this dialog next time) or returns
// to normal mode for later starts.
class ModeTips : public QDialog
{
    Q_OBJECT
public:
    ModeTips(int mode, QWidget *parent = nullptr);
    ~ModeTips() override;

    int dialogWidth() const { return m_dialogWidth; }
    int dialogHeight() const { return m_dialogHeight; }
    // Re-reads the primary screen's available geometry.
    void updateScreenGeometry();

    bool doNotRemind() const { return m_doNotRemind; }
    QLabel *textLabel() const { return m_text; }
    QCheckBox *remindBox() const { return m_remindBox; }
    QPushButton *factoryButton() const { return m_btnFactory; }
    QPushButton *ordinaryButton() const { return m_btnOrdinary; }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void SetCheckedData();
    void OnBtnFactoryMode();
    void OnBtnOrdinaryMode();

private:
    bool m_doNotRemind = false;
    int m_mode = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_dialogWidth = 0;
    int m_dialogHeight = 0;

    QLabel *m_text = nullptr;
    QCheckBox *m_remindBox = nullptr;
    QPushButton *m_btnFactory = nullptr;
    QPushButton *m_btnOrdinary = nullptr;
};

// The start-up mode step that the main window's initStartMode runs right
// after the window is built and before the log-in dialog:
//
//   StartModeStep::run(modeFlags, [this] { loadSettings(); return <mode flags>; },
//                      m_lbFactorymodetips);
//   layoutWidgets();
namespace StartModeStep {

// The mode flags of the settings: 0x0F factory mode, 0x10 the dialog is not
// shown again, 0xF0 the dialog is skipped.
constexpr int FactoryBits = 0x0F;
constexpr int DoNotRemindBit = 0x10;
constexpr int SkipDialogBits = 0xF0;

// Runs the step for the given mode flags. reloadModeFlags re-reads the
// settings after the dialog (it may have changed them) and returns the new
// mode flags; factoryLabel, when given, shows "FactoryMode" with the
// version while factory mode stays on. Returns true when the label is shown.
bool run(int modeFlags, const std::function<int()> &reloadModeFlags, QLabel *factoryLabel);

// Text of the header label in factory mode.
QString factoryLabelText();

// Runs the dialog modally; tests replace it so no modal loop is entered.
// The default shows the dialog and calls exec().
using DialogRunner = std::function<int(ModeTips &dialog)>;
void setDialogRunner(DialogRunner runner);

} // namespace StartModeStep

#endif
