#ifndef PAVOLEN_SHELL_UNAVAILABLEPAGE_H
#define PAVOLEN_SHELL_UNAVAILABLEPAGE_H

#include <QWidget>

class QLabel;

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
