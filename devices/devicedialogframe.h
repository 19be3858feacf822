#ifndef PAVOLEN_DEVICES_DEVICEDIALOGFRAME_H
#define PAVOLEN_DEVICES_DEVICEDIALOGFRAME_H

#include <QString>

class QDialog;
class QFormLayout;
class QLabel;
class QPushButton;
class QWidget;

// The frame the device page's small dialogs share: title row with the
// skinned close button, a form of label/field rows, the red hint label and
// the OK/Cancel row, plus the drop shadow and the title strip painting.
struct DeviceDialogFrame
{
    QFormLayout *form = nullptr;
    QLabel *title = nullptr;
    QLabel *hint = nullptr; // m_lblTextInfo
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *close = nullptr;

    // The form's side margins; the hint keeps them too.
    static constexpr int kFormLeft = 30;
    static constexpr int kFormRight = 40;

    void build(QDialog *dialog, const QString &titleText, int width, int height);
    // Appends one labelled row; the objects get the given names.
    void addRow(const char *labelName, const QString &text, QWidget *field, const char *fieldName);
    static void paint(QWidget *dialog);
};

// The dotted IPv4 pattern the dialogs' address fields accept.
QString ipv4Pattern();


// The address tests of the network dialogs, in their order: address equal
// to gateway, address and gateway in different subnets under the netmask,
// host part zero or all ones (the subnet's broadcast address). Empty when
// the three agree, else the text to show.
QString subnetInputError(const QString &address, const QString &netmask, const QString &gateway);

#endif
