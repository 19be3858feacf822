#ifndef PAVOLEN_SHELL_CSYSTEMCONFIG_H
#define PAVOLEN_SHELL_CSYSTEMCONFIG_H

#include <QWidget>

class QLabel;

// The local settings page of the main window. This build has the page's
// layout hook only; its settings pages are not in yet, and the page says so.
class CSystemConfig : public QWidget
{
    Q_OBJECT
public:
    explicit CSystemConfig(QWidget *parent = nullptr);
    ~CSystemConfig() override;

    void initLayout();
    QLabel *notice() const { return m_notice; }

private:
    QLabel *m_notice = nullptr;
};

// A page whose subsystem is not in this build: a label that says so.
class UnavailablePage : public QWidget
{
    Q_OBJECT
public:
    UnavailablePage(const QString &text, QWidget *parent = nullptr);
    ~UnavailablePage() override;

    QLabel *notice() const { return m_notice; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_notice = nullptr;
};

#endif
