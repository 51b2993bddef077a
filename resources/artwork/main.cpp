// Draws the console's built-in images and writes them as PNG files.
//
//   tovan_artwork [output-folder] [--preview folder]
//
// Without a folder the images go to resources/images of the source tree.
// --preview also writes an enlarged view of every image over light and dark
// backgrounds ("preview-<name>.png"), for checking the pixels by eye.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Brand colours shared by the splash, the logo and the animation.
const QColor kBlueLight(0x4f, 0x9c, 0xf0);
const QColor kBlue(0x1f, 0x66, 0xc4);
const QColor kBlueDark(0x12, 0x3f, 0x86);
const QColor kInk(0x1b, 0x24, 0x33);
const QColor kSignal(0x3c, 0xe0, 0x8a);

QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Images drawn with QPainter are drawn once per scale: 1, then 2 for dense
// screens ("name@2x.png"). A canvas has the image's size in logical pixels
// and the scale as its device pixel ratio, so the drawing code stays the same
// and QPainter renders it at the finer resolution.
int drawScale = 1;

QImage canvas(int w, int h, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage img(w * drawScale, h * drawScale, format);
    img.setDevicePixelRatio(drawScale);
    img.fill(Qt::transparent);
    return img;
}

QFont brandFont(double pixelSize, int weight, const QString &family = QStringLiteral("DejaVu Sans"))
{
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(QFont::Weight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Text as a path whose left end of the baseline is at `origin`, so it can be
// filled with gradients and measured exactly.
QPainterPath textPath(const QFont &font, const QString &text, QPointF origin, double letterSpacing = 0)
{
    QPainterPath path;
    if (letterSpacing == 0) {
        path.addText(origin, font, text);
        return path;
    }
    const QFontMetricsF fm(font);
    double x = origin.x();
    for (const QChar c : text) {
        path.addText(QPointF(x, origin.y()), font, QString(c));
        x += fm.horizontalAdvance(c) + letterSpacing;
    }
    return path;
}

// The emblem: a rounded tile carrying a small network drawn as a "T": two
// stations on the crossbar and one at the foot of the stem.
void drawEmblem(QPainter &p, const QRectF &box, bool withShadow)
{
    p.save();
    const double s = box.width();
    const double r = s * 0.24;
    if (withShadow) {
        for (int i = 3; i >= 1; --i) {
            QColor sh(0, 0, 0, 22);
            p.setPen(Qt::NoPen);
            p.setBrush(sh);
            p.drawRoundedRect(box.translated(0, s * 0.02 * i).adjusted(-i * 0.5, -i * 0.5, i * 0.5, i * 0.5), r, r);
        }
    }
    QLinearGradient tile(box.topLeft(), box.bottomRight());
    tile.setColorAt(0.0, kBlueLight);
    tile.setColorAt(0.55, kBlue);
    tile.setColorAt(1.0, kBlueDark);
    p.setPen(QPen(kBlueDark.darker(130), qMax(1.0, s / 28.0)));
    p.setBrush(tile);
    const double inset = qMax(0.5, s / 56.0);
    p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), r, r);

    // Soft gloss over the upper half.
    QPainterPath gloss;
    gloss.addRoundedRect(box.adjusted(s * 0.08, s * 0.06, -s * 0.08, -s * 0.52), r * 0.7, r * 0.7);
    QLinearGradient g(box.topLeft(), QPointF(box.left(), box.top() + s * 0.5));
    g.setColorAt(0, QColor(255, 255, 255, 90));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(gloss);

    const QPointF a(box.left() + s * 0.25, box.top() + s * 0.33);
    const QPointF b(box.left() + s * 0.75, box.top() + s * 0.33);
    const QPointF c(box.left() + s * 0.5, box.top() + s * 0.76);
    const QPointF j(box.left() + s * 0.5, box.top() + s * 0.33);
    QPen line(Qt::white, s * 0.085, Qt::SolidLine, Qt::RoundCap);
    p.setPen(line);
    p.drawLine(a, b);
    p.drawLine(j, c);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double nr = s * 0.105;
    for (const QPointF &n : {a, b, c})
        p.drawEllipse(n, nr, nr);
    p.setBrush(kBlue);
    for (const QPointF &n : {a, b, c})
        p.drawEllipse(n, nr * 0.42, nr * 0.42);
    p.restore();
}

// ---------------------------------------------------------------- application icon

// The emblem alone, for the desktop's menus, task bars and window frames.
// From 48 pixels on it keeps a margin and its shadow, as desktop icons do;
// smaller ones use the whole square so the network stays legible.
QImage drawAppIcon(int size)
{
    QImage img = transparentImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (size <= 16) {
        // Scaled down, the emblem's thin lines and rings blur into the tile:
        // at 16 pixels it is laid on whole pixels, without gloss or rings.
        QLinearGradient tile(0, 0, size, size);
        tile.setColorAt(0.0, kBlueLight);
        tile.setColorAt(0.55, kBlue);
        tile.setColorAt(1.0, kBlueDark);
        p.setPen(QPen(kBlueDark.darker(130), 1));
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 4, 8, 2));
        p.drawRect(QRectF(7, 4, 2, 8));
        for (const QPointF &n : {QPointF(4, 5), QPointF(12, 5), QPointF(8, 11.5)})
            p.drawEllipse(n, 2.1, 2.1);
        p.end();
        return img;
    }
    const bool large = size >= 48;
    const double margin = large ? size / 16.0 : 0.0;
    drawEmblem(p, QRectF(margin, margin * 0.6, size - 2 * margin, size - 2 * margin), large);
    p.end();
    return img;
}

QString svgColor(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// The same emblem as a scalable icon, written from drawEmblem's proportions on
// a 256 unit square with the margin of the large icons.
QByteArray appIconSvg()
{
    const double size = 256, m = size / 16.0, s = size - 2 * m;
    const double x0 = m, y0 = m * 0.6, r = s * 0.24;
    const double inset = s / 56.0;
    const auto num = [](double v) { return QString::number(v, 'f', 2); };
    const auto at = [&](double fx, double fy) {
        return QStringLiteral("%1 %2").arg(num(x0 + s * fx), num(y0 + s * fy));
    };
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"tile\" x1=\"" << num(x0) << "\" y1=\"" << num(y0) << "\" x2=\""
        << num(x0 + s) << "\" y2=\"" << num(y0 + s) << "\" gradientUnits=\"userSpaceOnUse\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << svgColor(kBlueLight) << "\"/>\n"
        << "      <stop offset=\"0.55\" stop-color=\"" << svgColor(kBlue) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << svgColor(kBlueDark) << "\"/>\n"
        << "    </linearGradient>\n"
        << "    <linearGradient id=\"gloss\" x1=\"0\" y1=\"" << num(y0) << "\" x2=\"0\" y2=\""
        << num(y0 + s * 0.5) << "\" gradientUnits=\"userSpaceOnUse\">\n"
        << "      <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.35\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n";
    for (int i = 3; i >= 1; --i) {
        out << "  <rect x=\"" << num(x0 - i * 0.5) << "\" y=\"" << num(y0 + s * 0.02 * i - i * 0.5)
            << "\" width=\"" << num(s + i) << "\" height=\"" << num(s + i) << "\" rx=\"" << num(r)
            << "\" fill=\"#000000\" fill-opacity=\"0.086\"/>\n";
    }
    out << "  <rect x=\"" << num(x0 + inset) << "\" y=\"" << num(y0 + inset) << "\" width=\""
        << num(s - 2 * inset) << "\" height=\"" << num(s - 2 * inset) << "\" rx=\"" << num(r)
        << "\" fill=\"url(#tile)\" stroke=\"" << svgColor(kBlueDark.darker(130)) << "\" stroke-width=\""
        << num(s / 28.0) << "\"/>\n"
        << "  <rect x=\"" << num(x0 + s * 0.08) << "\" y=\"" << num(y0 + s * 0.06) << "\" width=\""
        << num(s * 0.84) << "\" height=\"" << num(s * 0.42) << "\" rx=\"" << num(r * 0.7)
        << "\" fill=\"url(#gloss)\"/>\n"
        << "  <path d=\"M" << at(0.25, 0.33) << " L" << at(0.75, 0.33) << " M" << at(0.5, 0.33) << " L"
        << at(0.5, 0.76) << "\" stroke=\"#ffffff\" stroke-width=\"" << num(s * 0.085)
        << "\" stroke-linecap=\"round\" fill=\"none\"/>\n";
    const double nr = s * 0.105;
    for (const auto &n : {std::pair{0.25, 0.33}, std::pair{0.75, 0.33}, std::pair{0.5, 0.76}}) {
        const QString cx = num(x0 + s * n.first), cy = num(y0 + s * n.second);
        out << "  <circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << num(nr) << "\" fill=\"#ffffff\"/>\n"
            << "  <circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << num(nr * 0.42) << "\" fill=\""
            << svgColor(kBlue) << "\"/>\n";
    }
    out << "</svg>\n";
    out.flush();
    return svg.toUtf8();
}

// ---------------------------------------------------------------- splash

// A fixed pseudo-random sequence, so the generated files never change.
struct Lcg {
    quint32 state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

QImage drawSplash()
{
    const int W = 400, H = 290;
    QImage img = canvas(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient bg(0, 0, W * 0.35, H);
    bg.setColorAt(0.0, QColor(0x12, 0x2a, 0x4c));
    bg.setColorAt(0.6, QColor(0x0b, 0x1a, 0x31));
    bg.setColorAt(1.0, QColor(0x07, 0x10, 0x20));
    p.fillRect(QRectF(0, 0, W, H), bg);

    QRadialGradient glow(QPointF(W * 0.82, H * 0.18), W * 0.6);
    glow.setColorAt(0.0, QColor(0x2f, 0x7d, 0xd6, 120));
    glow.setColorAt(0.5, QColor(0x1f, 0x5a, 0xa8, 40));
    glow.setColorAt(1.0, QColor(0x1f, 0x5a, 0xa8, 0));
    p.fillRect(QRectF(0, 0, W, H), glow);

    // A quiet network of stations in the upper right.
    Lcg rng{20240611u};
    std::vector<QPointF> nodes;
    while (nodes.size() < 26) {
        const QPointF n(170 + rng.next() * 240, -10 + rng.next() * 170);
        bool crowded = false;
        for (const QPointF &m : nodes)
            crowded = crowded || QLineF(n, m).length() < 26;
        if (!crowded)
            nodes.push_back(n);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (size_t k = i + 1; k < nodes.size(); ++k) {
            const double d = QLineF(nodes[i], nodes[k]).length();
            if (d > 62)
                continue;
            const double fade = 1.0 - d / 62.0;
            const double fx = qBound(0.0, (nodes[i].x() - 160) / 120.0, 1.0);
            p.setPen(QPen(QColor(0x8c, 0xc2, 0xff, int(70 * fade * fx + 10 * fx)), 0.8));
            p.drawLine(nodes[i], nodes[k]);
        }
    }
    for (const QPointF &n : nodes) {
        const double fx = qBound(0.0, (n.x() - 160) / 120.0, 1.0);
        QRadialGradient dot(n, 4);
        dot.setColorAt(0, QColor(0xbf, 0xe0, 0xff, int(200 * fx)));
        dot.setColorAt(0.35, QColor(0x7a, 0xb8, 0xff, int(110 * fx)));
        dot.setColorAt(1, QColor(0x7a, 0xb8, 0xff, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(n, 4, 4);
    }

    // Two sweeping arcs along the lower part.
    for (int i = 0; i < 2; ++i) {
        QPainterPath arc;
        arc.moveTo(-20, 232 - i * 14);
        arc.cubicTo(110, 180 - i * 20, 250, 262 - i * 6, 420, 188 - i * 22);
        QLinearGradient ag(0, 0, W, 0);
        ag.setColorAt(0.0, QColor(0x4f, 0x9c, 0xf0, 0));
        ag.setColorAt(0.45, QColor(0x6f, 0xb6, 0xff, i == 0 ? 150 : 80));
        ag.setColorAt(1.0, QColor(0x3c, 0xe0, 0xc0, i == 0 ? 60 : 30));
        p.setPen(QPen(QBrush(ag), i == 0 ? 1.6 : 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    }

    // Emblem and name.
    drawEmblem(p, QRectF(34, 86, 58, 58), true);

    const QFont nameFont = brandFont(50, QFont::Bold);
    QPainterPath name = textPath(nameFont, QStringLiteral("Tovan"), QPointF(108, 134), 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(name.translated(0, 2));
    QLinearGradient ng(0, 96, 0, 136);
    ng.setColorAt(0, QColor(0xff, 0xff, 0xff));
    ng.setColorAt(1, QColor(0xc9, 0xdc, 0xf3));
    p.setBrush(ng);
    p.drawPath(name);

    const QFont subFont = brandFont(17, QFont::Normal);
    QPainterPath sub = textPath(subFont, QStringLiteral("Administration Console"), QPointF(36, 184), 1.6);
    p.setBrush(QColor(0xa8, 0xc8, 0xee));
    p.drawPath(sub);

    QLinearGradient rule(36, 0, 330, 0);
    rule.setColorAt(0, QColor(0x4f, 0x9c, 0xf0, 220));
    rule.setColorAt(1, QColor(0x4f, 0x9c, 0xf0, 0));
    p.fillRect(QRectF(36, 160, 294, 1.2), rule);

    // Footer strip.
    p.fillRect(QRectF(0, 256, W, 34), QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, 256, W, 1), QColor(0x6f, 0xb6, 0xff, 60));
    const QFont footFont = brandFont(10, QFont::Normal);
    p.setFont(footFont);
    p.setPen(QColor(0x8a, 0xa4, 0xc4));
    p.drawText(QRectF(36, 256, W - 72, 34), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Remote administration of server applications"));

    // Frame: the splash is a borderless window, so it carries its own edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x04, 0x0a, 0x14));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, W - 1, H - 1);
    p.setPen(QColor(0x3a, 0x5f, 0x8f, 160));
    p.drawRect(1, 1, W - 3, H - 3);
    p.end();
    return img;
}

// ---------------------------------------------------------------- logo

QImage drawLogo()
{
    const int W = 182, H = 32;
    QImage img = canvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QFont font = brandFont(27, QFont::Bold);
    QPainterPath word = textPath(font, QStringLiteral("Tovan"), QPointF(0, 0), 0.6);
    const QRectF wb = word.boundingRect();
    // Right-aligned, so the workspace's 18 pixel margin is the visible one.
    const double right = W - 2;
    const double baseline = 25.5;
    word.translate(right - wb.right(), baseline);
    const double wordLeft = right - wb.width();

    const double es = 26;
    drawEmblem(p, QRectF(wordLeft - es - 7, (H - es) / 2.0, es, es), false);

    // Engraved look on the workspace's grey: a faint light edge below the ink.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(word.translated(0, 1));
    p.setBrush(kInk);
    p.drawPath(word);
    p.end();
    return img;
}

// ---------------------------------------------------------------- connect icon

// Drawn pixel by pixel: at 12 x 14 any smoothing only blurs it.
QImage drawConnectIcon()
{
    static const char *const rows[] = {
        "...pp..pp...",
        "...pp..pp...",
        "...pp..pp...",
        ".oooooooooo.",
        ".ohhhhhhhbo.",
        ".ohbbbbbbdo.",
        ".ohbbbbbbdo.",
        ".ohbbbbbbdo.",
        ".obbbbbbddo.",
        "..oobbbdoo..",
        "....obdo....",
        ".....cc.....",
        ".....cc.....",
        "......cc....",
    };
    const QColor outline(0x22, 0x2a, 0x38);
    const QColor body(0x5a, 0x7c, 0xb0);
    const QColor light(0xa9, 0xc4, 0xea);
    const QColor shade(0x34, 0x52, 0x84);
    const QColor prong(0xd9, 0xa8, 0x2e);
    QImage img = transparentImage(12, 14);
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 12; ++x) {
            QColor c;
            switch (rows[y][x]) {
            case 'o': c = outline; break;
            case 'c': c = outline; break;
            case 'b': c = body; break;
            case 'h': c = light; break;
            case 'd': c = shade; break;
            case 'p': c = prong; break;
            default: continue;
            }
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

// ---------------------------------------------------------------- window icons

// A small window: outline, a two-pixel title bar and a white body. The
// cascade and tile icons are made of these, drawn pixel by pixel in three
// colours.
void drawTinyWindow(QImage &img, const QRect &r)
{
    const QColor outline(0x22, 0x2a, 0x38);
    const QColor title(0x3a, 0x6e, 0xc0);
    const QColor body(0xff, 0xff, 0xff);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
            const bool bar = y <= r.top() + 2;
            img.setPixelColor(x, y, edge ? outline : (bar ? title : body));
        }
    }
}

// Two windows, the second lying over the first down and to the right.
QImage drawCascadeIcon()
{
    QImage img = transparentImage(17, 17);
    drawTinyWindow(img, QRect(0, 0, 12, 11));
    drawTinyWindow(img, QRect(5, 6, 12, 11));
    return img;
}

// Four windows side by side in two rows.
QImage drawTileIcon()
{
    QImage img = transparentImage(17, 17);
    drawTinyWindow(img, QRect(0, 0, 8, 8));
    drawTinyWindow(img, QRect(9, 0, 8, 8));
    drawTinyWindow(img, QRect(0, 9, 8, 8));
    drawTinyWindow(img, QRect(9, 9, 8, 8));
    return img;
}

// A white question mark on a blue disc, six colours: outline, light, body and
// shade of the disc, the mark and its shadow.
QImage drawHelpIcon()
{
    static const char *const mark[] = {
        "................",
        "................",
        "................",
        "......wwww......",
        ".....ww..ww.....",
        ".........ww.....",
        "........ww......",
        ".......ww.......",
        ".......ww.......",
        "................",
        ".......ww.......",
        ".......ww.......",
        "................",
        "................",
        "................",
        "................",
    };
    const QColor outline(0x12, 0x3f, 0x86);
    const QColor light(0x8c, 0xbc, 0xf2);
    const QColor body(0x2f, 0x7a, 0xd8);
    const QColor shade(0x1f, 0x5a, 0xae);
    const QColor glyph(0xff, 0xff, 0xff);
    const QColor glyphShadow(0x10, 0x36, 0x70);
    const auto isMark = [](int x, int y) {
        return x >= 0 && y >= 0 && x < 16 && y < 16 && mark[y][x] == 'w';
    };
    QImage img = transparentImage(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = x - 7.5, dy = y - 7.5;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 7.6)
                continue;
            QColor c = body;
            if (d > 6.6)
                c = outline;
            else if (isMark(x, y))
                c = glyph;
            else if (isMark(x - 1, y - 1))
                c = glyphShadow;
            else if (dx + dy < -6)
                c = light;
            else if (dx + dy > 5)
                c = shade;
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

// ---------------------------------------------------------------- animation

// One desktop computer: monitor on a stand. `screenLit` brightens the screen
// of the station that is receiving.
void drawComputer(QPainter &p, QPointF topLeft, double screenLit)
{
    p.save();
    p.translate(topLeft);
    const QRectF bezel(0, 0, 44, 34);

    // Stand and foot.
    QLinearGradient standG(0, 34, 0, 44);
    standG.setColorAt(0, QColor(0x6b, 0x73, 0x80));
    standG.setColorAt(1, QColor(0x9a, 0xa3, 0xb0));
    p.setPen(Qt::NoPen);
    p.setBrush(standG);
    QPainterPath stand;
    stand.moveTo(18, 33);
    stand.lineTo(26, 33);
    stand.lineTo(27.5, 41);
    stand.lineTo(16.5, 41);
    stand.closeSubpath();
    p.drawPath(stand);
    QLinearGradient footG(0, 40, 0, 45);
    footG.setColorAt(0, QColor(0xc3, 0xca, 0xd4));
    footG.setColorAt(1, QColor(0x7c, 0x85, 0x92));
    p.setBrush(footG);
    p.setPen(QPen(QColor(0x4a, 0x52, 0x5e), 0.8));
    p.drawRoundedRect(QRectF(9.5, 40.5, 25, 4.5), 2, 2);

    // Bezel.
    QLinearGradient bz(0, 0, 0, 34);
    bz.setColorAt(0, QColor(0xe4, 0xe8, 0xee));
    bz.setColorAt(1, QColor(0xa8, 0xb0, 0xbc));
    p.setPen(QPen(QColor(0x3c, 0x44, 0x50), 1.0));
    p.setBrush(bz);
    p.drawRoundedRect(bezel.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    // Screen.
    const QRectF screen(3.5, 3.5, 37, 24);
    QLinearGradient sg(screen.topLeft(), screen.bottomRight());
    const QColor dim1(0x1d, 0x4f, 0x94), dim2(0x0e, 0x27, 0x4f);
    const QColor lit1(0x4a, 0xa0, 0xff), lit2(0x1a, 0x5c, 0xb8);
    auto mix = [](const QColor &a, const QColor &b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t));
    };
    sg.setColorAt(0, mix(dim1, lit1, screenLit));
    sg.setColorAt(1, mix(dim2, lit2, screenLit));
    p.setPen(QPen(QColor(0x2a, 0x30, 0x3a), 0.8));
    p.setBrush(sg);
    p.drawRect(screen);

    // A few lines of "text" on the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xea, 0xff, int(110 + 90 * screenLit)));
    const double widths[] = {20, 26, 14, 22};
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(7, 7.5 + i * 4.5, widths[i], 1.6));

    // Glare.
    QPainterPath glare;
    glare.moveTo(screen.left() + 0.5, screen.top() + 0.5);
    glare.lineTo(screen.left() + 22, screen.top() + 0.5);
    glare.lineTo(screen.left() + 8, screen.bottom() - 0.5);
    glare.lineTo(screen.left() + 0.5, screen.bottom() - 0.5);
    glare.closeSubpath();
    QLinearGradient gg(screen.topLeft(), QPointF(screen.left() + 16, screen.bottom()));
    gg.setColorAt(0, QColor(255, 255, 255, 60));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gg);
    p.drawPath(glare);

    // Power light on the bezel.
    p.setBrush(QColor(0x2e, 0xc4, 0x6e));
    p.drawEllipse(QPointF(39, 30.8), 1.1, 1.1);
    p.restore();
}

QPainterPath cablePath()
{
    QPainterPath path;
    path.moveTo(36, 86.5);
    path.cubicTo(62, 92, 82, 76, 80, 51);
    return path;
}

// Frame 0 shows the idle line; frames 1 to 8 carry the signal from the left
// station to the right one, whose screen lights up as it arrives.
QImage drawProgressFrame(int frame)
{
    QImage img = canvas(101, 95);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath cable = cablePath();
    const double t = frame == 0 ? -1.0 : (frame - 0.5) / 8.0;
    const double lit = frame == 0 ? 0.55 : (frame >= 7 ? (frame - 6) / 2.0 : 0.0);

    drawComputer(p, QPointF(56, 4), lit);
    drawComputer(p, QPointF(2, 42), frame == 0 ? 0.0 : 0.35);

    // The cable, with a plug at both ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2c, 0x33, 0x3e), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    p.setPen(QPen(QColor(0x6d, 0x78, 0x88), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable.translated(-0.4, -0.5));
    p.setPen(QPen(QColor(0x2c, 0x33, 0x3e), 0.8));
    p.setBrush(QColor(0x8a, 0x94, 0xa3));
    p.drawRoundedRect(QRectF(31.5, 84, 5, 5), 1, 1);
    p.drawRoundedRect(QRectF(77.5, 48.5, 5, 4.5), 1, 1);

    if (t >= 0) {
        // A short trail behind the signal.
        for (int k = 3; k >= 1; --k) {
            const double tt = t - k * 0.035;
            if (tt < 0)
                continue;
            const QPointF q = cable.pointAtPercent(tt);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(kSignal.red(), kSignal.green(), kSignal.blue(), 150 - k * 40));
            p.drawEllipse(q, 1.9 - k * 0.3, 1.9 - k * 0.3);
        }
        const QPointF at = cable.pointAtPercent(t);
        QRadialGradient glow(at, 7);
        glow.setColorAt(0.0, QColor(0xe8, 0xff, 0xf0, 255));
        glow.setColorAt(0.3, QColor(kSignal.red(), kSignal.green(), kSignal.blue(), 220));
        glow.setColorAt(1.0, QColor(kSignal.red(), kSignal.green(), kSignal.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(at, 7, 7);
    }
    p.end();
    return img;
}

// ---------------------------------------------------------------- warning

QImage drawWarning()
{
    QImage img = canvas(39, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    auto triangle = [](QPointF o, double w, double h, double r) {
        // A triangle with rounded corners of radius r.
        const QPointF top(o.x() + w / 2, o.y());
        const QPointF left(o.x(), o.y() + h);
        const QPointF right(o.x() + w, o.y() + h);
        const QPointF pts[3] = {top, right, left};
        QPainterPath path;
        for (int i = 0; i < 3; ++i) {
            const QPointF prev = pts[(i + 2) % 3], cur = pts[i], next = pts[(i + 1) % 3];
            const QLineF a(cur, prev), b(cur, next);
            const QPointF pa = a.pointAt(r / a.length()), pb = b.pointAt(r / b.length());
            if (i == 0)
                path.moveTo(pa);
            else
                path.lineTo(pa);
            path.quadTo(cur, pb);
        }
        path.closeSubpath();
        return path;
    };

    const QPainterPath shape = triangle(QPointF(1.5, 1.5), 34, 32, 4.5);

    // Grey shadow, slightly blurred by stacking.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x50, 0x50, 0x50, 55));
        p.drawPath(shape.translated(2.4 + i * 0.5, 3.0 + i * 0.5));
    }

    QLinearGradient fill(0, 1.5, 0, 33.5);
    fill.setColorAt(0, QColor(0xff, 0xe9, 0x6a));
    fill.setColorAt(1, QColor(0xf5, 0xb8, 0x00));
    p.setBrush(fill);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);

    // Inner highlight along the top edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    p.drawPath(triangle(QPointF(4.2, 4.5), 28.6, 27.0, 3.5));

    // Exclamation mark: a tapering bar and a dot.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath bar;
    bar.moveTo(16.3, 11.0);
    bar.cubicTo(16.3, 9.6, 20.7, 9.6, 20.7, 11.0);
    bar.lineTo(19.5, 23.0);
    bar.cubicTo(19.4, 24.0, 17.6, 24.0, 17.5, 23.0);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(18.5, 27.6), 2.0, 2.0);
    p.end();
    return img;
}

// ---------------------------------------------------------------- bookmark manager

// An image from rows of characters, one per pixel; '.' stays transparent and
// every other character takes its colour from the palette.
QImage pixelMap(const char *const *rows, int w, int h, std::initializer_list<std::pair<char, QColor>> palette)
{
    QImage img = transparentImage(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w && rows[y][x]; ++x) {
            for (const auto &entry : palette) {
                if (entry.first == rows[y][x])
                    img.setPixelColor(x, y, entry.second);
            }
        }
    }
    return img;
}

// Gives every transparent pixel that touches the shape (also diagonally) the
// outline colour, so small shapes keep a crisp edge on any background.
void outlineShape(QImage &img, const QColor &outline)
{
    const QImage shape = img.copy();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(shape.pixel(x, y)) != 0)
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    touches = shape.rect().contains(nx, ny) && qAlpha(shape.pixel(nx, ny)) == 255;
                }
            }
            if (touches)
                img.setPixelColor(x, y, outline);
        }
    }
}

// The folder colours: outline, light edge, body and shade.
const QColor kFolderOutline(0x7a, 0x55, 0x10);
const QColor kFolderLight(0xfd, 0xea, 0x9c);
const QColor kFolderBody(0xf2, 0xc4, 0x4a);
const QColor kFolderShade(0xcf, 0x98, 0x22);

QImage drawFolderClosed()
{
    static const char *const rows[] = {
        ".................",
        ".................",
        ".................",
        "..oooo...........",
        ".oLLLLo..........",
        ".oLyyyyooooooooo.",
        ".oLLLLLLLLLLLLLo.",
        ".oLyyyyyyyyyyyyo.",
        ".oLyyyyyyyyyyyyo.",
        ".oLyyyyyyyyyyyyo.",
        ".oLyyyyyyyyyyyyo.",
        ".oLyyyyyyyyyyyyo.",
        ".oLyyyyyyyyyyydo.",
        ".odddddddddddddo.",
        ".ooooooooooooooo.",
        ".................",
        ".................",
    };
    return pixelMap(rows, 17, 17,
                    {{'o', kFolderOutline}, {'L', kFolderLight}, {'y', kFolderBody}, {'d', kFolderShade}});
}

// The back of the folder stays put and its front flap falls open towards the
// viewer.
QImage drawFolderOpen()
{
    static const char *const rows[] = {
        ".................",
        ".................",
        ".................",
        "..oooo...........",
        ".oLLLLo..........",
        ".oLdddddooooooo..",
        ".oLdddddddddddo..",
        ".oLddooooooooooo.",
        ".oLdoLLLLLLLLLLo.",
        ".oLdoLyyyyyyyyyo.",
        ".oLoLyyyyyyyyyo..",
        ".oLoLyyyyyyyyyo..",
        ".ooLyyyyyyyyydo..",
        ".ooddddddddddo...",
        ".oooooooooooo....",
        ".................",
        ".................",
    };
    return pixelMap(rows, 17, 17,
                    {{'o', kFolderOutline}, {'L', kFolderLight}, {'y', kFolderBody}, {'d', kFolderShade}});
}

// A red ribbon with a notch at its foot: a bookmark whose plug-in brings no
// icon of its own.
QImage drawBookmarkIcon()
{
    static const char *const rows[] = {
        ".................",
        "....ooooooooo....",
        "....oLLLLLLLo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbbbbdo....",
        "....oLbbobbdo....",
        "....oLbo.obdo....",
        "....oLo...odo....",
        "....oo.....oo....",
        ".................",
        ".................",
    };
    return pixelMap(rows, 17, 17,
                    {{'o', QColor(0x6a, 0x12, 0x12)},
                     {'L', QColor(0xf4, 0x92, 0x86)},
                     {'b', QColor(0xd8, 0x3a, 0x32)},
                     {'d', QColor(0xa4, 0x22, 0x1e)}});
}

// A pencil lying from the upper right to the lower left: eraser, metal band,
// yellow body, bare wood and the lead.
QImage drawEditIcon()
{
    QImage img = transparentImage(17, 17);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            const int across = x + y - 16;   // 0 on the pencil's axis
            const int along = y - x;         // -12 at the eraser, 12 at the point
            QColor c;
            if (along >= -11 && along <= -8 && qAbs(across) <= 1)
                c = QColor(0xee, 0x8a, 0x9a);
            else if (along >= -7 && along <= -6 && qAbs(across) <= 1)
                c = QColor(0xb8, 0xbe, 0xc8);
            else if (along >= -5 && along <= 5 && qAbs(across) <= 1)
                c = across < 0 ? QColor(0xff, 0xe0, 0x6a)
                               : (across > 0 ? QColor(0xd9, 0x9a, 0x10) : QColor(0xf5, 0xc0, 0x2a));
            else if (along >= 6 && along <= 8 && qAbs(across) <= (9 - along) / 2)
                c = QColor(0xe8, 0xc8, 0x96);
            else if (along >= 9 && along <= 10 && across == 0)
                c = QColor(0x30, 0x30, 0x38);
            else
                continue;
            img.setPixelColor(x, y, c);
        }
    }
    outlineShape(img, QColor(0x3a, 0x2c, 0x12));
    return img;
}

// A red cross.
QImage drawDeleteIcon()
{
    QImage img = transparentImage(17, 17);
    for (int y = 3; y <= 13; ++y) {
        for (int x = 3; x <= 13; ++x) {
            const int d1 = x - y, d2 = x + y - 16;
            if (qAbs(d1) > 1 && qAbs(d2) > 1)
                continue;
            const bool light = d1 == -1 || d2 == -1;
            img.setPixelColor(x, y, light ? QColor(0xf0, 0x6a, 0x60) : QColor(0xd0, 0x26, 0x1e));
        }
    }
    outlineShape(img, QColor(0x6a, 0x0e, 0x0a));
    return img;
}

// An arrow pointing up, head and stem, centred in a size x size image; a
// down arrow is the same flipped.
QImage drawArrow(int size, bool up)
{
    QImage img = transparentImage(size, size);
    const int centre = size / 2;
    const int headTop = 2;
    const int headRows = centre - 1;
    for (int k = 0; k < headRows; ++k) {
        for (int x = centre - k; x <= centre + k; ++x)
            img.setPixelColor(x, headTop + k, k == 0 || x == centre - k ? QColor(0x8c, 0xbc, 0xf2) : kBlue);
    }
    const int stemTop = headTop + headRows;
    for (int y = stemTop; y <= size - 3; ++y) {
        for (int x = centre - 2; x <= centre + 2; ++x)
            img.setPixelColor(x, y, x == centre - 2 ? QColor(0x8c, 0xbc, 0xf2) : (x == centre + 2 ? kBlueDark : kBlue));
    }
    outlineShape(img, kInk);
    return up ? img : img.mirrored(false, true);
}

// Scissors, blades up, crossing at the pivot, with red handles.
QImage drawCutIcon()
{
    QImage img = transparentImage(17, 17);
    const QColor steel(0xb8, 0xbe, 0xc8);
    static const QPoint blades[] = {
        {4, 1}, {4, 2}, {5, 3}, {5, 4}, {6, 5}, {6, 6}, {7, 7},          // left blade
        {12, 1}, {12, 2}, {11, 3}, {11, 4}, {10, 5}, {10, 6}, {9, 7},    // right blade
        {8, 8}, {7, 9}, {9, 9},                                          // pivot and shanks
    };
    for (const QPoint &pt : blades)
        img.setPixelColor(pt, steel);
    outlineShape(img, QColor(0x44, 0x4c, 0x58));
    img.setPixelColor(8, 8, QColor(0x44, 0x4c, 0x58));

    static const char *const ring[] = {
        ".oooo.",
        "ohhhho",
        "oh..ho",
        "oh..ho",
        "ohhhho",
        ".oooo.",
    };
    for (const int left : {1, 10}) {
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (ring[y][x] == 'o')
                    img.setPixelColor(left + x, 10 + y, QColor(0x6a, 0x12, 0x12));
                else if (ring[y][x] == 'h')
                    img.setPixelColor(left + x, 10 + y, QColor(0xd8, 0x3a, 0x32));
            }
        }
    }
    return img;
}

// A sheet of paper with three lines of text.
void drawSheet(QImage &img, const QRect &r)
{
    const QColor outline(0x44, 0x4c, 0x58);
    const QColor paper(0xff, 0xff, 0xff);
    const QColor text(0x8a, 0x94, 0xa3);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
            const int line = y - r.top();
            const bool writing = !edge && line >= 3 && line % 2 == 1 && y < r.bottom() - 1
                && x > r.left() + 1 && x < r.right() - 1;
            img.setPixelColor(x, y, edge ? outline : (writing ? text : paper));
        }
    }
}

// Two sheets, the copy lying over the original.
QImage drawCopyIcon()
{
    QImage img = transparentImage(17, 17);
    drawSheet(img, QRect(1, 1, 10, 12));
    drawSheet(img, QRect(6, 4, 10, 12));
    return img;
}

// A clipboard with its clip and a sheet on it.
QImage drawPasteIcon()
{
    QImage img = transparentImage(17, 17);
    const QColor boardOutline(0x5a, 0x3a, 0x12);
    const QColor board(0xc0, 0x86, 0x40);
    const QColor boardLight(0xdc, 0xa8, 0x64);
    for (int y = 2; y <= 15; ++y) {
        for (int x = 1; x <= 12; ++x) {
            const bool edge = x == 1 || x == 12 || y == 2 || y == 15;
            img.setPixelColor(x, y, edge ? boardOutline : (x == 2 || y == 3 ? boardLight : board));
        }
    }
    const QColor clip(0xb8, 0xbe, 0xc8);
    const QColor clipOutline(0x44, 0x4c, 0x58);
    for (int y = 0; y <= 4; ++y) {
        for (int x = 4; x <= 9; ++x) {
            const bool edge = x == 4 || x == 9 || y == 0 || y == 4;
            img.setPixelColor(x, y, edge ? clipOutline : clip);
        }
    }
    drawSheet(img, QRect(7, 6, 9, 10));
    return img;
}

// ---------------------------------------------------------------- output

bool save(const QImage &img, const QString &dir, const QString &name)
{
    QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                       : img.convertToFormat(QImage::Format_RGB32);
    const QString path = dir + QLatin1Char('/') + name;
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), out.width(), out.height());
    return true;
}

// The image enlarged over the light, the mid grey and a dark background, for
// checking the pixels by eye.
QImage previewSheet(const QImage &img)
{
    const int pad = 12;
    const int zoom = img.width() < 50 ? 10 : (img.width() < 120 ? 4 : (img.width() < 300 ? 3 : 1));
    const QColor backs[] = {QColor(0xef, 0xef, 0xef), QColor(0x9f, 0x9f, 0x9f), QColor(0x40, 0x40, 0x40)};
    const bool stacked = img.width() * zoom > 400;
    const int cellW = img.width() * zoom + pad, cellH = img.height() * zoom + pad;
    QImage sheet(pad + (stacked ? cellW : 3 * cellW), pad + (stacked ? 3 * cellH : cellH), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < 3; ++i) {
        const QRect r(pad + (stacked ? 0 : i * cellW), pad + (stacked ? i * cellH : 0),
                      img.width() * zoom, img.height() * zoom);
        p.fillRect(r, backs[i]);
        p.drawImage(r, img);
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString previewDir;
    const qsizetype previewAt = args.indexOf(QStringLiteral("--preview"));
    if (previewAt >= 0 && previewAt + 1 < args.size()) {
        previewDir = args.at(previewAt + 1);
        args.remove(previewAt, 2);
    }
    const QString dir = QDir::cleanPath(args.isEmpty() ? QString::fromUtf8(TOVAN_IMAGES_DIR) : args.first());
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir));
        return 1;
    }

    // Every image of the console, drawn at each scale: QPainter drawings come
    // out finer at scale 2; pixel drawings are doubled pixel for pixel, which
    // keeps their edges as crisp as at scale 1.
    QList<QPair<QString, std::function<QImage()>>> drawings;
    drawings.append({QStringLiteral("splash.png"), drawSplash});
    drawings.append({QStringLiteral("logo.png"), drawLogo});
    drawings.append({QStringLiteral("connect.png"), drawConnectIcon});
    drawings.append({QStringLiteral("cascade.png"), drawCascadeIcon});
    drawings.append({QStringLiteral("tile.png"), drawTileIcon});
    drawings.append({QStringLiteral("help.png"), drawHelpIcon});
    for (int i = 0; i < 9; ++i)
        drawings.append({QStringLiteral("progress%1.png").arg(i), [i] { return drawProgressFrame(i); }});
    drawings.append({QStringLiteral("warning.png"), drawWarning});
    drawings.append({QStringLiteral("folder_closed.png"), drawFolderClosed});
    drawings.append({QStringLiteral("folder_open.png"), drawFolderOpen});
    drawings.append({QStringLiteral("bookmark.png"), drawBookmarkIcon});
    drawings.append({QStringLiteral("menu_edit.png"), drawEditIcon});
    drawings.append({QStringLiteral("menu_delete.png"), drawDeleteIcon});
    drawings.append({QStringLiteral("menu_up.png"), [] { return drawArrow(17, true); }});
    drawings.append({QStringLiteral("menu_down.png"), [] { return drawArrow(17, false); }});
    drawings.append({QStringLiteral("menu_cut.png"), drawCutIcon});
    drawings.append({QStringLiteral("menu_copy.png"), drawCopyIcon});
    drawings.append({QStringLiteral("menu_paste.png"), drawPasteIcon});
    drawings.append({QStringLiteral("arrow_up.png"), [] { return drawArrow(15, true); }});
    drawings.append({QStringLiteral("arrow_down.png"), [] { return drawArrow(15, false); }});

    QList<QPair<QString, QImage>> images;
    for (int scale : {1, 2}) {
        drawScale = scale;
        for (const auto &drawing : drawings) {
            QImage img = drawing.second();
            QString name = drawing.first;
            if (scale != 1) {
                if (img.devicePixelRatio() != scale) // drawn pixel by pixel
                    img = img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
            }
            images.append({name, img});
        }
    }
    drawScale = 1;

    // The application icon comes in the desktop's sizes instead.
    for (int size : {16, 32, 48, 64, 128, 256})
        images.append({QStringLiteral("app_%1.png").arg(size), drawAppIcon(size)});

    bool ok = true;
    for (const auto &entry : images)
        ok = save(entry.second, dir, entry.first) && ok;
    QFile svg(dir + QStringLiteral("/app.svg"));
    if (svg.open(QIODevice::WriteOnly) && svg.write(appIconSvg()) >= 0 && svg.flush()) {
        std::printf("%s\n", qPrintable(svg.fileName()));
    } else {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    if (!previewDir.isEmpty()) {
        QDir().mkpath(previewDir);
        for (const auto &entry : images)
            ok = previewSheet(entry.second).save(previewDir + QStringLiteral("/preview-") + entry.first, "PNG") && ok;
    }
    return ok ? 0 : 1;
}
