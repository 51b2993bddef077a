// Draws the demo plug-in's images with QPainter and writes them as PNGs:
// the 16 x 16 application icon the console lists, a 48 x 48 emblem for the
// plug-in's own windows and the splash the console shows while connecting.
//
//   demoadmin_artwork [OUTPUT_DIR] [--preview DIR]

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// The plug-in's colours: a teal family that sits beside the console's blue.
const QColor kTealLight(0x4f, 0xd6, 0xc2);
const QColor kTeal(0x1c, 0x9e, 0x8e);
const QColor kTealDark(0x0e, 0x5f, 0x58);
const QColor kOutline(0x08, 0x3a, 0x36);
const QColor kLedGreen(0x6b, 0xff, 0x9c);
const QColor kLedAmber(0xff, 0xc8, 0x4a);

QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QFont font(double pixelSize, int weight)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(QFont::Weight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The 16 x 16 icon is drawn pixel by pixel: antialiased shapes turn to mush
// at that size. A server cabinet with three units, each with its own light.
QImage drawIcon16()
{
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Body with clipped corners, shaded from the top.
    for (int y = 1; y <= 14; ++y) {
        const double t = (y - 1) / 13.0;
        const QColor c = QColor::fromRgbF(kTealLight.redF() * (1 - t) + kTealDark.redF() * t,
                                          kTealLight.greenF() * (1 - t) + kTealDark.greenF() * t,
                                          kTealLight.blueF() * (1 - t) + kTealDark.blueF() * t);
        const int inset = (y == 1 || y == 14) ? 3 : 2;
        p.fillRect(QRect(inset, y, 16 - 2 * inset, 1), c);
    }
    // Outline.
    p.setPen(kOutline);
    p.drawLine(3, 0, 12, 0);
    p.drawLine(3, 15, 12, 15);
    p.drawLine(1, 2, 1, 13);
    p.drawLine(14, 2, 14, 13);
    p.drawPoint(2, 1);
    p.drawPoint(13, 1);
    p.drawPoint(2, 14);
    p.drawPoint(13, 14);

    // Three units: a dark slot with a lit edge below, and a light.
    const int tops[3] = {3, 7, 11};
    for (int i = 0; i < 3; ++i) {
        const int y = tops[i];
        p.fillRect(QRect(4, y, 6, 2), QColor(0x06, 0x2c, 0x29));
        p.fillRect(QRect(4, y + 2, 6, 1), QColor(0x9a, 0xf0, 0xe2, 150));
        const QColor led = i == 2 ? kLedAmber : kLedGreen;
        p.fillRect(QRect(11, y, 2, 2), led);
        p.setPen(QColor(255, 255, 255, 200));
        p.drawPoint(11, y);
    }
    return img;
}

// The cabinet once more, drawn freely for larger sizes: `box` is its outline.
void drawCabinet(QPainter &p, const QRectF &box, bool shadow)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = box.width();
    const double r = w * 0.14;
    if (shadow) {
        for (int i = 4; i >= 1; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 26));
            p.drawRoundedRect(box.translated(0, w * 0.025 * i).adjusted(-i * 0.6, -i * 0.6, i * 0.6, i * 0.6), r, r);
        }
    }
    QLinearGradient body(box.topLeft(), box.bottomRight());
    body.setColorAt(0.0, kTealLight);
    body.setColorAt(0.5, kTeal);
    body.setColorAt(1.0, kTealDark);
    p.setPen(QPen(kOutline, qMax(1.0, w * 0.035)));
    p.setBrush(body);
    p.drawRoundedRect(box, r, r);

    // A gloss over the upper half.
    QPainterPath gloss;
    gloss.addRoundedRect(box.adjusted(w * 0.06, w * 0.06, -w * 0.06, -box.height() * 0.55), r * 0.8, r * 0.8);
    QLinearGradient gl(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.45));
    gl.setColorAt(0.0, QColor(255, 255, 255, 80));
    gl.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawPath(gloss);

    const int units = 3;
    const double margin = w * 0.16;
    const double unitH = (box.height() - 2 * margin) / units;
    for (int i = 0; i < units; ++i) {
        const double top = box.top() + margin + i * unitH;
        const QRectF slot(box.left() + margin, top + unitH * 0.22, w * 0.5, unitH * 0.42);
        p.setBrush(QColor(0x05, 0x26, 0x24));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(slot, slot.height() * 0.25, slot.height() * 0.25);
        p.setBrush(QColor(0xa8, 0xf5, 0xe8, 120));
        p.drawRect(QRectF(slot.left(), slot.bottom() + unitH * 0.06, slot.width(), qMax(1.0, unitH * 0.05)));
        const QPointF ledCentre(box.right() - margin - unitH * 0.12, slot.center().y());
        const double ledR = qMax(1.5, unitH * 0.13);
        const QColor led = i == units - 1 ? kLedAmber : kLedGreen;
        QRadialGradient halo(ledCentre, ledR * 3);
        halo.setColorAt(0.0, QColor(led.red(), led.green(), led.blue(), 150));
        halo.setColorAt(1.0, QColor(led.red(), led.green(), led.blue(), 0));
        p.setBrush(halo);
        p.drawEllipse(ledCentre, ledR * 3, ledR * 3);
        p.setBrush(led);
        p.drawEllipse(ledCentre, ledR, ledR);
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawEllipse(ledCentre - QPointF(ledR * 0.3, ledR * 0.3), ledR * 0.35, ledR * 0.35);
    }
    p.restore();
}

QImage drawEmblem48()
{
    QImage img = transparentImage(48, 48);
    QPainter p(&img);
    drawCabinet(p, QRectF(9.5, 3.5, 29, 40), true);
    return img;
}

// A fixed pseudo-random sequence, so the generated files never change.
struct Lcg
{
    quint32 state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

QImage drawSplash()
{
    const int W = 400, H = 250;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient bg(0, 0, W * 0.4, H);
    bg.setColorAt(0.0, QColor(0x0f, 0x33, 0x3a));
    bg.setColorAt(0.6, QColor(0x09, 0x20, 0x27));
    bg.setColorAt(1.0, QColor(0x05, 0x12, 0x17));
    p.fillRect(img.rect(), bg);

    QRadialGradient glow(QPointF(W * 0.18, H * 0.42), W * 0.42);
    glow.setColorAt(0.0, QColor(0x2f, 0xc6, 0xae, 90));
    glow.setColorAt(0.6, QColor(0x1f, 0x8a, 0x7c, 25));
    glow.setColorAt(1.0, QColor(0x1f, 0x8a, 0x7c, 0));
    p.fillRect(img.rect(), glow);

    // Faint records streaming to the right: the data the plug-in manages.
    Lcg rng{7001u};
    for (int row = 0; row < 9; ++row) {
        const double y = 26 + row * 19.0;
        double x = 150 + rng.next() * 30;
        while (x < W + 10) {
            const double len = 10 + rng.next() * 46;
            const double fade = qBound(0.0, (x - 140) / 160.0, 1.0) * (1.0 - qAbs(row - 4) / 6.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x7f, 0xe6, 0xd4, int(12 + 34 * fade)));
            p.drawRoundedRect(QRectF(x, y, len, 4), 2, 2);
            x += len + 6 + rng.next() * 18;
        }
    }

    drawCabinet(p, QRectF(44.5, 52.5, 78, 110), true);

    // Title, with a soft light from above.
    // The largest size that leaves a margin on the right.
    double titleSize = 36;
    while (QFontMetricsF(font(titleSize, QFont::Bold)).horizontalAdvance(QStringLiteral("Demo Server")) > 226)
        titleSize -= 0.5;
    QPainterPath title;
    title.addText(QPointF(150, 104), font(titleSize, QFont::Bold), QStringLiteral("Demo Server"));
    QLinearGradient tg(0, 70, 0, 106);
    tg.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    tg.setColorAt(1.0, QColor(0xc8, 0xf2, 0xea));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(title.translated(0, 2));
    p.setBrush(tg);
    p.drawPath(title);

    // Separator that fades out to the right.
    QLinearGradient sep(150, 0, 390, 0);
    sep.setColorAt(0.0, QColor(0x4f, 0xd6, 0xc2, 200));
    sep.setColorAt(1.0, QColor(0x4f, 0xd6, 0xc2, 0));
    p.fillRect(QRectF(151, 118, 236, 1.2), sep);

    p.setFont(font(16, QFont::Normal));
    p.setPen(QColor(0x9c, 0xe8, 0xdb));
    p.drawText(QPointF(152, 144), QStringLiteral("Administration plug-in"));
    p.setFont(font(11, QFont::Normal));
    p.setPen(QColor(0x6f, 0xb8, 0xad));
    p.drawText(QPointF(152, 166), QStringLiteral("Records \u00b7 message of the day \u00b7 status"));

    // Footer band.
    p.fillRect(QRect(0, H - 32, W, 32), QColor(0, 0, 0, 70));
    p.fillRect(QRect(0, H - 32, W, 1), QColor(0x4f, 0xd6, 0xc2, 60));
    p.setFont(font(11, QFont::Normal));
    p.setPen(QColor(0xb4, 0xd8, 0xd2));
    p.drawText(QRect(16, H - 32, W - 32, 32), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Plug-in for the Tovan Administration Console"));
    p.drawText(QRect(16, H - 32, W - 32, 32), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Version 1.0"));

    // The splash is a borderless window, so it carries its own edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0x02, 0x0c, 0x0e));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, W - 1, H - 1);
    return img;
}

// An enlarged view over light, mid and dark backgrounds for judging pixels.
QImage preview(const QImage &image)
{
    const int scale = image.width() <= 48 ? 8 : 1;
    const QSize big = image.size() * scale;
    QImage out(big.width() * 3 + 40, big.height() + 20, QImage::Format_RGB32);
    out.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&out);
    const QColor backs[3] = {QColor(0xf4, 0xf4, 0xf4), QColor(0x9a, 0x9a, 0x9a), QColor(0x40, 0x40, 0x40)};
    for (int i = 0; i < 3; ++i) {
        const QRect r(10 + i * (big.width() + 10), 10, big.width(), big.height());
        p.fillRect(r, backs[i]);
        p.drawImage(r, image);
    }
    return out;
}

bool save(const QImage &image, const QString &dir, const QString &name, const QString &previewDir)
{
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    if (!previewDir.isEmpty())
        preview(image).save(QDir(previewDir).filePath(QStringLiteral("preview-") + name), "PNG");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString previewDir;
    const qsizetype at = args.indexOf(QStringLiteral("--preview"));
    if (at >= 0 && at + 1 < args.size()) {
        previewDir = args.at(at + 1);
        args.remove(at, 2);
        QDir().mkpath(previewDir);
    }
    const QString out = args.value(0, QStringLiteral(DEMOADMIN_IMAGES_DIR));
    QDir().mkpath(out);
    const bool ok = save(drawIcon16(), out, QStringLiteral("icon16.png"), previewDir)
                 && save(drawEmblem48(), out, QStringLiteral("emblem48.png"), previewDir)
                 && save(drawSplash(), out, QStringLiteral("splash.png"), previewDir);
    return ok ? 0 : 1;
}
