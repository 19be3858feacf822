#ifndef PAVOLEN_MAINWINDOW_VIEWHELPDLG_H
#define PAVOLEN_MAINWINDOW_VIEWHELPDLG_H

#include "dropshadowwidget.h"

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QStandardItemModel;

// Tells the operator how a cloud platform account is obtained; the log-in
// dialog shows it under platform log-in.
class ViewHelpDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    explicit ViewHelpDlg(QWidget *parent = nullptr);
    ~ViewHelpDlg() override;

    QListView *listView() const { return m_listView; }
    QPushButton *closeButton() const { return m_btnClose; }

private slots:
    void onbtnCloseclicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_lbTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QGroupBox *m_groupBox = nullptr;
    QListView *m_listView = nullptr;
    QStandardItemModel *m_model = nullptr;
};

#endif
