#ifndef PAVOLEN_MAINWINDOW_CSYSTEMCONFIG_H
#define PAVOLEN_MAINWINDOW_CSYSTEMCONFIG_H

#include <QWidget>

#include <array>

class CSysBasicConfig;
class CSysPathConfig;
class CSysTimeConfig;
class QLabel;
class QSysConfigLabel;

// The local settings page of the main window: a column of navigation
// labels (basic 17, path 18, time 19) and the three settings pages. Pointing
// at a label shows its page, freshly loaded from the settings store; each
// page saves its own part with its own button.
class CSystemConfig : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBasicId = 17;
    static constexpr int kPathId = 18;
    static constexpr int kTimeId = 19;

    explicit CSystemConfig(QWidget *parent = nullptr);
    ~CSystemConfig() override;

    // The instance built last; one without parent is made when none exists.
    static CSystemConfig *instance();

    // Places the children and loads every page; the basic page is shown.
    void initLayout();
    void selectPage(int id);

    CSysBasicConfig *basicPage() const { return m_basicPage; }
    CSysPathConfig *pathPage() const { return m_pathPage; }
    CSysTimeConfig *timePage() const { return m_timePage; }
    QSysConfigLabel *label(int id) const;

signals:
    // Re-emitted from the basic page: a running live-view patrol restarts
    // with the saved interval.
    void patrolSettingsSaved();

protected:
    void customEvent(QEvent *event) override;

private:
    CSysPathConfig *m_pathPage = nullptr;
    CSysBasicConfig *m_basicPage = nullptr;
    CSysTimeConfig *m_timePage = nullptr;
    std::array<QWidget *, 3> m_pages{};
    QSysConfigLabel *m_basicLabel = nullptr;
    QSysConfigLabel *m_pathLabel = nullptr;
    QSysConfigLabel *m_timeLabel = nullptr;
    std::array<QSysConfigLabel *, 3> m_labels{};
    QLabel *m_separator = nullptr;
};

#endif
