// Shared pieces of the fuzz targets: a quiet process (no log datagrams, no
// Qt warnings), an application object on the offscreen platform for the
// targets that build widgets, and the input as an answer text.
#pragma once

#include "logger.h"

#include <QApplication>
#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

inline void quiet()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    setLogLevel(-1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

inline void offscreenApplication()
{
    quiet();
    static QApplication *app = nullptr;
    if (app || QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
}

// The bytes as a text; QByteArray keeps a terminating zero behind them, so
// constData() is what a device's answer looks like to the parsers.
inline QByteArray text(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

} // namespace fuzzsupport
