#ifndef PAVOLEN_MAINWINDOW_QLINEEDITPASSWORD_H
#define PAVOLEN_MAINWINDOW_QLINEEDITPASSWORD_H

#include <QLineEdit>

class QPushButton;

// Password field with an eye button at its right end that reveals the text
// while it is checked. Its look comes from QLineEditPasswordStyle.qss beside
// the program; without that file the edit works unstyled.
class QLineEditPassword : public QLineEdit
{
    Q_OBJECT
public:
    explicit QLineEditPassword(QWidget *parent = nullptr);
    ~QLineEditPassword() override;

    QPushButton *eyeButton() const { return m_eyeButton; }

    // The style sheet file the edit loads: QLineEditPasswordStyle.qss in the
    // program's folder.
    static QString styleSheetFile();

private:
    QPushButton *m_eyeButton = nullptr;
};

#endif
