// Shared pieces of the fuzz targets: a quiet process (no log datagrams, no
// Qt warnings), an application object on the offscreen platform for the
// targets that build widgets, and the input as an answer text.
#pragma once

#include "logger.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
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

// A path named `name` in a folder of the target's own, made on first use;
// the folder lives to the end (libFuzzer exits without unwinding).
inline QString privatePath(const QString &name)
{
    static QTemporaryDir *dir = new QTemporaryDir;
    return QDir(dir->path()).filePath(name);
}

// An input that carries two texts: the bytes before the first NUL and those
// after it; without a NUL, the whole input and `whenNoNul` (the whole input
// too when null).
struct TwoTexts
{
    QByteArray first;
    QByteArray second;
};

inline TwoTexts twoTexts(const uint8_t *data, size_t size, const QByteArray *whenNoNul = nullptr)
{
    const QByteArray body = text(data, size);
    const int nul = body.indexOf('\0');
    if (nul < 0)
        return {body, whenNoNul ? *whenNoNul : body};
    return {body.left(nul), body.mid(nul + 1)};
}

} // namespace fuzzsupport
