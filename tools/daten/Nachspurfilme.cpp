#include "Datenbau.h"
#include "platform/Strichfilm.h"

#include <QPainterPath>
#include <QTransform>
#include <map>

namespace kh::daten {
namespace {

// A letter as it is written: its strokes in the units of the stroke table,
// and for each stroke whether the pen runs on into it in joined writing.
struct Buchstabe {
    std::vector<QPainterPath> striche;
    std::vector<bool> weiter;

    QRectF umriss() const
    {
        QRectF r;
        for (const QPainterPath& s : striche)
            r = r.isNull() ? s.boundingRect() : r.united(s.boundingRect());
        return r;
    }
    // Another letter's strokes, moved by `versatz`, after a lift of the pen.
    void anhängen(const Buchstabe& b, QPointF versatz)
    {
        for (size_t i = 0; i < b.striche.size(); ++i) {
            striche.push_back(b.striche[i].translated(versatz));
            weiter.push_back(i > 0 && b.weiter[i]);
        }
    }
};

double zahl(const QStringList& w, qsizetype i, const QString& wo)
{
    bool ok = false;
    const double z = i < w.size() ? w[i].toDouble(&ok) : 0;
    if (!ok)
        throw Baufehler(QStringLiteral("Nachspurfilme: Zahl fehlt in '%1'.").arg(wo));
    return z;
}

// One stroke of the table: M, L, C and A as the table's head describes.
QPainterPath strichLesen(const QString& text)
{
    const QStringList w = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QPainterPath p;
    qsizetype i = 0;
    auto z = [&](int k) { return zahl(w, i + k, text); };
    while (i < w.size()) {
        const QString op = w[i];
        const bool anfang = p.elementCount() == 0;
        if (op == QLatin1String("M") && anfang) {
            p.moveTo(z(1), z(2));
            i += 3;
        } else if (op == QLatin1String("L") && !anfang) {
            p.lineTo(z(1), z(2));
            i += 3;
        } else if (op == QLatin1String("C") && !anfang) {
            p.cubicTo(z(1), z(2), z(3), z(4), z(5), z(6));
            i += 7;
        } else if (op == QLatin1String("A")) {
            const QRectF r(z(1) - z(3), z(2) - z(4), 2 * z(3), 2 * z(4));
            if (anfang)
                p.arcMoveTo(r, z(5));
            p.arcTo(r, z(5), z(6));
            i += 7;
        } else {
            throw Baufehler(QStringLiteral("Nachspurfilme: unbekannter Schritt '%1' in '%2'.").arg(op, text));
        }
    }
    if (p.elementCount() < 2)
        throw Baufehler(QStringLiteral("Nachspurfilme: leerer Strich '%1'.").arg(text));
    return p;
}

Buchstabe buchstabeLesen(const QString& text)
{
    Buchstabe b;
    QString strich;
    bool weiter = false;
    for (const QChar c : text + QLatin1Char('|')) {
        if (c != QLatin1Char('|') && c != QLatin1Char('+')) {
            strich += c;
            continue;
        }
        b.striche.push_back(strichLesen(strich));
        b.weiter.push_back(weiter);
        weiter = c == QLatin1Char('+');
        strich.clear();
    }
    return b;
}

// The letters of one school font (N, S or B) from the stroke table.
std::map<QString, Buchstabe> schriftLesen(QChar schrift)
{
    std::map<QString, Buchstabe> buchstaben;
    for (const QStringList& zeile : Inhalt::tabelle(QStringLiteral("nachspuren-striche.csv"))) {
        if (zeile.size() != 3)
            throw Baufehler(QStringLiteral("Nachspurfilme: Zeile '%1' hat nicht drei Felder.").arg(zeile.join(';')));
        if (!zeile[1].contains(schrift))
            continue;
        if (!buchstaben.emplace(zeile[0], buchstabeLesen(zeile[2])).second)
            throw Baufehler(QStringLiteral("Nachspurfilme: '%1' doppelt für %2.").arg(zeile[0], schrift));
    }
    return buchstaben;
}

const Buchstabe& holen(const std::map<QString, Buchstabe>& schrift, const QString& name)
{
    const auto it = schrift.find(name);
    if (it == schrift.end())
        throw Baufehler(QStringLiteral("Nachspurfilme: '%1' fehlt in der Strichtabelle.").arg(name));
    return it->second;
}

// Two dots, set after the letter, above its middle.
Buchstabe mitPunkten(const Buchstabe& grund, bool groß)
{
    Buchstabe b = grund;
    const double mitte = grund.umriss().center().x();
    const double abstand = groß ? 14 : 10;
    const double oben = groß ? -17 : 30;
    for (const double x : {mitte - abstand, mitte + abstand}) {
        QPainterPath punkt(QPointF(x, oben));
        punkt.lineTo(x, oben + 3);
        b.striche.push_back(punkt);
        b.weiter.push_back(false);
    }
    return b;
}

// Two letters side by side, as "Qu".
Buchstabe paar(const Buchstabe& links, const Buchstabe& rechts)
{
    Buchstabe b = links;
    b.anhängen(rechts, QPointF(links.umriss().right() + 14 - rechts.umriss().left(), 0));
    return b;
}

// The letter under the name the tracing screens use.
Buchstabe buchstabe(const std::map<QString, Buchstabe>& schrift, const QString& name)
{
    if (name == QLatin1String("qu"))
        return paar(holen(schrift, QStringLiteral("q")), holen(schrift, QStringLiteral("u")));
    if (name == QLatin1String("Qu"))
        return paar(holen(schrift, QStringLiteral("Q")), holen(schrift, QStringLiteral("u")));
    if (name == QLatin1String("Qugr"))
        return paar(holen(schrift, QStringLiteral("Q")), holen(schrift, QStringLiteral("U")));
    const QString ohne = name.normalized(QString::NormalizationForm_D).left(1);
    if (ohne != name)
        return mitPunkten(holen(schrift, ohne), ohne.at(0).isUpper());
    return holen(schrift, name);
}

// The film of a letter: centred on a canvas with the four writing lines,
// strokes lifted with a visible pause ("ag") or run on where the table
// joins them ("dg"); film 1 shows the letter faintly to trace over, film 2
// lets it appear only as it is written, to be recognised.
Strichfilm film(const Buchstabe& b, bool durchgehend, bool vorlage)
{
    constexpr double mass = 1.5;
    Strichfilm f;
    f.leinwand = QSize(370, 315);
    f.stift = 12;
    f.tempo = 200;
    // Joined writing keeps a short lift where the pen has to leave the paper (dots, bars).
    f.pauseMs = durchgehend ? 200 : 700;
    f.haltMs = 1500;
    f.vorlage = vorlage;
    f.linien = {45, 120, 195, 270};
    QTransform t;
    t.translate(f.leinwand.width() / 2.0 - b.umriss().center().x() * mass, 45);
    t.scale(mass, mass);
    for (size_t i = 0; i < b.striche.size(); ++i) {
        if (i == 0 || !durchgehend || !b.weiter[i])
            f.striche.emplace_back();
        QList<QPoint>& strich = f.striche.back();
        for (const QPolygonF& teil : b.striche[i].toSubpathPolygons(t))
            for (const QPointF& q : teil) {
                const QPoint p = q.toPoint();
                if (!QRect(QPoint(0, 0), f.leinwand).contains(p))
                    throw Baufehler(QStringLiteral("Nachspurfilme: ein Strich verlässt den Film."));
                if (strich.isEmpty() || strich.last() != p)
                    strich.append(p);
            }
    }
    return f;
}

QStringList buchstabennamen()
{
    QStringList klein, groß;
    for (const QString& n : QStringLiteral("a ä b c d e f g h i j k l m n o ö p qu r s t u ü v w x y z").split(' ')) {
        klein << n;
        groß << (n == QLatin1String("qu") ? QStringLiteral("Qu") : n.toUpper());
    }
    return klein + groß + QStringList{QStringLiteral("Qugr")};
}

const Schritt nachspurfilme{"Nachspurfilme", 300, [](Datenbau& b) {
    const std::pair<QChar, QString> schriften[] = {
        {'N', QStringLiteral("KorvoN")}, {'S', QStringLiteral("KorvoS")}, {'B', QStringLiteral("KorvoB")}};
    for (const auto& [kürzel, ordner] : schriften) {
        const auto schrift = schriftLesen(kürzel);
        for (const QString& name : buchstabennamen()) {
            const Buchstabe bu = buchstabe(schrift, name);
            const QString fall = name.at(0).isUpper() ? QStringLiteral("-gr-") : QStringLiteral("-kl-");
            for (const bool dg : {false, true})
                for (const int ziffer : {1, 2})
                    b.datei(QStringLiteral("swf\\%1\\%2\\%3%4%5.swf")
                                .arg(ordner, dg ? QStringLiteral("dg") : QStringLiteral("ag"), name, fall)
                                .arg(ziffer),
                            film(bu, dg, ziffer == 1).schreiben());
        }
        // The marker of the data folder is a real film too: Ä in capitals.
        if (kürzel == QLatin1Char('N'))
            b.datei(QStringLiteral("swf\\ae-gr-1.swf"),
                    film(buchstabe(schrift, QStringLiteral("Ä")), false, true).schreiben());
    }
}};

} // namespace
} // namespace kh::daten
