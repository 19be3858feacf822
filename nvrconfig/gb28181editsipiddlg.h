#ifndef PAVOLEN_NVRCONFIG_GB28181EDITSIPIDDLG_H
#define PAVOLEN_NVRCONFIG_GB28181EDITSIPIDDLG_H

#include "dropshadowwidget.h"
#include "gb28181sipid.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSysCnfGB28181Setting;

// Edits the SIP ID of one entry of the GB28181 page: checks its length and
// hands it to the page, which refuses an ID another entry already has.
// Nothing is sent here; the ID travels with the page's next save. The two
// dialogs below differ only in their texts and in the list they write.
class GB28181EditSipIdDlg : public DropShadowWidget
{
    Q_OBJECT
public:
    // Prepares the dialog for one entry of the page's list (null: nothing).
    void setEntry(const GB28181_SIPID_INFO *entry, int row, int channel);
    int row() const { return m_row; }
    int channel() const { return m_channel; }

    struct Texts
    {
        const char *className;
        const char *caption;        // caption and form title
        const char *titleSuffix;    // "-Channel" / "-Input"
        const char *invalid;        // the message for a refused ID
        const char *captionName;    // object names of the caption and edit
        const char *editName;
    };

protected:
    GB28181EditSipIdDlg(QSysCnfGB28181Setting *page, const Texts &texts);
    // The page's answer for the new ID: 0 stored, 1 taken, 2 no such row.
    virtual int store(QSysCnfGB28181Setting *page, int row, int channel, const QString &sipId) = 0;
    QString tr2(const char *text) const;

    void paintEvent(QPaintEvent *event) override;

    QSysCnfGB28181Setting *m_page = nullptr;
    int m_row = 0;
    int m_channel = 0;
    Texts m_texts;
    QLabel *m_lblTextTitle = nullptr;
    QPushButton *m_btnClose = nullptr;
    QLabel *m_lblCaption = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_lblTextInfo = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_CancelBtn = nullptr;

private slots:
    void onbtnCloseclicked();
    void onbtnOkClicked();
    void onbtnCancleClicked();
};

class GB28181EditVideoChnDlg : public GB28181EditSipIdDlg
{
    Q_OBJECT
public:
    explicit GB28181EditVideoChnDlg(QSysCnfGB28181Setting *page);
    // Places the widgets from the dialog's size (the page's layout calls it).
    void relayout();

protected:
    int store(QSysCnfGB28181Setting *page, int row, int channel, const QString &sipId) override;
};

class GB28181EditVideoInputDlg : public GB28181EditSipIdDlg
{
    Q_OBJECT
public:
    explicit GB28181EditVideoInputDlg(QSysCnfGB28181Setting *page);

protected:
    int store(QSysCnfGB28181Setting *page, int row, int channel, const QString &sipId) override;
};

#endif
