/*
 * Draws widgets into images and judges the pixels, handing back one message per finding; an empty
 * list means no finding. Text is drawn on a transparent ground, so alpha alone tells its ink, and
 * its box or pixels are held against the label's contents, the frame around it, the keys or the
 * covers. To find frames and covered ground, the window is painted again with chosen controls left
 * out and the pictures are compared. Two checks run the layouts themselves; the others take the
 * geometry as they find it.
 */
#include "support/Etikettenprobe.h"

#include "pad/Schreibpad.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace kh {
namespace {

// Room in pixels around a drawing, so that ink running over an edge lands in the image and can be
// seen there instead of being clipped.
constexpr int Spielraum = 60;
constexpr int Deckkraft = 48; // alpha from which a pixel counts as ink

// Colour steps of at most this much, per channel, between neighbours keep
// the ground even (a gradient is even, an outline is not); the ground may
// drift at most `Drift` from where it starts.
constexpr int Schritt = 10, Drift = 60;

// The bounding box of the pixels drawn with some strength.
QRect tinte(const QImage& bild)
{
    // Starts null, and uniting it with the first pixel gives just that pixel. Without ink it stays
    // empty, which callers test with isEmpty.
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) > Deckkraft)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Labels without text, or showing a pixmap, have no lettering to judge and count as ordinary
// controls.
bool zuPrüfen(const QLabel& l) { return !l.text().isEmpty() && l.pixmap().isNull(); }

QString name(const QLabel& l) { return l.objectName().isEmpty() ? l.text().left(30) : l.objectName(); }

QString rechteck(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString beschreibung(const QLabel& l, const QRect& inhalt, const QRect& box)
{
    return QStringLiteral("'%1' (%2) in %3: contents %4, ink %5")
        .arg(name(l), l.font().family(), l.window()->metaObject()->className(), rechteck(inhalt), rechteck(box));
}

// Labels in layouts get their size when the layouts run.
void auslegen(QWidget& fenster)
{
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (w->layout())
            w->layout()->activate();
    // findChildren does not return the window itself, so its own layout needs this extra call.
    if (fenster.layout())
        fenster.layout()->activate();
}

// The label's text drawn into a copy grown on the sides away from the
// anchor, so the text stays put; wrapped text keeps its width, or it would
// wrap otherwise. `ursprung` is where the label's own top left lies.
QImage tinteZeichnen(const QLabel& l, QPoint& ursprung)
{
    // Resolves leading and trailing alignment to real left and right, so that right-to-left labels
    // grow on the correct side. Left-aligned text grows only to the right; centred text grows by
    // 60 on both sides, which keeps its middle over the same spot of the label.
    const Qt::Alignment lage = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    int links = 0, rechts = 0;
    if (!l.wordWrap()) {
        links = lage & Qt::AlignLeft ? 0 : Spielraum;
        rechts = lage & Qt::AlignRight ? 0 : Spielraum;
    }
    const int oben = lage & Qt::AlignTop ? 0 : Spielraum;
    const int unten = lage & Qt::AlignBottom ? 0 : Spielraum;

    const QRect inhalt = l.contentsRect();
    QLabel probe;
    probe.setAttribute(Qt::WA_DontShowOnScreen);
    probe.setFont(l.font());
    probe.setTextFormat(l.textFormat());
    probe.setAlignment(l.alignment());
    probe.setWordWrap(l.wordWrap());
    probe.setIndent(l.indent());
    probe.setMargin(l.margin());
    // Turns the inset of the contents into margins, so that the text gets the same place without
    // the label's frame being copied. QRect::right() is inclusive: in a label 100 wide with
    // contents from 2 to 97, the right margin is 100 - 97 - 1 = 2.
    probe.setContentsMargins(inhalt.left(), inhalt.top(), l.width() - inhalt.right() - 1,
                             l.height() - inhalt.bottom() - 1);
    probe.setText(l.text());
    probe.resize(l.width() + links + rechts, l.height() + oben + unten);

    QImage bild(probe.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the ground transparent; otherwise the
    // background would count as ink.
    probe.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    ursprung = QPoint(links, oben);
    return bild;
}

// The window as it draws itself, with only the controls `mit` lets in;
// a control left out leaves out what lies on it, too.
QImage fensterbild(QWidget& fenster, const std::function<bool(QWidget&)>& mit)
{
    QImage bild(fenster.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // A std::function, because the lambda calls itself for the children.
    const std::function<void(QWidget&, QPoint, bool)> zeichnen = [&](QWidget& w, QPoint ort, bool wurzel) {
        // Only a filled control has a ground of its own to draw.
        w.render(&p, ort, QRegion(),
                 wurzel || w.autoFillBackground() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        // Qt keeps children in stacking order, lowest first, so later ones paint over earlier ones
        // as on the screen. isHidden asks only about the control itself, so this also works while
        // the window is not shown.
        for (QObject* o : w.children()) {
            auto* k = qobject_cast<QWidget*>(o);
            if (k && !k->isHidden() && !k->isWindow() && mit(*k))
                zeichnen(*k, ort + k->pos(), false);
        }
    };
    // The root is drawn without asking `mit`, and with its background even if it is not
    // auto-filled.
    zeichnen(fenster, QPoint(), true);
    return bild;
}

// Compares each colour channel and ignores alpha. With a limit of 10, red 100 and 110 are alike,
// 100 and 111 are not.
bool gleich(QRgb a, QRgb b, int grenze)
{
    return std::abs(qRed(a) - qRed(b)) <= grenze && std::abs(qGreen(a) - qGreen(b)) <= grenze &&
           std::abs(qBlue(a) - qBlue(b)) <= grenze;
}

// The even ground around `start`.
struct Gebiet {
    // One entry per pixel, row by row, `breite` to a row.
    std::vector<char> drin;
    int breite = 0;
    QRect box;
    bool offen = false; // reaches the window's edge

    bool enthält(QPoint q) const
    {
        // The box is asked first: it lies inside the image, so the index that follows stays in
        // range.
        return box.contains(q) && drin[size_t(q.y() * breite + q.x())];
    }
};

// Flood fill with its own stack instead of recursion, so large areas cannot exhaust the call
// stack. `start` must lie inside the image. On a gradient that begins at 100 and climbs by 10 a
// pixel, each step is small enough, but the fill ends after 160, because 170 is more than 60 from
// the start.
Gebiet fluten(const QImage& bild, QPoint start)
{
    Gebiet g;
    g.breite = bild.width();
    g.drin.assign(size_t(bild.width() * bild.height()), 0);
    const QRgb anfang = bild.pixel(start);
    std::vector<QPoint> offen{start};
    // Pixels are marked when pushed, not when popped, so each enters the stack at most once.
    g.drin[size_t(start.y() * g.breite + start.x())] = 1;
    while (!offen.empty()) {
        const QPoint q = offen.back();
        offen.pop_back();
        g.box |= QRect(q, QSize(1, 1));
        g.offen |= q.x() == 0 || q.y() == 0 || q.x() == bild.width() - 1 || q.y() == bild.height() - 1;
        // Only the four straight neighbours: with diagonals the fill would slip through a thin
        // slanting outline.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = q + d;
            if (!bild.rect().contains(n) || g.drin[size_t(n.y() * g.breite + n.x())])
                continue;
            const QRgb farbe = bild.pixel(n);
            if (gleich(farbe, bild.pixel(q), Schritt) && gleich(farbe, anfang, Drift)) {
                g.drin[size_t(n.y() * g.breite + n.x())] = 1;
                offen.push_back(n);
            }
        }
    }
    return g;
}

// A frame is closed ground, its box at least 64 pixels in area and at most an eighth of the
// window. In a window of 800x600 the limit is 60000, so 300x200 still passes. Ground touching the
// window's edge is the window's own.
bool istRahmen(const Gebiet& g, QSize fenster)
{
    // 64-bit, so that the multiplication by 8 below has room.
    const qint64 fläche = qint64(g.box.width()) * g.box.height();
    return !g.offen && fläche >= 64 && fläche * 8 <= qint64(fenster.width()) * fenster.height();
}

QString steuerelement(const QWidget& w, const QRect& platz)
{
    const QString n = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return QStringLiteral("%1 at %2").arg(n, rechteck(platz));
}

} // namespace

// The layouts must run before the labels are measured, since the check relies on their final size.
QStringList AbgeschnitteneEtiketten(QWidget& fenster)
{
    auslegen(fenster);
    return AbgeschnitteneEtiketten(fenster.findChildren<QLabel*>());
}

// Runs no layouts; the labels must already have their size.
QStringList AbgeschnitteneEtiketten(const QList<QLabel*>& etiketten)
{
    QStringList befund;
    for (QLabel* l : etiketten) {
        if (!zuPrüfen(*l))
            continue;
        QPoint ursprung;
        const QRect box = tinte(tinteZeichnen(*l, ursprung));
        const QRect inhalt = l->contentsRect();
        // The contents are moved into the grown image's coordinates, and the ink is moved back for
        // the message. For a centred label 100 wide, the contents span x 60 to 159 in the image;
        // ink reaching 165 is a finding, reported as reaching 105. Text without ink, such as
        // blanks, is passed over.
        if (!box.isEmpty() && !inhalt.translated(ursprung).contains(box))
            befund << beschreibung(*l, inhalt, box.translated(-ursprung));
    }
    return befund;
}

// Works with two pictures of the window: one with every control except the text labels, and one
// per label with only the panels it lies on. The second shows the frame uncovered; where the two
// differ, something lies on it.
QStringList EtikettenAusserRahmen(QWidget& fenster)
{
    QStringList befund;
    auslegen(fenster);
    const auto keinEtikett = [](QWidget& w) {
        const auto* l = qobject_cast<QLabel*>(&w);
        return !l || !zuPrüfen(*l);
    };
    const QImage grund = fensterbild(fenster, keinEtikett);
    // Messages already given, so that labels with the same name in one frame do not repeat the
    // same covering control.
    QStringList gemeldet;
    for (QLabel* l : fenster.findChildren<QLabel*>()) {
        if (!zuPrüfen(*l) || !l->isVisibleTo(&fenster))
            continue;
        const QPoint ort = l->mapTo(&fenster, QPoint());
        const QPoint mitte = ort + l->contentsRect().center();
        // The centre is where the flood fill starts, so it must be a pixel of the window.
        if (!fenster.rect().contains(mitte))
            continue;
        // The frame as the window and the label's panels draw it, before
        // any other control lies on it.
        const QImage unter = fensterbild(fenster, [l](QWidget& w) { return &w != l && w.isAncestorOf(l); });
        const Gebiet rahmen = fluten(unter, mitte);
        // No frame around the label, so there is nothing it could leave.
        if (!istRahmen(rahmen, fenster.size()))
            continue;
        // A control in the ground's own colour does not count as covering, since it leaves the
        // pixel within the tolerance.
        const auto bedeckt = [&](QPoint q) { return !gleich(grund.pixel(q), unter.pixel(q), Schritt); };

        // A control lying wholly on the frame belongs there; one reaching
        // in from outside covers it.
        for (QWidget* w : fenster.findChildren<QWidget*>()) {
            // The label's ancestors are already part of `unter`, and text labels are missing from
            // `grund`, so neither can be the cover looked for here.
            if (!w->isVisibleTo(&fenster) || !keinEtikett(*w) || w->isAncestorOf(l))
                continue;
            const QRect platz(w->mapTo(&fenster, QPoint()), w->size());
            // Two pixels of tolerance, so a control that fits the frame but overlaps its outline
            // slightly still belongs to it.
            if (!platz.intersects(rahmen.box) || rahmen.box.adjusted(-2, -2, 2, 2).contains(platz))
                continue;
            // Overlapping rectangles are not enough: at least one pixel must belong to the frame's
            // ground and look different with the controls drawn. The first such pixel ends both
            // loops.
            bool trifft = false;
            const QRect schnitt = platz & rahmen.box;
            for (int y = schnitt.top(); y <= schnitt.bottom() && !trifft; ++y)
                for (int x = schnitt.left(); x <= schnitt.right() && !trifft; ++x)
                    trifft = rahmen.enthält({x, y}) && bedeckt({x, y});
            const QString meldung = QStringLiteral("%1 in %2 covers the frame %3 of '%4'")
                                        .arg(steuerelement(*w, platz), fenster.metaObject()->className(),
                                             rechteck(rahmen.box), name(*l));
            if (trifft && !gemeldet.contains(meldung)) {
                gemeldet << meldung;
                befund << meldung;
            }
        }

        // Every ink pixel of the text lies on the frame's free ground.
        QPoint ursprung;
        const QImage bild = tinteZeichnen(*l, ursprung);
        QRect draussen;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                if (qAlpha(bild.pixel(x, y)) <= Deckkraft)
                    continue;
                // From image to window coordinates. With the label at 200,100 and `ursprung`
                // 60,60, image pixel 60,60 is the label's corner, and 50,60 lands at 190,100, ten
                // pixels to its left.
                const QPoint q = ort - ursprung + QPoint(x, y);
                // The window test comes first because the two after it read pixels at q.
                if (!fenster.rect().contains(q) || !rahmen.enthält(q) || bedeckt(q))
                    draussen |= QRect(q, QSize(1, 1));
            }
        if (!draussen.isEmpty())
            befund << QStringLiteral("'%1' (%2) in %3 leaves its frame %4: ink outside it at %5")
                          .arg(name(*l), l->font().family(), fenster.metaObject()->className(),
                               rechteck(rahmen.box), rechteck(draussen));
    }
    return befund;
}

QStringList AbgeschnittenerText(QTextEdit& box)
{
    // The document drawn whole, with room around it: what the viewport
    // shows is its top left part of the viewport's size.
    const QSize sicht = box.viewport()->size();
    QImage bild(sicht + QSize(2 * Spielraum, 2 * Spielraum), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        // The painter has a block of its own, so that painting has ended before the pixels are
        // read.
        QPainter p(&bild);
        p.translate(Spielraum, Spielraum);
        box.document()->drawContents(&p);
    }
    const QRect gezeigt(QPoint(Spielraum, Spielraum), sicht);
    QRect draussen;
    // Ink above, left or right of the view is a finding; ink below it is not, so a text merely
    // longer than its box passes. With a view of 200x100, the shown part is x 60 to 259 and y 60
    // to 159, and rows from 160 on are skipped.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) > Deckkraft && !gezeigt.contains(x, y) && y < Spielraum + sicht.height())
                draussen |= QRect(x, y, 1, 1);
    if (draussen.isEmpty())
        return {};
    return {QStringLiteral("'%1' in %2: shown %3, ink outside at %4")
                .arg(box.toPlainText().left(30), box.window()->metaObject()->className(),
                     rechteck(QRect(QPoint(), sicht)), rechteck(draussen.translated(-Spielraum, -Spielraum)))};
}

// Drawn at the label's own size, so this is the ink really shown, clipped at its edges. The result
// is in the coordinates of the label's parent.
QRect Etikettentinte(QLabel& l)
{
    QImage bild(l.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    l.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    return tinte(bild).translated(l.pos());
}

// Ink and key geometry are compared directly, so labels and keys must share one parent.
QStringList BeschriftungenAufTasten(const QList<QLabel*>& beschriftungen, const QList<QWidget*>& tasten)
{
    QStringList befund;
    for (QLabel* l : beschriftungen) {
        if (l->isHidden())
            continue;
        const QRect t = Etikettentinte(*l);
        const QString was = QStringLiteral("'%1' (%2)").arg(l->text(), l->font().family());
        // An empty box intersects nothing, so a label without ink gets this message and none about
        // keys.
        if (t.isEmpty())
            befund << was + QStringLiteral(" shows no ink");
        // Null entries are allowed and keep their number: if the third is null, the next key is
        // still reported as 4.
        for (int k = 0; k < tasten.size(); ++k) {
            const QWidget* taste = tasten[k];
            if (taste && !taste->isHidden() && t.intersects(taste->geometry()))
                befund << QStringLiteral("%1 ink %2 on key %3 at %4")
                              .arg(was, rechteck(t)).arg(k + 1).arg(rechteck(taste->geometry()));
        }
    }
    return befund;
}

namespace {

// The patches of pixels that stand out from the picture's ground (its top
// left pixel), from left to right; specks of antialiasing do not count.
QList<QRect> symbole(const QImage& bild)
{
    // The picture needs at least one pixel, and its corner must show the ground.
    const QRgb grund = bild.pixel(0, 0);
    const int b = bild.width(), h = bild.height();
    std::vector<char> gesehen(size_t(b * h), 0);
    const auto tinte = [&](int x, int y) { return !gleich(bild.pixel(x, y), grund, Drift); };
    QList<QRect> patches;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            if (gesehen[size_t(y * b + x)] || !tinte(x, y))
                continue;
            QRect box;
            int zahl = 0;
            std::vector<QPoint> offen{{x, y}};
            gesehen[size_t(y * b + x)] = 1;
            while (!offen.empty()) {
                const QPoint q = offen.back();
                offen.pop_back();
                box |= QRect(q, QSize(1, 1));
                ++zahl;
                // All eight neighbours, unlike fluten, so strokes that touch only at a corner stay
                // one symbol.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = q + QPoint(dx, dy);
                        if (bild.rect().contains(n) && !gesehen[size_t(n.y() * b + n.x())] && tinte(n.x(), n.y())) {
                            gesehen[size_t(n.y() * b + n.x())] = 1;
                            offen.push_back(n);
                        }
                    }
            }
            // A patch of 11 pixels is dropped, one of 12 is kept.
            if (zahl >= 12)
                patches << box;
        }
    // The scan finds the topmost patches first; sorting by centre lets VerzerrteSymbole pair two
    // pictures by index.
    std::sort(patches.begin(), patches.end(),
              [](const QRect& a, const QRect& b) { return a.center().x() < b.center().x(); });
    return patches;
}

// The screen a control stands on: its ancestor just below the window, by
// its class (screens carry no meta object of their own).
QString bildschirm(const QWidget& w)
{
    // Climbs until the parent is the window or there is none. For a label in a panel on a screen
    // it stops at the screen; for a window it stays at the window itself.
    const QWidget* s = &w;
    while (s->parentWidget() && !s->parentWidget()->isWindow())
        s = s->parentWidget();
    int fehler = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the meta object's class name is used instead.
    const std::unique_ptr<char, void (*)(void*)> klasse(
        abi::__cxa_demangle(typeid(*s).name(), nullptr, nullptr, &fehler), std::free);
    return fehler == 0 ? QString::fromLatin1(klasse.get()) : QString::fromLatin1(s->metaObject()->className());
}

} // namespace

QStringList TinteNebenDemGrund(QWidget& feld, const QList<QLabel*>& etiketten)
{
    // Only the labels under test are left out, so the picture shows what lies beneath their text,
    // other labels included.
    const QImage grund = fensterbild(feld, [&](QWidget& w) {
        const auto* l = qobject_cast<QLabel*>(&w);
        return !l || !etiketten.contains(l);
    });
    // The colour that counts as ground is the field's palette colour, not a pixel from the
    // picture.
    const QRgb farbe = feld.palette().color(QPalette::Window).rgb();
    QStringList befund;
    for (QLabel* l : etiketten) {
        if (!zuPrüfen(*l) || !l->isVisibleTo(&feld))
            continue;
        QImage bild(l->size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        l->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        const QPoint ort = l->mapTo(&feld, QPoint());
        QRect daneben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QPoint q = ort + QPoint(x, y);
                // The rectangle test must precede pixel(), since a label may reach beyond the
                // field.
                if (qAlpha(bild.pixel(x, y)) > Deckkraft &&
                    (!grund.rect().contains(q) || !gleich(grund.pixel(q), farbe, Schritt)))
                    daneben |= QRect(q, QSize(1, 1));
            }
        if (!daneben.isEmpty())
            befund << QStringLiteral("'%1' (%2) in %3 at %4: ink off the ground at %5")
                          .arg(name(*l), l->font().family(), bildschirm(feld), rechteck(QRect(ort, l->size())),
                               rechteck(daneben));
    }
    return befund;
}

QStringList EtikettenHalbZugedeckt(const QList<QLabel*>& etiketten, const QList<QWidget*>& deckel)
{
    QStringList befund;
    for (QLabel* l : etiketten) {
        if (!zuPrüfen(*l) || l->isHidden())
            continue;
        // Ink comes in the parent's coordinates and is moved to the window's, where the covers are
        // measured too. Each label therefore needs a parent.
        const QRect t = Etikettentinte(*l).translated(l->parentWidget()->mapTo(l->window(), QPoint()));
        for (const QWidget* d : deckel) {
            const QRect platz(d->mapTo(d->window(), QPoint()), d->size());
            // Wholly covered and wholly free are both fine. Ink from x 10 to 29 under a cover from
            // 0 to 19 is reported; under one from 0 to 39, with the height covered as well, it is
            // not.
            if (!d->isHidden() && t.intersects(platz) && !platz.contains(t))
                befund << QStringLiteral("'%1' (%2) in %3: ink %4 half under the cover %5")
                              .arg(name(*l), l->font().family(), bildschirm(*l), rechteck(t), rechteck(platz));
        }
    }
    return befund;
}

QStringList VerzerrteSymbole(QLabel& anzeige, const QImage& allein, const QList<QPoint>& darunter)
{
    QWidget& eltern = *anzeige.parentWidget();
    // What the parent cuts off is not shown, so only the part inside it is examined.
    const QRect gezeigt = anzeige.geometry() & eltern.rect();
    const QImage bild = fensterbild(eltern, [&](QWidget& w) { return &w == &anzeige; }).copy(gezeigt);
    const QList<QRect> soll = symbole(allein), ist = symbole(bild);
    // Symbols are paired by index below, which has no meaning when the counts differ, so the check
    // ends here.
    if (soll.size() != ist.size())
        return {QStringLiteral("%1 in %2 shows %3 symbols of %4")
                    .arg(steuerelement(anzeige, gezeigt), bildschirm(anzeige))
                    .arg(ist.size())
                    .arg(soll.size())};
    QStringList befund;
    for (qsizetype i = 0; i < soll.size(); ++i) {
        const QRect s = soll[i], z = ist[i].translated(gezeigt.topLeft());
        // Shown proportion over the proportion drawn alone, so size does not matter. A symbol of
        // 40x20 shown as 30x20 gives 1.5 / 2 = 0.75 and is reported; 42x20 gives 1.05 and passes.
        // Each patch has at least one pixel, so no height is zero.
        const double verzug = double(z.width()) / z.height() / (double(s.width()) / s.height());
        if (verzug > 1.1 || verzug < 1 / 1.1)
            befund << QStringLiteral("symbol %1 of %2: %3 shown, %4 drawn alone")
                          .arg(i + 1).arg(steuerelement(anzeige, gezeigt), rechteck(z), rechteck(s));
        // `darunter` may hold fewer points than there are symbols; the rest go unchecked. The
        // points are in the parent's coordinates, and only their x is tested.
        if (i < darunter.size() && (darunter[i].x() < z.left() || darunter[i].x() > z.right()))
            befund << QStringLiteral("symbol %1 of %2 at %3 does not stand over %4,%5")
                          .arg(i + 1)
                          .arg(steuerelement(anzeige, gezeigt), rechteck(z))
                          .arg(darunter[i].x())
                          .arg(darunter[i].y());
    }
    return befund;
}

QStringList Padbefund(Schreibpad& pad, bool großtaste)
{
    // The pad's own handlers run first, so the checks below see the labels as these leave them.
    pad.PadKnopf_MouseDown();
    if (großtaste)
        pad.PadGroß_MouseDown();
    QStringList befund = AbgeschnitteneEtiketten(pad.LblBst);
    // These messages name only the window, so the screen is put in front; the other two checks
    // name it themselves.
    for (QString& b : befund)
        b.prepend(bildschirm(*pad.frmPad) + QStringLiteral(": "));
    return befund << TinteNebenDemGrund(*pad.frmPad, pad.LblBst)
                  << EtikettenHalbZugedeckt(pad.LblBst, pad.lblGiftschrank);
}

QPoint Knopfmitte(QWidget& schalter)
{
    QImage bild(schalter.size(), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    schalter.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect alles = tinte(bild);
    // The middle across is taken from the top two rows of ink, the middle down from all of it.
    // With the switch at 100,50, ink from y 5 to 24 and its top rows from x 30 to 33, the result
    // is 131,64. The copy starts at x 0, so its x values hold for the whole image.
    const QRect oben = tinte(bild.copy(0, alles.top(), bild.width(), 2));
    return schalter.pos() + QPoint(oben.center().x(), alles.center().y());
}

} // namespace kh
