#include "Datenbau.h"

#include "frame/Wortlisten.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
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

// A stop or f before l or r starts the next syllable ("Ze-bra", "I-glu"), so
// the vowel before it stands in an open syllable.
bool silbenanfang(const QString& w, int i)
{
    return i + 1 < w.size() && QStringLiteral("bdgkptf").contains(w[i]) && QStringLiteral("lr").contains(w[i + 1]);
}

// A vowel's sound in the word, by the spelling rules: long in an open
// syllable or before one consonant, short before two, short in the
// unstressed endings -us, -is, -um, the murmured e in an unstressed ending.
QString vokal(const QString& w, int i)
{
    const QChar c = w[i];
    int konsonanten = 0;
    while (i + 1 + konsonanten < w.size() && !istVokal(w[i + 1 + konsonanten]))
        ++konsonanten;
    const bool ersterVokal = std::none_of(w.begin(), w.begin() + i, istVokal);
    const bool letzteSilbe = i + 1 + konsonanten >= w.size();
    const bool betontesEnde = w == QStringLiteral("kamel") || w == QStringLiteral("hotel");
    if (c == u'e' && !ersterVokal && !betontesEnde) {
        const QChar nach = i + 1 < w.size() ? w[i + 1] : QChar();
        if (letzteSilbe || ((nach == u'n' || nach == u'l') && konsonanten >= 2))
            return QStringLiteral("@");
    }
    const QString ende = w.mid(i);
    const bool kurzesEnde = ende == QStringLiteral("us") || ende == QStringLiteral("is") || ende == QStringLiteral("um");
    const bool lang = !kurzesEnde && (konsonanten <= 1 || (konsonanten == 2 && silbenanfang(w, i + 1)));
    // The German voice's own names: short ü is "y", short ö "W".
    static const QHash<QChar, std::pair<QString, QString>> laute = {
        {u'a', {"A:", "a"}}, {u'e', {"e:", "E"}}, {u'i', {"i:", "I"}},  {u'o', {"o:", "O"}},
        {u'u', {"u:", "U"}}, {u'ä', {"E:", "E"}}, {u'ö', {"Y:", "W"}}, {u'ü', {"y:", "y"}},
    };
    const auto laut = laute.value(c);
    return lang ? laut.first : laut.second;
}

QString konsonant(const QString& w, int i)
{
    const QChar c = w[i];
    const bool amEnde = i + 1 == w.size();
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
    static const QHash<QChar, QString> stimmlos = {{u'b', "p"}, {u'd', "t"}, {u'g', "k"}};
    if (amEnde && stimmlos.contains(c))
        return stimmlos.value(c);
    return laute.value(c);
}

// A lone first consonant is held, so it is heard as a sound and not as a
// click; a lone b, d or g gets a murmured vowel to carry its voice.
QString gehalten(const QString& laut)
{
    static const QHash<QString, QString> halten = {
        {"m", "mmm"}, {"n", "nnn"}, {"l", "lll"}, {"f", "fff"}, {"s", "sss"}, {"z", "zzz"}, {"v", "vvv"},
        {"R", "RRR_"}, {"j", "jjj_"}, {"h", "hhhh"}, {"b", "b@"}, {"d", "d@"}, {"g", "g@"},
    };
    return halten.value(laut, laut);
}

// The voice devoices b, d, g, z and v before a pause; a fragment that ends
// in one of them gets a short murmured vowel so it keeps its voice (after a
// vowel the voice carries on through the closure).
QString stimmhaftesEnde(const QString& phoneme)
{
    static const QString stimmhaft = QStringLiteral("bdgzv");
    return !phoneme.isEmpty() && stimmhaft.contains(phoneme.back()) ? phoneme + QStringLiteral("@-") : phoneme;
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

// The sound of each letter of `wort`, as the whole word is spoken.
QStringList Buchstabenlaute(const QString& wort)
{
    const QString w = wort.toLower();
    QStringList laute;
    for (int i = 0; i < w.size(); ++i)
        laute << (istVokal(w[i]) ? vokal(w, i) : konsonant(w, i));
    return laute;
}

// The phonemes of the word's first n letters.
QString Wortanfang(const QStringList& laute, int n)
{
    const QString phoneme = n == 1 ? gehalten(laute[0]) : laute.mid(0, n).join(QString());
    return betont(stimmhaftesEnde(phoneme));
}

const Schritt durchgliedern{"Wörter schreiben", 330, [](Datenbau& b) {
    b.bmp(QStringLiteral("Screens\\durchgliedern.bmp"), maschine());
    b.wav(QStringLiteral("wav\\points2.wav"), stufenklang());
    for (const QString& wort : Wortschatz(false)) {
        const QStringList laute = Buchstabenlaute(wort);
        for (int n = 1; n < wort.size(); ++n)
            b.wavPhoneme(QStringLiteral("wav3\\%1\\dg_%2%3.wav").arg(wort, wort.toLower()).arg(n),
                         Wortanfang(laute, n));
    }
}};

} // namespace
} // namespace kh::daten
