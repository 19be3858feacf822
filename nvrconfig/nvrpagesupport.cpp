#include "nvrpagesupport.h"

#include "nvrconfighost.h"

#include "devinfo.h"
#include "deviceregistry.h"
#include "qnvrwebmessagebox.h"
#include "sdkcore.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>
#include <limits>

DRV_DEV_INFO *nvrHostDevice(QWidget *window)
{
    const auto *host = dynamic_cast<const NvrConfigHost *>(window);
    return host ? host->configDevice() : nullptr;
}

bool showNvrHint(QWidget *window, const QString &title, const QString &text)
{
    const auto *host = dynamic_cast<const NvrConfigHost *>(window);
    QNvrWebMessageBox *box = host ? host->configMessageBox() : nullptr;
    if (!box)
        return false;
    box->setTitle(title);
    box->setText(text);
    box->show();
    return true;
}

namespace nvrpage {

QByteArray channelRequest(int channel)
{
    const QByteArray id = channel == 255 ? QByteArray("0x") + QByteArray::number(channel, 16)
                                         : QByteArray::number(channel);
    return "<REQUEST_PARAM\r\nChannelId=\"" + id + "\"\r\n/>";
}

const char *channelRefusal(const DRV_DEV_INFO *nvr, int channel)
{
    DeviceRegistry *registry = g_sdkCore ? g_sdkCore->registry() : nullptr;
    if (!nvr || !registry)
        return nullptr;
    DRV_DEV_INFO *record = nullptr;
    registry->findDevice(channelKey(nvr, channel + 1), &record);
    if (!record)
        return nullptr;
    if (record->online != 1)
        return QT_TRANSLATE_NOOP("NvrChannelRefusal", "The device is not online");
    if (record->protocol == 1)
        return QT_TRANSLATE_NOOP("NvrChannelRefusal", "Onvif protocol access devices do not support channel setting functions");
    if (record->protocol == 2)
        return QT_TRANSLATE_NOOP("NvrChannelRefusal", "Rtsp protocol access devices do not support channel setting functions");
    return nullptr;
}

QString channelRefusalText(const char *refusal)
{
    return refusal ? QCoreApplication::translate("NvrChannelRefusal", refusal) : QString();
}

QByteArray xmlValue(const QString &value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

int leadingInt(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

void makeSplitLine(QLabel *line)
{
    line->setText(QString());
    QPalette palette = line->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QColor(180, 180, 180));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

void copyField(char *field, int size, const QByteArray &value)
{
    std::memset(field, 0, size_t(size));
    int n = qMin(value.size(), size - 1);
    // Step back over a cut multi-byte sequence.
    if (n < value.size()) {
        while (n > 0 && (uchar(value.at(n)) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(field, value.constData(), size_t(n));
}

} // namespace nvrpage
