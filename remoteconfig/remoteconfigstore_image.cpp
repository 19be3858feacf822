// Answers about a camera's picture: 501 (video capture, encoding and image
// processing), 500 (media configuration: encoding, snapshots, privacy masks,
// overlays, audio), 1300 (fill light) and 1201 (hardware configuration).
#include "remoteconfigstore.h"

#include "answerdocument.h"
#include "storefields.h"

#include <QDebug>

using namespace storefields;
using answerdocument::hasAll;
using answerdocument::named;
using answerdocument::rootResult;

namespace {

// The stream slot an EncodeConfig names: 1 or 2 for the exact texts "1" and
// "2", 0 for anything else (" 1", "01", "3", none).
int encodeStream(const QDomElement &config)
{
    // A missing attribute gives an empty string, which matches neither literal and ends as 0. The
    // comparison is on text because a conversion with toInt() would also turn "01" into 1.
    const QString stream = config.attribute(QStringLiteral("Stream"));
    if (stream == QLatin1String("1"))
        return 1;
    if (stream == QLatin1String("2"))
        return 2;
    // Both callers test for 1 and 2 only, so a config with slot 0 is skipped and neither stream's
    // fields are touched.
    return 0;
}

} // namespace

// Clears three tables' fields, then checks the root, then reads. When rootResult() is nonzero the
// method returns before any read, so those three groups end up cleared while this method leaves
// the other picture fields as they were.
int RemoteConfigStore::parseMediaCode(const char *text)
{
    // The video-format form and the lens correction hold only what this
    // answer carries, whatever it turns out to be.
    clearEach(this, kVideoFormatText, kVideoFormat, kLdcConfig);
    qDebug("parseMediaCode: answer 501");
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "Video", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("Capture")) {
            // Capture comes in two forms, told apart by the names it carries. The picture form is
            // tested first, so an element with all four names is read only as that form; one with
            // just BackLight and VideoFormat fits neither and is skipped.
            if (hasAll(e, {"BackLight", "DayNight"})) {
                readEach(this, e, kVideoCapture, kVideoCaptureTexts);
                qDebug("parseMediaCode: Brightness %d", m_Brightness_vc);
            } else if (hasAll(e, {"VideoFormat", "SaturationCb"})) {
                // Both tables were cleared at the start, so without a Capture of this form their
                // fields stay cleared.
                readEach(this, e, kVideoFormatText, kVideoFormat);
            }
        } else if (tag == QLatin1String("Encode")) {
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                if (c.tagName() == QLatin1String("EncodeConfig")) {
                    // Stream="2" leads to kVideoEncode2, while Stream="3" yields 0 and the config
                    // is dropped. Two configs for the same stream go through the same table, the
                    // later one last.
                    const int stream = encodeStream(c);
                    if (stream == 1)
                        read(this, c, kVideoEncode1);
                    else if (stream == 2)
                        read(this, c, kVideoEncode2);
                } else if (c.tagName() == QLatin1String("AdvanceEncodeConfig")) {
                    // This block is read without looking at a Stream attribute, so there is one
                    // set of fields for it and not one per stream.
                    read(this, c, kAdvanceEncode);
                }
            }
        } else if (tag == QLatin1String("AdvacedMediaConfig")) {
            // The tag is matched letter for letter as spelled in the test above; with a different
            // spelling none of the blocks below would be read.
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                const QString block = c.tagName();
                if (block == QLatin1String("AEConfig"))
                    read(this, c, kAeConfig);
                else if (block == QLatin1String("ExposureConfig"))
                    read(this, c, kExposureConfig);
                else if (block == QLatin1String("AWBConfig"))
                    read(this, c, kAwbConfig);
                else if (block == QLatin1String("DRCConfig"))
                    readEach(this, c, kDrcConfig, kDrcConfigTimes);
                else if (block == QLatin1String("DenoiseConfig"))
                    read(this, c, kDenoiseConfig);
                else if (block == QLatin1String("ColorStyle"))
                    read(this, c, kColorStyle);
                else if (block == QLatin1String("LDCConfig"))
                    read(this, c, kLdcConfig);
                else if (block == QLatin1String("StarlightConfig"))
                    read(this, c, kStarlightConfig);
                else if (block == QLatin1String("DefogConfig"))
                    read(this, c, kDefogConfig);
                else if (block == QLatin1String("DoubleLight"))
                    read(this, c, kDoubleLight);
                else
                    continue;
                // Reached only after one of the branches has read the block: the continue in the
                // last else moves on to the next sibling, so unknown blocks are not logged.
                qDebug() << "parseMediaCode: read" << block;
            }
        }
    }
    return 0;
}

// Here Video is a child beside Audio, whereas in parseMediaCode() it is the root, so the walk goes
// one level deeper. Nothing is cleared beforehand: a section absent from the answer leaves its
// fields as they were. Returns rootResult()'s value if nonzero, else 0.
int RemoteConfigStore::dealMediaPrivateHideConfigXml(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "MediaConfig", &doc);
    if (const int result = rootResult(root))
        return result;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Video")) {
            qDebug("dealMediaPrivateHideConfigXml: Video");
            for (QDomElement v = e.firstChildElement(); !v.isNull(); v = v.nextSiblingElement()) {
                const QString tag = v.tagName();
                if (tag == QLatin1String("Encode")) {
                    for (QDomElement c = v.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                        if (c.tagName() == QLatin1String("EncodeConfig")) {
                            // The same slot rule as for answer 501, but with this answer's own
                            // tables.
                            const int stream = encodeStream(c);
                            if (stream == 1)
                                read(this, c, kMediaEncode1);
                            else if (stream == 2)
                                read(this, c, kMediaEncode2);
                        } else if (c.tagName() == QLatin1String("AdvanceEncodeConfig")) {
                            read(this, c, kMediaAdvanceEncode);
                        }
                    }
                } else if (tag == QLatin1String("JpegConfig")) {
                    read(this, v, kJpeg);
                } else if (tag == QLatin1String("Mask")) {
                    // Only the two stream children are read; attributes on Mask itself are not
                    // looked at.
                    for (QDomElement c = v.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                        if (c.tagName() == QLatin1String("MainStream"))
                            read(this, c, kMaskMain);
                        else if (c.tagName() == QLatin1String("SubStream"))
                            read(this, c, kMaskSub);
                    }
                } else if (tag == QLatin1String("Overlay")) {
                    // Overlay differs from Mask in that it carries fields of its own, read before
                    // its time and title children.
                    read(this, v, kOverlay);
                    for (QDomElement c = v.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                        if (c.tagName() == QLatin1String("TimeOverlay"))
                            readEach(this, c, kTimeOverlay, kTimeOverlayFormat);
                        else if (c.tagName() == QLatin1String("TitleOverlay"))
                            readEach(this, c, kTitleOverlay, kTitleOverlayTitle);
                    }
                }
            }
        } else if (e.tagName() == QLatin1String("Audio")) {
            // Capture and Encode mean the audio blocks here. Video's Encode is handled in the
            // other branch, so the equal tag names do not collide.
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                if (c.tagName() == QLatin1String("Capture"))
                    read(this, c, kAudioCapture);
                else if (c.tagName() == QLatin1String("Encode"))
                    read(this, c, kAudioEncode);
                else if (c.tagName() == QLatin1String("Play"))
                    read(this, c, kAudioPlay);
            }
            qDebug("dealMediaPrivateHideConfigXml: Audio read");
        }
    }
    return 0;
}

// Returns -1 for a null root and 0 otherwise. The fields sit on the root itself, so there are no
// children to walk.
int RemoteConfigStore::parseLightConfig(const char *text)
{
    QDomDocument doc;
    const QDomElement root = answerdocument::root(text, "LightConfig", &doc);
    if (root.isNull())
        return -1;
    // Without LightMode nothing is read and the stored light fields stay as they are, yet the
    // result is still 0; the caller cannot tell the two cases apart by it.
    if (root.hasAttribute(QStringLiteral("LightMode")))
        readEach(this, root, kLight, kLightRange);
    return 0;
}

// Returns -2 for a null root, not the -1 of parseLightConfig(). The root's tag does not affect the
// result: a document with another root gives 0 and leaves the fields cleared.
int RemoteConfigStore::parseHardwareConfig(const char *text)
{
    // The members hold exactly the last answer, even one that fails.
    clear(this, kHardware);
    QDomDocument doc;
    const QDomElement root = answerdocument::parse(text, &doc);
    if (root.isNull())
        return -2;
    // A document has one element at its top level; what follows it there
    // (comments, processing instructions) is no element.
    for (QDomNode n = root; !n.isNull(); n = n.nextSibling()) {
        // The tag test comes before toElement(), which would give a null element for a comment or
        // a processing instruction.
        if (named(n, "HardwareConfig"))
            read(this, n.toElement(), kHardware);
    }
    return 0;
}
