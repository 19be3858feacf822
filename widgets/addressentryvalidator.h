#ifndef PAVOLEN_WIDGETS_ADDRESSENTRYVALIDATOR_H
#define PAVOLEN_WIDGETS_ADDRESSENTRYVALIDATOR_H

#include <QValidator>

// The typing rule of an IPv4 address field: digits and dots in up to four
// parts of up to three digits each. Text of that shape stays as typed;
// it is acceptable only as a whole address (four numbers 0 to 255), so a
// number above 255 stays in sight and the form's own check refuses it,
// instead of the keystroke being dropped ("999" silently becoming "99").
class AddressEntryValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
    // Four parts of one to three digits, each 0 to 255.
    static bool isAddress(const QString &text);
};

#endif
