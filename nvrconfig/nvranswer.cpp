/*
 * Converts XML answers into plain NvrElement values and assembles the texts sent back. Both
 * readers parse into a local TinyXML document and copy names and values out, so the result does
 * not depend on the document's lifetime. Builder holds a start tag that stays open: add extends
 * it, and the closing methods return a finished copy without changing it.
 */
#include "nvranswer.h"

#include "answerdocument.h"
#include "configtextbuilder.h"

#include <QTextCodec>

#include <tinyxml.h>

#include <cstring>

namespace {

// The recursive call passes false, which ends the copy one level down. hasChildren also counts
// text and comment nodes, so it can be true while children is empty.
NvrElement elementOf(const TiXmlElement *e, bool withChildren)
{
    NvrElement out;
    out.name = QByteArray(e->Value());
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next())
        out.attributes.append({QByteArray(a->Name()), QByteArray(a->Value())});
    out.hasChildren = e->FirstChild() != nullptr;
    if (withChildren) {
        for (const TiXmlElement *c = e->FirstChildElement(); c; c = c->NextSiblingElement())
            out.children.append(elementOf(c, false));
    }
    return out;
}

// The XML library steps over UTF-8 sequences by their first byte and can
// run past the end of a text whose sequences are broken: such a text is
// read byte by byte (every byte its own character) instead.
bool validUtf8(const char *text)
{
    QTextCodec::ConverterState state;
    // MIB 106 is UTF-8. The state records broken sequences as invalidChars and one cut off at the
    // end as remainingChars, so both must be zero.
    QTextCodec::codecForMib(106)->toUnicode(text, int(std::strlen(text)), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

bool parse(const char *text, TiXmlDocument *doc)
{
    if (!text)
        return false;
    doc->Parse(text, nullptr, validUtf8(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    return !doc->Error();
}

} // namespace

namespace NvrAnswer {

// The caller's element is assigned only on success; a false return leaves it as it was.
bool readRoot(const char *text, NvrElement *root)
{
    TiXmlDocument doc;
    if (!parse(text, &doc))
        return false;
    const TiXmlElement *e = doc.FirstChildElement();
    if (!e)
        return false;
    *root = elementOf(e, true);
    return true;
}

bool readNamed(const char *text, const char *name, NvrElement *element)
{
    TiXmlDocument doc;
    if (!parse(text, &doc))
        return false;
    const TiXmlElement *e = doc.FirstChildElement(name);
    if (!e)
        return false;
    *element = elementOf(e, false);
    return true;
}

// Names match case-sensitively and the first match wins. An attribute present with an empty value
// gives an empty but non-null array.
QByteArray value(const NvrAttributes &attributes, const char *name)
{
    for (const NvrAttribute &a : attributes) {
        if (a.name == name)
            return a.value;
    }
    return QByteArray();
}

int leadingInt(const QByteArray &text)
{
    return answerdocument::leadingNumber(QString::fromUtf8(text));
}

} // namespace NvrAnswer

namespace NvrText {

// The QByteArray is needed for + to join the texts, since two char pointers cannot be added. The
// root name goes in unescaped.
Builder::Builder(const char *root)
    : m_text(QByteArray("<") + root)
{
}

Builder &Builder::add(const char *name, const QString &value)
{
    m_text += "\r\n" + ConfigTextBuilder::attribute(name, value);
    return *this;
}

Builder &Builder::add(const char *name, int value)
{
    return add(name, QString::number(value));
}

QByteArray Builder::closed() const
{
    return m_text + "\r\n/>";
}

QByteArray Builder::closedWithLf() const
{
    return m_text + "\n/>";
}

QByteArray Builder::opened() const
{
    return m_text + "\r\n>";
}

} // namespace NvrText
