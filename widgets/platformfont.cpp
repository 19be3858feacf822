/*
 * Picks the interface font by walking a preference list against the installed families, starting
 * from the application's current font, so a QApplication must exist before either function is
 * called.
 */
#include "platformfont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace {

// The size of the usual Windows dialog font (8 pt at 96 dpi), for which the
// forms were drawn.
constexpr int kPixelSize = 11;

} // namespace

QFont platformFont()
{
    // Order is preference: the first installed name wins, whatever its letter case.
    static const QStringList families = {
        QStringLiteral("Microsoft YaHei"),   QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Noto Sans CJK SC"),  QStringLiteral("Source Han Sans SC"),
        QStringLiteral("Liberation Sans"),   QStringLiteral("DejaVu Sans Condensed"),
    };
    const QStringList installed = QFontDatabase().families();
    QFont font = QApplication::font();
    bool found = false;
    for (const QString &family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamily(family);
            found = true;
            break;
        }
    }
    if (!found)
        font.setStretch(QFont::Condensed);
    // A pixel size replaces the point size, so the text height does not follow the screen's dpi.
    font.setPixelSize(kPixelSize);
    return font;
}

void applyPlatformFont()
{
    QApplication::setFont(platformFont());
}
