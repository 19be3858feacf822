// Draws the program's skin images. Every picture is a simple flat drawing
// made here with QPainter, so the skin has no binary sources: the build runs
// this tool and writes the files under <out>/Skin/Default/<folder>/.
//
// Usage: pavolen_skingen <output folder>

#include "gridlayout.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The palette of the skin.
const QColor Ink(60, 66, 78);
// White ink belongs with the blue FaceActive, dark Ink with the light Face. Style picks both by
// the same flag, so a glyph keeps its contrast in either state.
const QColor InkActive(255, 255, 255);
const QColor Face(222, 226, 232);
const QColor FaceActive(46, 125, 216);
// Same value as FaceActive under a second name, for parts that keep their colour in both states.
// Several title strips and the spinner spell the same RGB out, so a change here does not recolour
// them.
const QColor Accent(46, 125, 216);
const QColor Frame(168, 176, 188);

// Handed to every Draw function, so that one function can paint both the normal and the active
// picture. Functions that ignore it give the same result for both.
struct Style
{
    bool active; // the "A" (hover / pressed) variant
    QColor ink() const { return active ? InkActive : Ink; }
    QColor face() const { return active ? FaceActive : Face; }
};

using Draw = std::function<void(QPainter &, const QRectF &, const Style &)>;

// One file to be written. Nothing is painted when the entry is made; writeImage runs the function
// later.
struct Image
{
    QString folder;
    // Includes the extension and is used as it stands.
    QString name;
    QSize size;
    // Affects the colours alone. It does not alter the file name, so the caller has to supply a
    // different name for the active picture.
    bool active;
    Draw draw;
};

// Filled by catalogue and then walked once by main, in the order of adding. Two entries with the
// same folder and name would end in one file, holding the later picture.
std::vector<Image> images;

// The function object is owned by the list from here on, so whatever a lambda captures must stay
// valid until main has written the images; the ones in this tool capture by value.
void add(const QString &folder, const QString &name, QSize size, bool active, Draw draw)
{
    images.push_back({folder, name, size, active, std::move(draw)});
}

// Adds <stem>.png and <stem>A.png (or the given active name).
void addPair(const QString &folder, const QString &stem, QSize size, const Draw &draw,
             const QString &activeName = QString())
{
    add(folder, stem + QStringLiteral(".png"), size, false, draw);
    // The stem comes without an extension, but a given active name must bring its own: "mw_button"
    // becomes mw_buttonA.png, while mvc_2_lr passes "mvc_2A_lr.png".
    add(folder, activeName.isEmpty() ? stem + QStringLiteral("A.png") : activeName, size, true, draw);
}

// Leaves its border pen and face brush set on the painter, so a glyph drawn afterwards has to
// choose its own.
void roundedFace(QPainter &p, const QRectF &r, const Style &s, qreal radius = 3)
{
    p.setPen(QPen(s.active ? FaceActive.darker(120) : Frame, 1));
    p.setBrush(s.face());
    // A one-pixel pen is centred on its path. The half-pixel inset keeps the whole border inside
    // the picture: at 24 by 24 the path runs from 0.5 to 23.5 and the stroke covers 0 to 24.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

QPen inkPen(const Style &s, qreal width)
{
    return QPen(s.ink(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrow pointing at angle degrees (0 = right, 90 = down).
void arrow(QPainter &p, const QRectF &r, const Style &s, qreal angle)
{
    // The move and rotation below must not leak into what the caller draws next, so the painter
    // state is saved here and restored at the end.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // Half the shorter side, so the arrow fits at any angle. Inside a 32-pixel icon button the
    // glyph area is 22.4 wide and k is 11.2: the tip lies 6.16 from the centre and the shaft is
    // about 2 thick. On a strip 10 wide k is 5 and the shaft takes the minimum of 1.5.
    const qreal k = qMin(r.width(), r.height()) / 2;
    QPolygonF head;
    head << QPointF(k * 0.55, 0) << QPointF(-k * 0.15, -k * 0.45) << QPointF(-k * 0.15, k * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(s.ink());
    p.drawPolygon(head);
    p.setPen(inkPen(s, qMax<qreal>(1.5, k * 0.18)));
    // The shaft ends at the centre, which is already inside the head, so no gap can show between
    // the two.
    p.drawLine(QPointF(-k * 0.55, 0), QPointF(0, 0));
    p.restore();
}

// The size follows the height of the rectangle and not the length of the text, so a long text
// needs a wide rectangle.
void glyphText(QPainter &p, const QRectF &r, const QColor &colour, const QString &text, qreal scale = 0.6)
{
    // Qt substitutes another family if this one is not installed, so the shape of the letters
    // depends on the machine that runs the tool.
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sized in pixels so that screen resolution has no effect. A 24-pixel icon button leaves a
    // glyph area 16.8 high; with scale 0.9 that gives 15 pixels. Very small areas stop at 6.
    font.setPixelSize(qMax(6, int(r.height() * scale)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// With vertical set to false only the horizontal bar is drawn, which makes the minus sign.
void plus(QPainter &p, const QRectF &r, const Style &s, bool vertical = true)
{
    const QPointF c = r.center();
    // Arm length from the centre. For a 30 by 20 picture it is 20 * 0.28 = 5.6, and the pen is
    // 1.96 thick.
    const qreal k = qMin(r.width(), r.height()) * 0.28;
    p.setPen(inkPen(s, qMax<qreal>(1.5, k * 0.35)));
    p.drawLine(QPointF(c.x() - k, c.y()), QPointF(c.x() + k, c.y()));
    if (vertical)
        p.drawLine(QPointF(c.x(), c.y() - k), QPointF(c.x(), c.y() + k));
}

// --- picture families -----------------------------------------------------

Draw button()
{
    return [](QPainter &p, const QRectF &r, const Style &s) { roundedFace(p, r, s, 4); };
}

// Puts a glyph on a rounded face. The face has to be painted first, as it would cover the glyph,
// and the glyph must set both pen and brush itself because those of the face are still active.
Draw iconButton(const std::function<void(QPainter &, const QRectF &, const Style &)> &glyph)
{
    // The glyph is captured by value: the returned function is stored in the catalogue and runs
    // long after the argument is gone.
    return [glyph](QPainter &p, const QRectF &r, const Style &s) {
        roundedFace(p, r, s, 4);
        // The glyph gets the middle 70 percent in each direction: in a 20 by 20 picture a 14 by 14
        // area that starts at 3,3.
        glyph(p, r.adjusted(r.width() * 0.15, r.height() * 0.15, -r.width() * 0.15, -r.height() * 0.15), s);
    };
}

Draw windowButton(int kind)
{
    // 0 close, 1 maximise, 2 minimise
    return [kind](QPainter &p, const QRectF &r, const Style &s) {
        // The normal picture has no background and is just a white sign on transparent pixels. The
        // active one adds red for close, and for the other two a faint white that lets the
        // background show through.
        if (s.active) {
            p.setPen(Qt::NoPen);
            p.setBrush(kind == 0 ? QColor(215, 60, 60) : QColor(255, 255, 255, 60));
            p.drawRect(r);
        }
        const QPointF c = r.center();
        const qreal k = qMin(r.width(), r.height()) * 0.22;
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        // The active branch above leaves a brush set, and without this reset the maximise square
        // would be filled.
        p.setBrush(Qt::NoBrush);
        if (kind == 0) {
            p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
            p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
        } else if (kind == 1) {
            p.drawRect(QRectF(c.x() - k, c.y() - k, 2 * k, 2 * k));
        } else {
            // The bar sits below the centre: in a 30-pixel button k is 6.6 and the line is about 4
            // pixels under the middle.
            p.drawLine(c + QPointF(-k, k * 0.6), c + QPointF(k, k * 0.6));
        }
    };
}

// Shades from top to bottom and ignores the style. The colours are captured by value because the
// callers pass temporaries.
Draw titleStrip(const QColor &from, const QColor &to)
{
    return [from, to](QPainter &p, const QRectF &r, const Style &) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        p.fillRect(r, g);
    };
}

// Paints just the body; deviceIcon lays the state badge over it afterwards. Any kind other than 1,
// 2 or 3 gives the plain camera.
void cameraShape(QPainter &p, const QRectF &r, int kind)
{
    // 0 plain camera, 1 bullet ("gun"), 2 dome ("ball"), 3 bullet + dome
    p.setPen(QPen(QColor(50, 56, 66), 1));
    p.setBrush(QColor(235, 238, 242));
    if (kind == 1) {
        p.drawRoundedRect(QRectF(r.left() + 1, r.top() + r.height() * 0.3, r.width() * 0.75, r.height() * 0.4), 2, 2);
    } else if (kind == 2) {
        // In a 16-pixel icon the dome spans 2 to 12, so the badge, which starts at 8.8, covers no
        // more than its lower right part.
        p.drawEllipse(QRectF(r.left() + 2, r.top() + 2, r.width() - 6, r.height() - 6));
    } else if (kind == 3) {
        p.drawRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() * 0.6, r.height() * 0.35), 2, 2);
        p.drawEllipse(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45, r.width() * 0.5, r.height() * 0.5));
    } else {
        p.drawRoundedRect(QRectF(r.left() + 1, r.top() + r.height() * 0.25, r.width() * 0.7, r.height() * 0.5), 2, 2);
        // The triangle's point lies one pixel inside the right edge of the body (11.2 against 12.2
        // in a 16-pixel icon), so body and lens join without a gap.
        QPolygonF lens;
        lens << QPointF(r.left() + r.width() * 0.7, r.center().y())
             << QPointF(r.right() - 1, r.top() + r.height() * 0.25)
             << QPointF(r.right() - 1, r.bottom() - r.height() * 0.25);
        p.drawPolygon(lens);
    }
}

// Marks the state in the lower right corner. The strings are matched exactly, and an unknown one
// draws nothing and reports nothing.
void stateBadge(QPainter &p, const QRectF &r, const QString &state)
{
    // 45 percent of each side: in a 16-pixel icon a square of 7.2 that starts at 8.8,8.8.
    const QRectF badge(r.right() - r.width() * 0.45, r.bottom() - r.height() * 0.45, r.width() * 0.45, r.height() * 0.45);
    p.setPen(Qt::NoPen);
    if (state == QLatin1String("Online")) {
        p.setBrush(QColor(40, 170, 70));
        p.drawEllipse(badge);
    } else if (state == QLatin1String("Offline")) {
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(badge);
    } else if (state == QLatin1String("Record")) {
        p.setBrush(QColor(215, 40, 40));
        p.drawEllipse(badge);
    } else if (state == QLatin1String("Play")) {
        QPolygonF tri;
        tri << badge.topLeft() << QPointF(badge.right(), badge.center().y()) << badge.bottomLeft();
        p.setBrush(QColor(40, 120, 220));
        p.drawPolygon(tri);
    } else if (state == QLatin1String("PlayRecord")) {
        p.setBrush(QColor(215, 40, 40));
        p.drawEllipse(badge);
        QPolygonF tri;
        // The white mark is inset by 2 on each side to leave a red rim, so in a 16-pixel icon it
        // is just 3.2 pixels wide.
        const QRectF in = badge.adjusted(2, 2, -2, -2);
        tri << in.topLeft() << QPointF(in.right(), in.center().y()) << in.bottomLeft();
        p.setBrush(Qt::white);
        p.drawPolygon(tri);
    } else if (state == QLatin1String("ErrPw")) {
        p.setBrush(QColor(235, 170, 20));
        // The one badge drawn as a square, so it differs from the round ones by shape as well as
        // colour.
        p.drawRect(badge);
    } else if (state == QLatin1String("Dormancy")) {
        p.setBrush(QColor(90, 110, 200));
        p.drawEllipse(badge);
    }
}

// The order matters: the badge is drawn on top of the camera and hides part of it.
Draw deviceIcon(int kind, const QString &state)
{
    return [kind, state](QPainter &p, const QRectF &r, const Style &) {
        cameraShape(p, r, kind);
        stateBadge(p, r, state);
    };
}

// The pane lines of a live-grid layout as the grid itself places them.
Draw gridIcon(int layout)
{
    return [layout](QPainter &p, const QRectF &r, const Style &s) {
        roundedFace(p, r, s, 3);
        // Leaves room for the face and its border. A 24-pixel icon keeps 16 pixels for the grid.
        const QRectF in = r.adjusted(4, 4, -4, -4);
        constexpr int kSide = 160;
        // The panes are computed for a square of 160 by 160 and scaled down, here by 16 / 160 =
        // 0.1. The height uses the same factor, so the icon has to be square.
        const qreal scale = in.width() / kSide;
        p.setPen(QPen(s.ink(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(in);
        // Every pane is inset one pixel: its right and bottom edges lie one
        // pixel outside its rectangle.
        for (const QRect &pane : GridLayout::paneRects(layout, kSide, kSide, 0)) {
            // Takes back the inset to find the dividing line. A pane at x 1 and 78 wide gives 80,
            // which lands at 4 + 80 * 0.1 = 12, the middle of a 24-pixel icon.
            const int right = pane.x() + pane.width() + 1;
            const int bottom = pane.y() + pane.height() + 1;
            // The start steps back by the one inset pixel as well, so that the lines of
            // neighbouring panes meet.
            const qreal x0 = in.left() + (pane.x() - 1) * scale, x1 = in.left() + right * scale;
            const qreal y0 = in.top() + (pane.y() - 1) * scale, y1 = in.top() + bottom * scale;
            // Panes that reach the outer edge draw no line there, since the frame already has one.
            // The two pixels of tolerance also catch a layout whose last pane ends slightly short
            // of 160.
            if (right < kSide - 2)
                p.drawLine(QPointF(x1, y0), QPointF(x1, y1));
            if (bottom < kSide - 2)
                p.drawLine(QPointF(x0, y1), QPointF(x1, y1));
        }
    };
}

// The page number is the position in the tabs array of catalogue, so the two must be kept in the
// same order. The drawing is white on transparent pixels.
Draw tabIcon(int page)
{
    return [page](QPainter &p, const QRectF &r, const Style &) {
        const QRectF in = r.adjusted(4, 4, -4, -4);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        switch (page) {
        case 0: // live view: a 2x2 grid
            p.drawRect(in);
            p.drawLine(QPointF(in.center().x(), in.top()), QPointF(in.center().x(), in.bottom()));
            p.drawLine(QPointF(in.left(), in.center().y()), QPointF(in.right(), in.center().y()));
            break;
        case 1: // device management: a box with a list
            p.drawRoundedRect(in, 3, 3);
            for (int i = 1; i <= 3; ++i)
                p.drawLine(QPointF(in.left() + 6, in.top() + in.height() * i / 4), QPointF(in.right() - 6, in.top() + in.height() * i / 4));
            break;
        case 2: // local playback: a film frame with a play mark
        case 3: { // remote playback: the same with a cloud-ish arc
            p.drawRoundedRect(in, 3, 3);
            QPolygonF tri;
            tri << QPointF(in.center().x() - 5, in.center().y() - 7) << QPointF(in.center().x() + 7, in.center().y())
                << QPointF(in.center().x() - 5, in.center().y() + 7);
            // The fill is switched on after the frame has been drawn, otherwise the frame would
            // become a solid white block.
            p.setBrush(Qt::white);
            p.drawPolygon(tri);
            if (page == 3) {
                p.setBrush(Qt::NoBrush);
                p.drawArc(QRectF(in.left() + 2, in.top() - 6, in.width() - 4, 12), 0, 180 * 16);
            }
            break;
        }
        case 4: // record schedule: a clock
            p.drawEllipse(in);
            // In a 40-pixel icon the centre is at 20: this hand is 10 long and points up, the next
            // is 8 long and points right.
            p.drawLine(in.center(), QPointF(in.center().x(), in.top() + 6));
            p.drawLine(in.center(), QPointF(in.right() - 8, in.center().y()));
            break;
        default: // settings: a gear
            // The hub has the radius at which the teeth begin: with an inner width of 32 that is
            // 10, and the eight teeth, 45 degrees apart, run from 10 to 16.
            p.drawEllipse(in.adjusted(6, 6, -6, -6));
            for (int i = 0; i < 8; ++i) {
                const qreal a = i * M_PI / 4;
                const QPointF c = in.center();
                const qreal r1 = in.width() / 2 - 6, r2 = in.width() / 2;
                p.drawLine(c + QPointF(qCos(a) * r1, qSin(a) * r1), c + QPointF(qCos(a) * r2, qSin(a) * r2));
            }
            break;
        }
    };
}

// The flag changes the colour of the text and not its size: white for the title pictures, the
// accent colour for the video panes.
Draw logo(bool large)
{
    return [large](QPainter &p, const QRectF &r, const Style &) {
        const qreal h = r.height();
        // Everything is derived from the height. At 230 by 80 the mark is 48 wide and starts at
        // 12,16, which puts its right edge at 60.
        const QRectF mark(r.left() + h * 0.15, r.top() + h * 0.2, h * 0.6, h * 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(mark);
        p.setBrush(Qt::white);
        // Insetting by 30 percent on each side leaves a white dot with 40 percent of the mark's
        // diameter, 19.2 pixels at height 80.
        p.drawEllipse(mark.adjusted(mark.width() * 0.3, mark.height() * 0.3, -mark.width() * 0.3, -mark.height() * 0.3));
        // Takes the rest of the width: from 72 to the right edge in a 230 by 80 picture, where the
        // text is 32 pixels high.
        QRectF text(mark.right() + h * 0.15, r.top(), r.width() - mark.right() - h * 0.15, h);
        glyphText(p, text, large ? QColor(255, 255, 255) : Accent, QStringLiteral("Pavolen"), 0.4);
    };
}

// --- GIF writer (the wait spinner) ----------------------------------------

// Writes an animated GIF of equally sized frames that use at most 256
// colours. Pixels are coded with 9-bit codes and a clear code often enough
// that the code size never grows, which keeps the encoder trivial.
bool writeGif(const QString &fileName, const std::vector<QImage> &frames, int delayCs)
{
    // The size is read from the first frame just below, so there has to be one. Every further
    // frame must have the same size, as the pixel loop does not check it.
    if (frames.empty())
        return false;
    const int w = frames.front().width();
    const int h = frames.front().height();

    // One global palette from all frames.
    QVector<QRgb> palette;
    // All frames are turned into palette indexes before any output is built, because the colour
    // table precedes the first frame in the file and must already hold the colours of the last.
    std::vector<std::vector<uchar>> indexed;
    for (const QImage &frame : frames) {
        QImage converted = frame.convertToFormat(QImage::Format_ARGB32);
        std::vector<uchar> out(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                QRgb c = converted.pixel(x, y);
                // GIF knows only fully transparent or opaque pixels, so alpha is cut at 128. All
                // transparent pixels become one single value; otherwise each hidden colour under
                // them would use up a palette entry.
                c = qAlpha(c) < 128 ? qRgba(0, 0, 0, 0) : (c | 0xff000000u);
                int index = palette.indexOf(c);
                if (index < 0) {
                    // An index has to fit into one byte. The function gives up on the 257th
                    // colour, before the file has been opened.
                    if (palette.size() >= 256)
                        return false;
                    palette.append(c);
                    index = palette.size() - 1;
                }
                out[size_t(y) * size_t(w) + size_t(x)] = uchar(index);
            }
        }
        indexed.push_back(out);
    }
    // The header below promises 256 entries, so a shorter table would make a reader take frame
    // data for colours.
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));
    // The filler is opaque black and cannot be mistaken for the transparent entry. The result is
    // -1 if no frame has a transparent pixel.
    const int transparent = palette.indexOf(qRgba(0, 0, 0, 0));

    QByteArray gif("GIF89a");
    // GIF stores numbers with the low byte first: 300 is written as 2C 01.
    auto put16 = [&gif](int v) {
        gif.append(char(v & 0xff));
        gif.append(char((v >> 8) & 0xff));
    };
    put16(w);
    put16(h);
    gif.append(char(0xF7)); // global colour table, 8 bits, 256 entries
    // Background colour index 0, then no pixel aspect ratio given.
    gif.append(char(0));
    gif.append(char(0));
    // The table has no alpha. Which index counts as transparent is stated again in front of each
    // frame.
    for (QRgb c : palette) {
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    // Loop forever.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    for (const std::vector<uchar> &frame : indexed) {
        gif.append("\x21\xF9\x04", 3);
        // Bit 0 announces a transparent index. Clearing the area after each frame matters because
        // transparent pixels would otherwise let the previous frame show through.
        gif.append(char(transparent >= 0 ? 0x09 : 0x08)); // restore to background
        // In hundredths of a second: main passes 10, so the eight spinner frames take 0.8 seconds
        // for one turn.
        put16(delayCs);
        // A reader ignores this byte if the flag above is not set, so 0 is just a filler.
        gif.append(char(transparent >= 0 ? transparent : 0));
        gif.append(char(0));

        // Start of the image itself: placed at 0,0, covering the full size, with no colour table
        // of its own and not interlaced.
        gif.append(char(0x2C));
        put16(0);
        put16(0);
        put16(w);
        put16(h);
        gif.append(char(0));

        // LZW data: minimum code size 8, 9-bit codes, clear every 250 codes.
        gif.append(char(8));
        QByteArray data;
        quint32 bits = 0;
        int bitCount = 0;
        // Packs 9-bit codes into bytes, lowest bits first. The opening clear code 256 gives the
        // byte 00 and leaves one bit set; an index of 5 then makes 1 + 5 * 2 = 11, so the next
        // byte is 0B and two bits remain. At most 7 bits wait between calls, so 32 bits are ample.
        auto emitCode = [&](int code) {
            bits |= quint32(code) << bitCount;
            bitCount += 9;
            while (bitCount >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        // The clear and end codes follow directly after the 256 colour values, as the minimum code
        // size of 8 requires.
        const int clearCode = 256;
        const int endCode = 257;
        int sinceClear = 0;
        // The stream opens with a clear code so that the reader starts with an empty table.
        emitCode(clearCode);
        for (const uchar index : frame) {
            // A reader adds one table entry for each code after the first that follows a clear.
            // After 250 codes it has added 249, numbered 258 to 506. That stays under 512, where
            // it would begin to expect 10-bit codes and lose step with this writer.
            if (sinceClear == 250) {
                emitCode(clearCode);
                sinceClear = 0;
            }
            emitCode(index);
            ++sinceClear;
        }
        emitCode(endCode);
        // Writes the bits left over from the last code; the unused upper bits of that byte are
        // zero.
        if (bitCount > 0)
            data.append(char(bits & 0xff));
        // Image data is cut into blocks of at most 255 bytes, each preceded by its length. A 32 by
        // 32 frame needs 1024 pixel codes, 5 clears and 1 end code: 9270 bits or 1159 bytes, which
        // makes four full blocks and one of 139.
        for (int i = 0; i < data.size(); i += 255) {
            const int n = qMin(255, int(data.size()) - i);
            gif.append(char(n));
            gif.append(data.mid(i, n));
        }
        // A block of length zero ends the frame's data.
        gif.append(char(0));
    }
    // The trailer byte that closes the whole file.
    gif.append(char(0x3B));

    // Opened after everything has been encoded, so a failed encoding leaves an existing file
    // untouched.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A write that takes fewer bytes than offered counts as a failure too.
    return file.write(gif) == gif.size();
}

// Eight dots stand on a circle, and each frame moves the darkest one a step further clockwise,
// with the others getting lighter behind it.
std::vector<QImage> spinnerFrames()
{
    std::vector<QImage> frames;
    const int count = 8;
    for (int f = 0; f < count; ++f) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Without smoothing every pixel is either transparent or one of the eight shades, so the
        // palette needs at most nine entries. Smoothed edges would have partial alpha, which
        // writeGif cuts off anyway.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < count; ++i) {
            // How many steps ago the leading dot was here. In frame 2, dot 2 has age 0, dot 1 has
            // age 1 and dot 3 has age 7. Adding count first keeps the remainder from going
            // negative.
            const int age = (f - i + count) % count;
            const qreal a = i * 2 * M_PI / count;
            // The centres lie 11 from the middle and the dots have radius 3, so they reach 14 of
            // the 16 pixels available.
            const QPointF c(16 + qCos(a) * 11, 16 + qSin(a) * 11);
            p.setPen(Qt::NoPen);
            // The factor runs from 100, the unchanged colour, to 226 for the oldest dot.
            p.setBrush(QColor(46, 125, 216).lighter(100 + age * 18));
            p.drawEllipse(c, 3, 3);
        }
        frames.push_back(image);
    }
    return frames;
}

// --- the catalogue --------------------------------------------------------

void catalogue()
{
    // These strings are the folder names on disk, exactly as spelled. main repeats two of them for
    // wait.gif, so a changed name has to be changed there as well.
    const QString login = QStringLiteral("Login");
    const QString main = QStringLiteral("MainWinodw");
    const QString playback = QStringLiteral("Playback");
    const QString ptz = QStringLiteral("PTZ");

    // Log-in dialog.
    add(login, QStringLiteral("login_title.png"), QSize(420, 80), false, titleStrip(QColor(46, 125, 216), QColor(30, 90, 170)));
    add(login, QStringLiteral("login_scene.png"), QSize(420, 275), false, [](QPainter &p, const QRectF &r, const Style &) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(236, 242, 250));
        g.setColorAt(1, QColor(210, 224, 242));
        p.fillRect(r, g);
        p.setPen(Qt::NoPen);
        // Half transparent, so the gradient stays visible through the circle.
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(QPointF(r.width() * 0.8, r.height() * 0.3), r.height() * 0.4, r.height() * 0.4);
    });
    add(login, QStringLiteral("login_logo.png"), QSize(230, 80), false, logo(true));
    add(login, QStringLiteral("help2.png"), QSize(24, 24), false, iconButton([](QPainter &p, const QRectF &r, const Style &s) { glyphText(p, r, s.ink(), QStringLiteral("?"), 0.9); }));
    // The same glyph in active colours. Its name does not follow the stem-plus-A pattern, so it is
    // added separately.
    add(login, QStringLiteral("help2-1.png"), QSize(24, 24), true, iconButton([](QPainter &p, const QRectF &r, const Style &s) { glyphText(p, r, s.ink(), QStringLiteral("?"), 0.9); }));
    // The password field's eye button (used by QLineEditPasswordStyle.qss).
    auto eye = [](bool open) {
        return [open](QPainter &p, const QRectF &r, const Style &) {
            // In a 20-pixel picture this is an area 16 wide and 10 high that starts at 2,5.
            const QRectF in = r.adjusted(2, r.height() * 0.25, -2, -r.height() * 0.25);
            p.setPen(QPen(Ink, 1.5));
            p.setBrush(Qt::NoBrush);
            QPainterPath path;
            path.moveTo(in.left(), in.center().y());
            // The curve reaches halfway to its control point. With the corners at height 10 and
            // the control point at -1, the upper lid peaks at 4.5; the lower one mirrors it at
            // 15.5.
            path.quadTo(in.center().x(), in.top() - in.height() * 0.6, in.right(), in.center().y());
            path.quadTo(in.center().x(), in.bottom() + in.height() * 0.6, in.left(), in.center().y());
            p.drawPath(path);
            p.setBrush(Ink);
            p.drawEllipse(in.center(), in.height() * 0.3, in.height() * 0.3);
            // The closed eye is the open one with a stroke across it.
            if (!open)
                p.drawLine(QPointF(in.left() + 2, r.bottom() - 3), QPointF(in.right() - 2, r.top() + 3));
        };
    };
    add(login, QStringLiteral("eye_close.png"), QSize(20, 20), false, eye(false));
    add(login, QStringLiteral("eye_open.png"), QSize(20, 20), false, eye(true));

    // Main window frame.
    add(main, QStringLiteral("mw_title.png"), QSize(1280, 80), false, titleStrip(QColor(40, 48, 62), QColor(28, 34, 44)));
    add(main, QStringLiteral("mw_back.png"), QSize(125, 80), false, titleStrip(QColor(46, 125, 216), QColor(30, 90, 170)));
    add(main, QStringLiteral("login_logo.png"), QSize(230, 80), false, logo(true));
    add(main, QStringLiteral("mw_user.png"), QSize(24, 24), false, [](QPainter &p, const QRectF &r, const Style &) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(r.center().x() - 4, r.top() + 3, 8, 8));
        p.drawChord(QRectF(r.left() + 4, r.top() + 12, r.width() - 8, 18), 0, 180 * 16);
    });
    add(main, QStringLiteral("mw_close.png"), QSize(30, 30), false, windowButton(0));
    add(main, QStringLiteral("mw_closeA.png"), QSize(30, 30), true, windowButton(0));
    // The same picture as mw_closeA.png under a second name; both files are written.
    add(main, QStringLiteral("mw_closA.png"), QSize(30, 30), true, windowButton(0));
    addPair(main, QStringLiteral("mw_maxsize"), QSize(30, 30), windowButton(1));
    addPair(main, QStringLiteral("mw_minsize"), QSize(30, 30), windowButton(2));
    addPair(main, QStringLiteral("mw_button"), QSize(75, 23), button());
    addPair(main, QStringLiteral("btnCommon"), QSize(75, 23), button());
    add(main, QStringLiteral("drop_title.png"), QSize(400, 27), false, titleStrip(QColor(46, 125, 216), QColor(36, 105, 190)));
    add(main, QStringLiteral("af_title.png"), QSize(400, 27), false, titleStrip(QColor(46, 125, 216), QColor(36, 105, 190)));
    add(main, QStringLiteral("DevManage.png"), QSize(400, 40), false, titleStrip(QColor(232, 238, 246), QColor(214, 222, 234)));
    add(main, QStringLiteral("mode_title.png"), QSize(640, 35), false, titleStrip(QColor(215, 60, 60), QColor(180, 40, 40)));
    add(main, QStringLiteral("mode_tips.png"), QSize(64, 64), false, [](QPainter &p, const QRectF &r, const Style &) {
        QPolygonF tri;
        tri << QPointF(r.center().x(), r.top() + 4) << QPointF(r.right() - 4, r.bottom() - 6) << QPointF(r.left() + 4, r.bottom() - 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 170, 20));
        p.drawPolygon(tri);
        // Moving the top down by 10 centres the mark in the wider part of the triangle. The
        // remaining height of 54 gives a text size of 27.
        glyphText(p, r.adjusted(0, 10, 0, 0), Qt::white, QStringLiteral("!"), 0.5);
    });
    // The order has to match the page numbers in tabIcon, and the loop below relies on there being
    // exactly six names.
    const char *tabs[] = {"tp_MainView.png", "tp_DeviceManagement.png", "tp_Playback.png",
                          "tp_RemotePlayback.png", "tp_RecordSchedule.png", "tp_SystemConfiguration.png"};
    for (int i = 0; i < 6; ++i)
        add(main, QString::fromLatin1(tabs[i]), QSize(40, 40), false, tabIcon(i));

    // Video panes.
    add(main, QStringLiteral("video_logo.png"), QSize(240, 80), false, logo(false));
    add(main, QStringLiteral("No_Authority.png"), QSize(240, 80), false, [](QPainter &p, const QRectF &r, const Style &) {
        const QRectF c(r.center().x() - 25, r.center().y() - 25, 50, 50);
        p.setPen(QPen(QColor(215, 60, 60), 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c);
        // The circle passes about 7.3 pixels from the corners of its square along the diagonal, so
        // an inset of 8 ends the stroke just inside the ring.
        p.drawLine(c.topLeft() + QPointF(8, 8), c.bottomRight() - QPointF(8, 8));
    });
    // Returns a finished icon button for one pane control. The outline pen and the empty brush are
    // the starting point, and a case that needs a fill sets it itself.
    auto vcGlyph = [](int kind) {
        return iconButton([kind](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(inkPen(s, 1.5));
            p.setBrush(Qt::NoBrush);
            switch (kind) {
            // The active red is lighter because it has to stand out against the blue face.
            case 0: p.setBrush(s.active ? QColor(255, 90, 90) : QColor(215, 40, 40)); p.drawEllipse(r.adjusted(2, 2, -2, -2)); break;
            // Arc angles are in sixteenths of a degree and run counter-clockwise from the right.
            // From 200 over 140 degrees the arc passes the bottom and forms a cup under the
            // microphone.
            case 1: p.drawRoundedRect(QRectF(r.center().x() - 2, r.top(), 4, r.height() * 0.6), 2, 2); p.drawArc(r.adjusted(1, 0, -1, -2), 200 * 16, 140 * 16); break;
            // The polygon is a speaker seen from the side, and the arc from -45 to 45 degrees is
            // the sound wave to its right.
            case 2: { QPolygonF spk; spk << QPointF(r.left(), r.center().y() - 2) << QPointF(r.left() + 4, r.center().y() - 2) << QPointF(r.center().x(), r.top()) << QPointF(r.center().x(), r.bottom()) << QPointF(r.left() + 4, r.center().y() + 2) << QPointF(r.left(), r.center().y() + 2); p.drawPolygon(spk); p.drawArc(r.adjusted(2, 2, 0, -2), -45 * 16, 90 * 16); break; }
            case 3: p.drawRect(r.adjusted(0, 2, 0, -1)); p.drawEllipse(r.center(), 2.5, 2.5); break;
            default: p.drawLine(r.topLeft(), r.bottomRight()); p.drawLine(r.bottomLeft(), r.topRight()); break;
            }
        });
    };
    addPair(main, QStringLiteral("vc_record"), QSize(20, 20), vcGlyph(0));
    addPair(main, QStringLiteral("vc_talk"), QSize(20, 20), vcGlyph(1));
    addPair(main, QStringLiteral("vc_voice"), QSize(20, 20), vcGlyph(2));
    addPair(main, QStringLiteral("vc_snap"), QSize(20, 20), vcGlyph(3));
    addPair(main, QStringLiteral("vc_close"), QSize(20, 20), vcGlyph(4));

    // Live-view console.
    for (int n : {1, 2, 4, 6, 8, 9, 10, 13, 16, 25, 36, 49, 64})
        addPair(main, QStringLiteral("mvc_%1").arg(n), QSize(24, 24), gridIcon(n));
    // Layout number 3 is absent from the list above and gets its picture here; mvc_custom below
    // uses the same drawing. The active name carries its A in the middle, so it is passed in full.
    addPair(main, QStringLiteral("mvc_2_lr"), QSize(24, 24), gridIcon(3), QStringLiteral("mvc_2A_lr.png"));
    addPair(main, QStringLiteral("mvc_full"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
        p.setPen(inkPen(s, 1.8));
        // Two short strokes from the upper left corner, with two more from the lower right one on
        // the next line, suggest a stretched frame.
        p.drawLine(r.topLeft(), r.topLeft() + QPointF(5, 0)); p.drawLine(r.topLeft(), r.topLeft() + QPointF(0, 5));
        p.drawLine(r.bottomRight(), r.bottomRight() - QPointF(5, 0)); p.drawLine(r.bottomRight(), r.bottomRight() - QPointF(0, 5));
    }));
    addPair(main, QStringLiteral("mvc_stop"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
        p.setPen(Qt::NoPen); p.setBrush(s.ink()); p.drawRect(r.adjusted(3, 3, -3, -3));
    }));
    addPair(main, QStringLiteral("mvc_patrol"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
        // 300 degrees starting at 30 leave a gap of 60 degrees, centred on the right side.
        p.setPen(inkPen(s, 1.8)); p.drawArc(r.adjusted(1, 1, -1, -1), 30 * 16, 300 * 16);
    }));
    addPair(main, QStringLiteral("mvc_zoom"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
        // The lens leaves 5 pixels free at the right and bottom, where the handle goes.
        p.setPen(inkPen(s, 1.8)); p.drawEllipse(r.adjusted(0, 0, -5, -5)); p.drawLine(r.bottomRight() - QPointF(5, 5), r.bottomRight());
    }));
    addPair(main, QStringLiteral("mvc_custom"), QSize(24, 24), gridIcon(3));
    addPair(main, QStringLiteral("mvc_fill"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
        p.setPen(Qt::NoPen); p.setBrush(s.ink()); p.drawRect(r);
    }));
    // Not an icon button: the strip is filled edge to edge without a border, so the arrow gets the
    // full width of 10. Its counterpart below differs only in the direction.
    add(main, QStringLiteral("mv_leftShow.png"), QSize(10, 60), false, [](QPainter &p, const QRectF &r, const Style &s) {
        p.fillRect(r, Face); arrow(p, r, s, 180);
    });
    add(main, QStringLiteral("mv_leftHide.png"), QSize(10, 60), false, [](QPainter &p, const QRectF &r, const Style &s) {
        p.fillRect(r, Face); arrow(p, r, s, 0);
    });

    // Device tree icons, also in the playback folder for the playback trees.
    struct DeviceIcon { const char *name; int kind; const char *state; };
    // The state texts must be spelled as stateBadge compares them. A wrong one still yields an
    // icon, but without a badge and without a message.
    const DeviceIcon deviceIcons[] = {
        {"icnOnline.png", 0, "Online"}, {"icnOffline.png", 0, "Offline"}, {"icnRecord.png", 0, "Record"},
        {"icnPlay.png", 0, "Play"}, {"icnPlayRecord.png", 0, "PlayRecord"}, {"icnErrPwCamera.png", 0, "ErrPw"},
        {"icn4gDormancy.png", 0, "Dormancy"},
        {"icnGunOnline.png", 1, "Online"}, {"icnGunOffline.png", 1, "Offline"}, {"icnGunRecord.png", 1, "Record"},
        {"icnGunPlay.png", 1, "Play"}, {"icnGunPlayRecord.png", 1, "PlayRecord"}, {"icnGunErrPw.png", 1, "ErrPw"},
        {"icn4GGunDormancy.png", 1, "Dormancy"},
        {"icnBallOnline.png", 2, "Online"}, {"icnBallOffline.png", 2, "Offline"}, {"icnBallRecord.png", 2, "Record"},
        {"icnBallPlay.png", 2, "Play"}, {"icnBallPlayRecord.png", 2, "PlayRecord"}, {"icnBallErrPw.png", 2, "ErrPw"},
        {"icn4GBallDormancy.png", 2, "Dormancy"},
        {"icnGunBall.png", 3, "Online"}, {"icnGunBallErrPw.png", 3, "ErrPw"}, {"icn4GGunBallDormancy.png", 3, "Dormancy"},
    };
    // Both folders receive the same set, so a change to an icon in this loop reaches all the trees
    // at once.
    for (const QString &folder : {main, playback}) {
        for (const DeviceIcon &icon : deviceIcons)
            add(folder, QString::fromLatin1(icon.name), QSize(16, 16), false, deviceIcon(icon.kind, QString::fromLatin1(icon.state)));
        add(folder, QStringLiteral("icnGroup.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(QPen(QColor(170, 120, 20), 1)); p.setBrush(QColor(240, 190, 70));
            // The small second rectangle is the tab on top of the folder shape.
            p.drawRect(r.adjusted(1, 4, -1, -2)); p.drawRect(QRectF(r.left() + 1, r.top() + 2, 6, 2));
        });
        add(folder, QStringLiteral("icnNvrDev.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(QPen(QColor(50, 56, 66), 1)); p.setBrush(QColor(200, 206, 214));
            // The green dot near the right edge is the normal state; the next icon draws the same
            // box with the password badge in place of the dot.
            p.drawRect(r.adjusted(1, 4, -1, -4)); p.setBrush(QColor(40, 170, 70)); p.drawRect(QRectF(r.right() - 5, r.center().y() - 1, 2, 2));
        });
        add(folder, QStringLiteral("icnErrPwNvrDev.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(QPen(QColor(50, 56, 66), 1)); p.setBrush(QColor(200, 206, 214));
            p.drawRect(r.adjusted(1, 4, -1, -4)); stateBadge(p, r, QStringLiteral("ErrPw"));
        });
        add(folder, QStringLiteral("icnService.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(QPen(QColor(50, 56, 66), 1)); p.setBrush(QColor(180, 200, 225));
            p.drawRect(r.adjusted(3, 1, -3, -1)); p.drawLine(QPointF(r.left() + 5, r.top() + 5), QPointF(r.right() - 5, r.top() + 5));
        });
        add(folder, QStringLiteral("icnAlarm.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(Qt::NoPen); p.setBrush(QColor(215, 40, 40)); p.drawEllipse(r.adjusted(2, 2, -2, -2));
            glyphText(p, r, Qt::white, QStringLiteral("!"), 0.7);
        });
        // A square 12 wide, against the grey dot 6 wide for sub.png, so the two differ in shape
        // and size as well as colour.
        add(folder, QStringLiteral("master.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(Qt::NoPen); p.setBrush(Accent); p.drawRect(r.adjusted(2, 2, -2, -2));
        });
        add(folder, QStringLiteral("sub.png"), QSize(16, 16), false, [](QPainter &p, const QRectF &r, const Style &) {
            p.setPen(Qt::NoPen); p.setBrush(Frame); p.drawEllipse(r.adjusted(5, 5, -5, -5));
        });
        addPair(folder, QStringLiteral("add"), QSize(16, 16), [](QPainter &p, const QRectF &r, const Style &s) {
            // Draws the face itself and does not go through iconButton, so the plus is sized from
            // all 16 pixels: its arms are 4.48 long, where the inner area would give 3.1.
            roundedFace(p, r, s, 2); plus(p, r, s);
        });
    }

    // PTZ panel, also in the main-window folder for pages that take them from there.
    for (const QString &folder : {ptz, main}) {
        // The angles run clockwise because the y axis points down: 90 is down, 270 is up and 225
        // is up to the left.
        const struct { const char *stem; qreal angle; } directions[] = {
            {"ptz_left", 180}, {"ptz_right", 0}, {"ptz_up", 270}, {"ptz_down", 90},
            {"ptz_leftUp", 225}, {"ptz_rightUp", 315}, {"ptz_leftDown", 135}, {"ptz_rightDown", 45},
        };
        for (const auto &d : directions) {
            // Copied to a local so that the lambda captures the number itself and keeps nothing of
            // the table, which is gone when the picture is drawn.
            const qreal angle = d.angle;
            addPair(folder, QString::fromLatin1(d.stem), QSize(32, 32), iconButton([angle](QPainter &p, const QRectF &r, const Style &s) { arrow(p, r, s, angle); }));
        }
        addPair(folder, QStringLiteral("ptz_auto"), QSize(32, 32), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
            // 280 degrees starting at 40 leave a gap of 80 degrees on the right.
            p.setPen(inkPen(s, 2)); p.drawArc(r.adjusted(2, 2, -2, -2), 40 * 16, 280 * 16);
        }));
        addPair(folder, QStringLiteral("ptz_increase"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) { plus(p, r, s); }));
        // The same function as for the increase button, without the vertical bar.
        addPair(folder, QStringLiteral("ptz_decrease"), QSize(24, 24), iconButton([](QPainter &p, const QRectF &r, const Style &s) { plus(p, r, s, false); }));
        add(folder, QStringLiteral("ptz_light.png"), QSize(24, 24), false, [](QPainter &p, const QRectF &r, const Style &s) {
            // Drawn without a face and added as a normal picture only; the focus and range icons
            // below are handled the same way.
            p.setPen(inkPen(s, 1.5)); p.setBrush(QColor(250, 210, 60)); p.drawEllipse(r.adjusted(6, 6, -6, -6));
        });
        add(folder, QStringLiteral("ptz_focus.png"), QSize(24, 24), false, [](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(inkPen(s, 1.5)); p.setBrush(Qt::NoBrush); p.drawEllipse(r.adjusted(4, 4, -4, -4)); p.drawEllipse(r.center(), 2, 2);
        });
        add(folder, QStringLiteral("ptz_range.png"), QSize(24, 24), false, [](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(inkPen(s, 1.5)); p.setBrush(Qt::NoBrush); p.drawEllipse(r.adjusted(3, 3, -3, -3)); p.drawEllipse(r.adjusted(8, 8, -8, -8));
        });
        addPair(folder, QStringLiteral("ActionBtn"), QSize(32, 32), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(Qt::NoPen); p.setBrush(s.ink());
            // The dots stand at one, two and three quarters of the width, level with the centre.
            for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(r.left() + r.width() * (i + 1) / 4, r.center().y()), 1.8, 1.8);
        }));
        addPair(folder, QStringLiteral("ptz_presetRun"), QSize(20, 20), iconButton([](QPainter &p, const QRectF &r, const Style &s) { arrow(p, r, s, 0); }));
        addPair(folder, QStringLiteral("ptz_presetEdit"), QSize(20, 20), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(inkPen(s, 2)); p.drawLine(r.bottomLeft(), r.topRight());
        }));
        addPair(folder, QStringLiteral("ptz_presetDelete"), QSize(20, 20), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(inkPen(s, 2)); p.drawLine(r.topLeft(), r.bottomRight()); p.drawLine(r.bottomLeft(), r.topRight());
        }));
        addPair(folder, QStringLiteral("ptz_cruiseStop"), QSize(20, 20), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
            p.setPen(Qt::NoPen); p.setBrush(s.ink()); p.drawRect(r.adjusted(2, 2, -2, -2));
        }));
        addPair(folder, QStringLiteral("ptz_watch"), QSize(20, 20), iconButton([](QPainter &p, const QRectF &r, const Style &s) {
            // The outline is drawn with an empty brush, then the brush is filled for the pupil.
            p.setPen(inkPen(s, 1.5)); p.setBrush(Qt::NoBrush); p.drawEllipse(r.adjusted(0, 3, 0, -3)); p.setBrush(s.ink()); p.drawEllipse(r.center(), 2, 2);
        }));
        add(folder, QStringLiteral("ptz_speedg_bk.png"), QSize(200, 20), false, titleStrip(QColor(222, 226, 232), QColor(205, 210, 218)));
        // No background is painted for this picture or the plus that follows, so everything but
        // the sign stays transparent.
        add(folder, QStringLiteral("ptz_speedg_bkSub.png"), QSize(30, 20), false, [](QPainter &p, const QRectF &r, const Style &s) { plus(p, r, s, false); });
        add(folder, QStringLiteral("ptz_speedg_bkAdd.png"), QSize(30, 20), false, [](QPainter &p, const QRectF &r, const Style &s) { plus(p, r, s); });
        add(folder, QStringLiteral("dl_btnUp.png"), QSize(220, 34), false, [](QPainter &p, const QRectF &r, const Style &s) {
            // The arrow is confined to the last 30 pixels, from 190 to 220, and the rest of the
            // bar stays empty.
            p.fillRect(r, Face); arrow(p, QRectF(r.right() - 30, r.top(), 30, r.height()), s, 270);
        });
        add(folder, QStringLiteral("dl_btnDown.png"), QSize(220, 34), false, [](QPainter &p, const QRectF &r, const Style &s) {
            p.fillRect(r, Face); arrow(p, QRectF(r.right() - 30, r.top(), 30, r.height()), s, 90);
        });
    }
}

// Paints one entry and saves it. A false result covers both a folder that cannot be made and a
// file that cannot be saved.
bool writeImage(const QString &root, const Image &image)
{
    QImage canvas(image.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and several drawings leave parts of their area
    // untouched.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved, so that all drawing is
        // finished by then.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        image.draw(painter, QRectF(QPointF(0, 0), QSizeF(image.size)), Style{image.active});
    }
    const QString folder = root + QStringLiteral("/Skin/Default/") + image.folder;
    // Makes all missing parent folders and also succeeds if the folder is already there.
    if (!QDir().mkpath(folder))
        return false;
    return canvas.save(folder + QLatin1Char('/') + image.name, "PNG");
}

} // namespace

// Exit codes: 0 when every file was written, 1 when at least one failed, 2 when the output folder
// is missing from the command line.
int main(int argc, char **argv)
{
    // Has to exist before any text is drawn, because Qt's fonts need it. It also removes Qt's own
    // options from the arguments, so the check comes afterwards.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    catalogue();
    int failures = 0;
    for (const Image &image : images) {
        // A failure is counted and the loop goes on, so one run names every file that could not be
        // written.
        if (!writeImage(root, image)) {
            std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(image.folder), qPrintable(image.name));
            ++failures;
        }
    }
    // Built once and encoded separately for each of the two folders.
    const std::vector<QImage> frames = spinnerFrames();
    for (const char *folder : {"MainWinodw", "Playback"}) {
        const QString dir = root + QStringLiteral("/Skin/Default/") + QString::fromLatin1(folder);
        // The folder is made here as well, so the spinner does not depend on an earlier picture
        // having created it.
        if (!QDir().mkpath(dir) || !writeGif(dir + QStringLiteral("/wait.gif"), frames, 10)) {
            std::fprintf(stderr, "cannot write %s/wait.gif\n", folder);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
