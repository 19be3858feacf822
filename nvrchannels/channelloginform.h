#ifndef PAVOLEN_NVRCHANNELS_CHANNELLOGINFORM_H
#define PAVOLEN_NVRCHANNELS_CHANNELLOGINFORM_H

// The form the add-channel and the channel login dialogs share: title row
// with the close button, the rows of address (add dialog only), user,
// password, protocol, port and the three RTSP stream rows, the red hint
// label and OK / Cancel; the protocol's defaults and the input checks.

#include <QCoreApplication>
#include <QString>

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct NvrChannelRecord;

struct ChannelLoginForm
{
    Q_DECLARE_TR_FUNCTIONS(ChannelLoginForm)

public:
    QLabel *title = nullptr;
    QPushButton *close = nullptr;
    QLabel *ipLabel = nullptr;
    QLineEdit *ipEdit = nullptr;
    QLabel *userLabel = nullptr;
    QLineEdit *userEdit = nullptr;
    QLabel *passwordLabel = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QLabel *protocolLabel = nullptr;
    QComboBox *protocolBox = nullptr;
    QLabel *portLabel = nullptr;
    QLineEdit *portEdit = nullptr;
    QLabel *mainPathLabel = nullptr;
    QLineEdit *mainPathEdit = nullptr;
    QLabel *subPortLabel = nullptr;
    QLineEdit *subPortEdit = nullptr;
    QLabel *subPathLabel = nullptr;
    QLineEdit *subPathEdit = nullptr;
    QLabel *hint = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;

    // Builds the form into the dialog; the title is translated in the
    // dialog's context (its class name), the shared rows in this form's.
    // withAddress adds the address row on top.
    void build(QDialog *dialog, const char *context, const char *titleText, int width, int height, bool withAddress);
    int protocol() const;
    // Keeps, removes or appends the RTSP item by the NVR's capability.
    void setRtspAllowed(bool allowed);
    // Labels, RTSP rows and their defaults for the chosen protocol; the port
    // takes the protocol's default.
    void applyProtocol();
    // The first input fault in the dialogs' order, or an empty text.
    QString inputError() const;
    // Fills a record from the fields: protocol, ports, login, RTSP values.
    void fillRecord(NvrChannelRecord *record) const;

    static QString defaultPort(int protocol);
    // A user name or password edit: at most 31 characters, no CJK ideographs.
    static void limitLoginEdit(QLineEdit *edit);
};

#endif
