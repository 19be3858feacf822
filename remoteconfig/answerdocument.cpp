/*
 * Turns a device's answer text into a DOM tree and gives the parsers small tests and number
 * readers to use on it. Callers normally go through root, which adds a name check to parse; a
 * refused text and a wrong root both come back as a null element, which rootResult turns into -1.
 */
#include "answerdocument.h"

#include <QByteArray>

#include <cstring>
#include <limits>

namespace answerdocument {

QDomElement parse(const char *text, QDomDocument *doc)
{
    *doc = QDomDocument();
    if (!text)
        return QDomElement();
    // Counting stops one byte past the limit, so an oversized text is detected without scanning it
    // all; one of exactly the limit still passes.
    const size_t length = strnlen(text, size_t(kMaxAnswerBytes) + 1);
    if (length > size_t(kMaxAnswerBytes))
        return QDomElement();
    const QString latin1 = QString::fromLatin1(text, int(length));
    if (latin1.contains(QLatin1String("<!DOCTYPE")))
        return QDomElement();
    if (!doc->setContent(latin1, false))
        return QDomElement();
    return doc->documentElement();
}

QDomElement root(const char *text, const char *rootName, QDomDocument *doc)
{
    const QDomElement element = parse(text, doc);
    if (element.isNull() || element.tagName() != QLatin1String(rootName))
        return QDomElement();
    return element;
}

int rootResult(const QDomElement &root)
{
    if (root.isNull())
        return -1;
    return root.firstChild().isNull() ? -2 : 0;
}

bool named(const QDomNode &node, const char *name)
{
    return node.isElement() && node.toElement().tagName() == QLatin1String(name);
}

bool hasAll(const QDomElement &element, std::initializer_list<const char *> attributes)
{
    for (const char *name : attributes) {
        if (!element.hasAttribute(QLatin1String(name)))
            return false;
    }
    return true;
}

int leadingNumber(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text.at(i) == QLatin1Char(' ') || (text.at(i) >= QLatin1Char('\t') && text.at(i) <= QLatin1Char('\r'))))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // The limit is one above the largest int so that -2147483648 stays exact. Clamping at each
    // digit keeps long inputs from overflowing: "99999999999" ends as 2147483647.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > kLimit)
            value = kLimit;
    }
    if (negative)
        return int(-value < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min() : -value);
    return int(value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : value);
}

// Unlike leadingNumber, trailing characters spoil the result: "12px" gives 0 here and 12 there.
int decimal(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace answerdocument
