/*
 * Takes a configuration file's origin from the root element's attributes, parsing no further than
 * that start tag.
 */
#include "configfileowner.h"

#include <QFile>
#include <QXmlStreamReader>

ConfigFileOwner ConfigFileOwner::fromHead(const QByteArray &head)
{
    ConfigFileOwner owner;
    // The text may be cut off anywhere after the root's start tag, since the reader stops there.
    QXmlStreamReader xml(head);
    if (!xml.readNextStartElement())
        return owner;
    const QXmlStreamAttributes a = xml.attributes();
    owner.serial = a.value(QLatin1String("Serial")).toUtf8().trimmed();
    owner.address = a.value(QLatin1String("Address")).toUtf8().trimmed();
    return owner;
}

ConfigFileOwner ConfigFileOwner::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ConfigFileOwner();
    return fromHead(file.read(kMaxHead));
}
