/*
 * Reads one attribute of the answer's root: Feature 5 has bit 0 set and gives DualLens, while 4 or
 * a missing Feature gives SingleLens.
 */
#include "channellayoutanswer.h"

#include <QXmlStreamReader>

ChannelLayoutAnswer::Layout ChannelLayoutAnswer::read(const QByteArray &text)
{
    if (text.isEmpty())
        return NotAnAnswer;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("RESPONSE_PARAM"))
        return NotAnAnswer;
    return (xml.attributes().value(QLatin1String("Feature")).toLongLong() & 1) != 0 ? DualLens : SingleLens;
}
