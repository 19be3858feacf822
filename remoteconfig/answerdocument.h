#ifndef PAVOLEN_REMOTECONFIG_ANSWERDOCUMENT_H
#define PAVOLEN_REMOTECONFIG_ANSWERDOCUMENT_H

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <initializer_list>

// What every configuration answer parser starts with: the device's bytes read
// as Latin-1 (one character per byte, up to the terminating zero), parsed
// into a DOM document without namespace processing, and the root element
// tested by its exact name.
//
// Device answers never carry a document type declaration; a text that has
// one, or that is longer than kMaxAnswerBytes, is treated like text that is
// not XML, so no entity expansion can make the parse grow without bound.
namespace answerdocument {

constexpr int kMaxAnswerBytes = 4 * 1024 * 1024;

// Parses text into *doc and returns its root element (null for a null text,
// a text that is not well-formed or one refused as above).
QDomElement parse(const char *text, QDomDocument *doc);

// The root element when its tag name is exactly rootName, else null.
QDomElement root(const char *text, const char *rootName, QDomDocument *doc);

// For the formats that need a root with content: 0 when root is an element
// with at least one child node, -1 when it is null (wrong root, not XML), -2
// when it has no child node (white space between tags is no child).
int rootResult(const QDomElement &root);

// True when the node is an element named exactly name.
bool named(const QDomNode &node, const char *name);

// True when the element carries every attribute named (present, even empty).
bool hasAll(const QDomElement &element, std::initializer_list<const char *> attributes);

// The leading decimal number of a text as the C library reads it: leading
// blanks and a sign allowed, reading stops at the first other character,
// no digits give 0; saturated to the range of a 32-bit integer.
int leadingNumber(const QString &text);

// A whole text as a signed 32-bit decimal number; 0 when it is not one.
int decimal(const QString &text);

} // namespace answerdocument

#endif
