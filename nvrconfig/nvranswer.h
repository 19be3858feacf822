#ifndef PAVOLEN_NVRCONFIG_NVRANSWER_H
#define PAVOLEN_NVRCONFIG_NVRANSWER_H

// Reading the NVR's answers and building the texts sent back to it.
//
// Most answers are one element whose attributes carry the values, read in
// document order; some hold one level of child elements (accounts, the
// daylight-saving rule). Answers are outside input: a text that does not
// parse yields false and nothing else.

#include <QByteArray>
#include <QString>
#include <QVector>

struct NvrAttribute
{
    QByteArray name;
    QByteArray value;
};
using NvrAttributes = QVector<NvrAttribute>;

struct NvrElement
{
    QByteArray name;
    NvrAttributes attributes;
    bool hasChildren = false;
    QVector<NvrElement> children; // one level below the root only
};

namespace NvrAnswer {

// The document's first element with its attributes and its child elements
// (one level). False when the text is null, does not parse or has none.
bool readRoot(const char *text, NvrElement *root);
// The first top-level element named name.
bool readNamed(const char *text, const char *name, NvrElement *element);
// The value of an attribute, or a null array when absent.
QByteArray value(const NvrAttributes &attributes, const char *name);
// A decimal number from the leading digits (and sign) of a text; 0 for none,
// saturated to 32 bits.
int leadingInt(const QByteArray &text);

} // namespace NvrAnswer

namespace NvrText {

// The form the NVR takes: "<Root", one attribute per CR LF line, values
// XML-escaped so typed text can never add an attribute or an element.
class Builder
{
public:
    explicit Builder(const char *root);
    Builder &add(const char *name, const QString &value);
    Builder &add(const char *name, int value);
    // The element closed with CR LF and "/>".
    QByteArray closed() const;
    // The element closed with a lone LF before "/>".
    QByteArray closedWithLf() const;
    // The start tag ended with CR LF and ">", for a nested text.
    QByteArray opened() const;

private:
    QByteArray m_text;
};

} // namespace NvrText

#endif
