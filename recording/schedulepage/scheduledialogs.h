#ifndef PAVOLEN_RECORDING_SCHEDULEDIALOGS_H
#define PAVOLEN_RECORDING_SCHEDULEDIALOGS_H

// The small dialogs of the record schedule page: naming a strategy, its
// advanced settings, and the modal seam every page dialog runs through.

#include "dropshadowwidget.h"

#include <tessaro.h>

#include <QString>

#include <functional>

class QCheckBox;
class QPushButton;
namespace Ui {
class AddstrategyDlg;
class recordAdvanceConfigDlg;
} // namespace Ui

namespace ScheduleDialogs {
// Tests answer the page's modal dialogs instead of running them: the runner
// gets the dialog and returns what exec() would.
using Runner = std::function<int(QDialog &dialog)>;
void setRunner(Runner runner);
int run(QDialog &dialog);
// A modal information box titled "Hint" without parent; 1 after OK.
int hint(const QString &text, bool withCancel = true);
// The title strip of the frameless dialogs.
void paintTitle(QWidget *dialog, int x, int width);
// OK and Cancel on the common button images, close on the close images.
void skinButtons(QPushButton *ok, QPushButton *cancel, QPushButton *close);
} // namespace ScheduleDialogs

class AddstrategyDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    AddstrategyDlg(QString *name, QWidget *parent = nullptr);
    ~AddstrategyDlg() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_m_btnOK_clicked();
    void on_m_btnCancle_clicked();
    void on_m_btnClose_clicked();

private:
    QString *m_name;
    Ui::AddstrategyDlg *ui;
};

class recordAdvanceConfigDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    recordAdvanceConfigDlg(RecordScheme *scheme, QWidget *parent = nullptr);
    ~recordAdvanceConfigDlg() override;

    bool changed = false;
    QCheckBox *pathBox(QChar letter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onCbxPathClicked();
    void on_m_btnOK_clicked();
    void on_m_btnCancle_clicked();
    void on_m_btnClose_clicked();

private:
    void showScheme();

    RecordScheme *m_scheme;
    const QString m_letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QCheckBox *m_pathBoxes[26] = {};
    Ui::recordAdvanceConfigDlg *ui;
};

#endif
