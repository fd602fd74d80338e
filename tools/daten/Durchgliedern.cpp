#include "Datenbau.h"

#include "frame/Wortlisten.h"
#include "platform/Aussprache.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

// "Wörter schreiben": the machine's background, the level-up chime and the
// recordings of every word's beginnings, spoken as they sound ("Ma", "Mam"
// for Mama), never spelled.

namespace kh::daten {
namespace {

void platte(QPainter& p, const QRectF& ort, QColor farbe, double rund = 10)
{
    p.setPen(QPen(QColor(50, 50, 60), 3));
    p.setBrush(farbe);
    p.drawRoundedRect(ort, rund, rund);
}

void niete(QPainter& p, QPointF mitte)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawEllipse(mitte, 4, 4);
}

// 800 x 600 pixels; the places follow the screen's controls.
QImage maschine()
{
    QImage bild = Bild::leinwand({800, 600}, Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wand(0, 0, 0, 600);
    wand.setColorAt(0, QColor(255, 236, 200));
    wand.setColorAt(1, QColor(240, 200, 150));
    p.fillRect(bild.rect(), wand);

    // The machine's body: the task panel above, the word rail, the keyboard below.
    QLinearGradient blech(0, 10, 0, 590);
    blech.setColorAt(0, QColor(120, 170, 220));
    blech.setColorAt(1, QColor(60, 110, 170));
    platte(p, QRectF(6, 8, 738, 584), QColor(0, 0, 0, 0), 20);
    p.setPen(QPen(QColor(30, 40, 70), 4));
    p.setBrush(blech);
    p.drawRoundedRect(QRectF(6, 8, 738, 584), 20, 20);
    for (double x : {20.0, 730.0})
        for (double y : {22.0, 578.0})
            niete(p, {x, y});

    // The robot's niche and the speaker beside it.
    platte(p, QRectF(124, 18, 140, 168), QColor(200, 220, 240), 14);
    platte(p, QRectF(258, 30, 76, 64), QColor(230, 230, 230), 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    QPainterPath lautsprecher;
    lautsprecher.moveTo(272, 52);
    lautsprecher.lineTo(284, 52);
    lautsprecher.lineTo(298, 40);
    lautsprecher.lineTo(298, 84);
    lautsprecher.lineTo(284, 72);
    lautsprecher.lineTo(272, 72);
    lautsprecher.closeSubpath();
    p.drawPath(lautsprecher);
    p.setPen(QPen(QColor(40, 40, 50), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int r : {10, 18})
        p.drawArc(QRectF(298 - r, 62 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);

    // The picture frame and the lever's slot.
    platte(p, QRectF(378, 30, 218, 158), QColor(250, 250, 250), 6);
    platte(p, QRectF(618, 80, 140, 206), QColor(90, 130, 180), 12);
    platte(p, QRectF(656, 10, 142, 30), QColor(250, 240, 200), 8);

    // The wrong-letter window and the word rail with its letter slots.
    platte(p, QRectF(40, 50, 78, 100), QColor(255, 240, 240), 10);
    platte(p, QRectF(70, 240, 610, 90), QColor(230, 235, 245), 12);

    // The lamp bar and the level display.
    platte(p, QRectF(66, 338, 606, 32), QColor(70, 70, 80), 12);
    platte(p, QRectF(498, 300, 54, 36), QColor(20, 30, 20), 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    // Dark on the word rail's pale ground, which the caption stands on.
    p.setPen(QColor(30, 40, 70));
    p.drawText(QRectF(380, 306, 112, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Stufe"));

    // The keyboard bench.
    platte(p, QRectF(4, 366, 712, 228), QColor(210, 180, 120), 14);
    return bild;
}

// The level reached: a bright rising chime of three notes.
Pcm stufenklang()
{
    constexpr int Rate = 22050;
    constexpr double Pi = std::numbers::pi;
    Pcm klang;
    klang.rate = Rate;
    for (double frequenz : {1047.0, 1319.0, 1568.0}) {
        const int n = Rate / 14;
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / Rate;
            const double v = (std::sin(2 * Pi * frequenz * t) + 0.3 * std::sin(4 * Pi * frequenz * t)) *
                             std::exp(-t / 0.05);
            klang.samples.push_back(std::int16_t(8000 * v));
        }
    }
    return klang;
}

bool istVokal(QChar c) { return QStringLiteral("aeiouäöü").contains(c); }

// A consonant letter's sound: s is voiced before a vowel after a voiced sound.
QString konsonant(const QString& w, int i)
{
    const QChar c = w[i];
    if (c == u's') {
        const bool vorVokal = i + 1 < w.size() && istVokal(w[i + 1]);
        const bool nachStimme = i == 0 || istVokal(w[i - 1]) || QStringLiteral("lnr").contains(w[i - 1]);
        return vorVokal && nachStimme ? QStringLiteral("z") : QStringLiteral("s");
    }
    static const QHash<QChar, QString> laute = {
        {u'b', "b"}, {u'd', "d"}, {u'f', "f"}, {u'g', "g"}, {u'h', "h"}, {u'j', "j"}, {u'k', "k"},
        {u'l', "l"}, {u'm', "m"}, {u'n', "n"}, {u'p', "p"}, {u'r', "R"}, {u't', "t"}, {u'v', "f"},
        {u'w', "v"}, {u'z', "ts"}, {u'c', "k"}, {u'x', "ks"}, {u'y', "y:"}, {u'q', "k"},
    };
    return laute.value(c);
}

// The stress mark before the first vowel, where the voice would put it
// when reading the string back.
QString betont(const QString& phoneme)
{
    static const QString vokale = QStringLiteral("aeiouyAEIOUWY@");
    for (int i = 0; i < phoneme.size(); ++i)
        if (vokale.contains(phoneme[i]))
            return phoneme.left(i) + QLatin1Char('\'') + phoneme.mid(i);
    return phoneme;
}

// A lone first sound that can be held is said as the pad says its letter,
// held as long; a lone b, d or g gets a murmured vowel to carry its voice,
// a vowel its stress.
QString ersterLaut(const QString& laut)
{
    static const QHash<QString, QString> taste = {
        {"m", "m"}, {"n", "n"}, {"l", "l"}, {"f", "f"}, {"z", "s"},
        {"v", "w"}, {"h", "h"}, {"R", "r"}, {"j", "j"},
    };
    if (taste.contains(laut))
        return Einzelbuchstabenlaut(taste.value(laut)[0]).value_or(QString());
    static const QHash<QString, QString> halten = {{"s", "sss"}, {"b", "b'@"}, {"d", "d'@"}, {"g", "g'@"}};
    return halten.value(laut, betont(laut));
}

// A beginning says only what is written: the voice would turn a final b,
// d, g, z or v into p, t, k, s, f anyway, so they are written that way and
// read back as they stand.
QString stimmlosesEnde(const QString& phoneme)
{
    static const QHash<QChar, QChar> stimmlos = {{u'b', u'p'}, {u'd', u't'}, {u'g', u'k'}, {u'z', u's'}, {u'v', u'f'}};
    if (phoneme.isEmpty() || !stimmlos.contains(phoneme.back()))
        return phoneme;
    return phoneme.chopped(1) + stimmlos.value(phoneme.back());
}

// The phonemes the voice spoke into the whole word's recording (made by the
// word pictures' step before this one).
QString ganzesWort(const Datenbau& b, const QString& wort)
{
    const QString datei = QStringLiteral("wav3\\%1\\dg_%2%3").arg(wort, wort.toLower(), QStringLiteral("0.wav"));
    for (const auto& l : b.lautschrift())
        if (l.datei == datei)
            return l.phoneme;
    throw Baufehler(QStringLiteral("'%1' ist nicht gesprochen.").arg(datei));
}

// The sound of each letter of `wort`: its consonants by the spelling, its
// vowels as the whole word is spoken (`gesprochen`), one vowel sound per
// vowel letter, so beginnings and whole word agree.
QStringList Buchstabenlaute(const QString& wort, const QString& gesprochen)
{
    const QString w = wort.toLower();
    QStringList vokale = Vokallaute(gesprochen);
    if (vokale.size() != std::count_if(w.begin(), w.end(), istVokal))
        throw Baufehler(QStringLiteral("'%1' [%2]: nicht ein Vokal je Vokalbuchstabe.").arg(wort, gesprochen));
    // The er sound belongs to e and r together; before the r, e is the murmur.
    vokale.replaceInStrings(QStringLiteral("3"), QStringLiteral("@"));
    QStringList laute;
    for (int i = 0, v = 0; i < w.size(); ++i)
        laute << (istVokal(w[i]) ? vokale[v++] : konsonant(w, i));
    return laute;
}

// The phonemes of the word's first n letters.
QString Wortanfang(const QStringList& laute, int n)
{
    if (n == 1)
        return ersterLaut(laute[0]);
    return betont(stimmlosesEnde(laute.mid(0, n).join(QString())));
}

const Schritt durchgliedern{"Wörter schreiben", 330, [](Datenbau& b) {
    b.bmp(QStringLiteral("Screens\\durchgliedern.bmp"), maschine());
    b.wav(QStringLiteral("wav\\points2.wav"), stufenklang());
    for (const QString& wort : Wortschatz(false)) {
        const QStringList laute = Buchstabenlaute(wort, ganzesWort(b, wort));
        for (int n = 1; n < wort.size(); ++n)
            b.wavPhoneme(QStringLiteral("wav3\\%1\\dg_%2%3.wav").arg(wort, wort.toLower()).arg(n),
                         Wortanfang(laute, n));
    }
}};

} // namespace
} // namespace kh::daten
