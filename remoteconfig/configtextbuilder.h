#ifndef PAVOLEN_REMOTECONFIG_CONFIGTEXTBUILDER_H
#define PAVOLEN_REMOTECONFIG_CONFIGTEXTBUILDER_H

#include <QByteArray>
#include <QString>

// Builds the fixed document forms the configuration pages send: the start
// tag "<Root", then one attribute per line (Name="value"), then "/>".
// Lines end with LF or CRLF as the document's form says, and the form also
// fixes whether the closing line ends with a break. Values are XML-escaped,
// so typed text can never add an attribute or an element. UTF-8 out.
class ConfigTextBuilder
{
public:
    enum LineEnd { LF, CRLF };

    explicit ConfigTextBuilder(const char *root, LineEnd lineEnd = LF, bool finalBreak = false);

    ConfigTextBuilder &add(const char *name, const QString &value);
    ConfigTextBuilder &add(const char *name, int value);
    // A line written as it stands (a child element of a nested form).
    ConfigTextBuilder &addLine(const QByteArray &line);

    QByteArray text() const;

    static QByteArray escape(const QString &value);
    // One attribute as the forms write it: Name="escaped value".
    static QByteArray attribute(const char *name, const QString &value);

private:
    QByteArray m_text;
    QByteArray m_break;
    bool m_finalBreak;
};

#endif
