// The on-screen display of each channel of a simulated NVR: the overlay with
// its transparency, where the time stands and how it reads, and where the
// title stands and what it says. The one record of it: the preview page of
// the NVR's configuration and the channel manager's name dialog read it
// (2550) and write it (2555), and the channel list names each channel by its
// title. Owned by the device's DeviceConfig; not thread-safe.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

namespace devsim {

struct ChannelSpec;

struct ChannelOsd
{
    int enable = 1;
    int transparency = 0;       // the overlying-information choice 0..3
    int timePosX = 0;
    int timePosY = 0;
    QString timeFormat = QStringLiteral("yyyy-mm-dd hh:mm:ss");
    int weekDisplay = 0;
    int titlePosX = 1;
    int titlePosY = 1;
    QByteArray titleHex;        // GBK bytes as lower-case hexadecimal text
    bool titleSet = false;      // false: the title is the channel's name
};

class NvrChannelOsd
{
public:
    // Every channel back to its built-in display, titled by its name.
    void reset(int channelCount);

    // A channel's title as the NVR sends it (GBK bytes in hexadecimal): the
    // one set last, else the channel's name, "CHn" for a channel without one.
    QByteArray titleHex(int channel, const QString &name) const;
    // The Overlay elements of every channel.
    QByteArray document(const QList<ChannelSpec> &channels) const;
    // Answers a channel request (one index, or "0xff" for every channel) with
    // the Overlay elements asked for; returns the result (-2 malformed, -24
    // no such channel).
    int answerRequest(const QByteArray &text, const QList<ChannelSpec> &channels, QByteArray *answer) const;
    // Applies a set ("ChannelCount=N" and N Overlay blocks), all or nothing.
    // A block without WeekDisplayEn (the channel manager's) keeps the
    // channel's own. Returns 0, -2 (malformed, a count that is not the
    // number of blocks, a title that is not hexadecimal) or -24.
    int apply(const QByteArray &text);

    // A name as the NVR writes it: its GBK bytes in hexadecimal.
    static QByteArray nameHex(const QString &name);

private:
    QByteArray overlay(int channel, const QString &name) const;

    QVector<ChannelOsd> m_channels;
};

} // namespace devsim
