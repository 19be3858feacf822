/*
 * Collects a document as bytes, attribute by attribute, and closes it only when text() is called.
 * Both add overloads escape their value, while addLine appends its bytes unescaped, so its caller
 * must escape them.
 */
#include "configtextbuilder.h"

ConfigTextBuilder::ConfigTextBuilder(const char *root, LineEnd lineEnd, bool finalBreak)
    : m_text(QByteArray("<") + root)
    , m_break(lineEnd == CRLF ? "\r\n" : "\n")
    , m_finalBreak(finalBreak)
{
}

ConfigTextBuilder &ConfigTextBuilder::add(const char *name, const QString &value)
{
    m_text += m_break + attribute(name, value);
    return *this;
}

ConfigTextBuilder &ConfigTextBuilder::add(const char *name, int value)
{
    return add(name, QString::number(value));
}

ConfigTextBuilder &ConfigTextBuilder::addLine(const QByteArray &line)
{
    m_text += m_break + line;
    return *this;
}

QByteArray ConfigTextBuilder::text() const
{
    // The closing mark goes into the returned copy only, so more lines can be added afterwards.
    return m_text + m_break + "/>" + (m_finalBreak ? m_break : QByteArray());
}

QByteArray ConfigTextBuilder::attribute(const char *name, const QString &value)
{
    return QByteArray(name) + "=\"" + escape(value) + '"';
}

QByteArray ConfigTextBuilder::escape(const QString &value)
{
    QByteArray out;
    const QByteArray utf8 = value.toUtf8();
    out.reserve(utf8.size());
    // Working byte by byte is sound because UTF-8 multi-byte characters never contain ASCII bytes.
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}
