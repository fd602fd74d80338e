#include "Datenbau.h"

#include "frame/Satzdatei.h"
#include "platform/Pfad.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

namespace kh::daten {

Datenbau::Datenbau(const QString& ziel) : m_ziel(QDir::cleanPath(QDir(ziel).absolutePath()) + QLatin1Char('/'))
{
    if (!QDir().mkpath(m_ziel))
        throw Baufehler(QStringLiteral("Der Ordner '%1' kann nicht angelegt werden.").arg(m_ziel));
}

QString Datenbau::pfad(const QString& relativ) const
{
    const auto voll = Pfad::auflösen(m_ziel, relativ);
    if (!voll)
        throw Baufehler(QStringLiteral("Unzulässiger Dateiname '%1'.").arg(relativ));
    const QString ordner = QFileInfo(*voll).path();
    if (!QDir().mkpath(ordner))
        throw Baufehler(QStringLiteral("Der Ordner '%1' kann nicht angelegt werden.").arg(ordner));
    return *voll;
}

void Datenbau::datei(const QString& relativ, const QByteArray& inhalt)
{
    QSaveFile f(pfad(relativ));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit())
        throw Baufehler(QStringLiteral("'%1' kann nicht geschrieben werden: %2").arg(relativ, f.errorString()));
    m_geschrieben << relativ;
}

void Datenbau::satzdatei(const QString& relativ, const std::function<bool(Satzdatei&)>& füllen)
{
    const QString voll = pfad(relativ);
    if (QFileInfo::exists(voll) && !QFile::remove(voll))
        throw Baufehler(QStringLiteral("'%1' kann nicht ersetzt werden.").arg(relativ));
    Satzdatei s;
    const bool ok = s.Öffnen(voll) && füllen(s);
    s.Schließen();
    if (!ok) {
        QFile::remove(voll);
        throw Baufehler(QStringLiteral("Die Satzdatei '%1' kann nicht geschrieben werden.").arg(relativ));
    }
    m_geschrieben << relativ;
}

void Datenbau::wav(const QString& relativ, const Pcm& klang)
{
    wavSchreiben(relativ, klang, false);
}

// Whatever the voice speaks, a letter sound, a word or a whole instruction,
// is brought to one loudness: a sentence and the word it leads to must be
// as loud, whatever folder they lie in. Noises keep their own level.
void Datenbau::wavStimme(const QString& relativ, const Pcm& klang)
{
    wavSchreiben(relativ, klang, true);
}

// Every sound, spoken or a noise, leaves out what lies below the voice,
// before its loudness is measured, and fades in and out. Last, as it is
// written, none may rise above the ceiling between its samples.
void Datenbau::wavSchreiben(const QString& relativ, const Pcm& klang, bool angleichen)
{
    if (klang.samples.empty() || klang.rate <= 0)
        throw Baufehler(QStringLiteral("'%1': der Klang ist leer.").arg(relativ));
    Pcm sauber = Ton::ohneTiefen(klang);
    if (angleichen)
        sauber = Ton::angeglichen(std::move(sauber));
    sauber = Ton::eingeblendet(Ton::ausgeblendet(std::move(sauber)));
    datei(relativ, Ton::wavDaten(Ton::unterDerDecke(std::move(sauber))));
}

void Datenbau::wavSprache(const QString& relativ, const QString& text)
{
    QString phoneme;
    const auto pcm = synthetisieren(text, Sprachart::Text, StandardTempo, &phoneme);
    if (!pcm)
        throw Baufehler(QStringLiteral("'%1': espeak-ng kann \"%2\" nicht sprechen.").arg(relativ, text));
    m_lautschrift.push_back({relativ, phoneme, text});
    wavStimme(relativ, *pcm);
}

void Datenbau::wavPhoneme(const QString& relativ, const QString& phoneme)
{
    const auto pcm = synthetisieren(phoneme, Sprachart::Phoneme);
    const bool hörbar = pcm && std::any_of(pcm->samples.begin(), pcm->samples.end(),
                                           [](std::int16_t s) { return std::abs(s) > 200; });
    if (!hörbar)
        throw Baufehler(QStringLiteral("'%1': espeak-ng spricht [[%2]] nicht hörbar.").arg(relativ, phoneme));
    m_lautschrift.push_back({relativ, phoneme});
    wavStimme(relativ, *pcm);
}

void Datenbau::gif(const QString& relativ, const QImage& bild, bool transparent)
{
    datei(relativ, Bild::gifDaten(bild, transparent));
    bildinhaltMerken(relativ);
}

void Datenbau::bmp(const QString& relativ, const QImage& bild)
{
    if (bild.isNull())
        throw Baufehler(QStringLiteral("'%1': das Bild ist leer.").arg(relativ));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // BMP has no alpha for the program's screens: flatten onto white.
    QImage flach(bild.size(), QImage::Format_RGB32);
    flach.fill(Qt::white);
    {
        QPainter p(&flach);
        p.drawImage(0, 0, bild);
    }
    if (!flach.save(&puffer, "BMP"))
        throw Baufehler(QStringLiteral("'%1': BMP kann nicht erzeugt werden.").arg(relativ));
    datei(relativ, daten);
    bildinhaltMerken(relativ);
}

void Datenbau::bildinhaltMerken(const QString& relativ)
{
    Bildinhalt inhalt = Bild::gemaltesNehmen();
    if (!inhalt.emoji.isEmpty() || !inhalt.teile.isEmpty()) {
        inhalt.datei = relativ;
        m_bildinhalt.push_back(std::move(inhalt));
    }
}

namespace {
std::vector<const Schritt*>& register_()
{
    static std::vector<const Schritt*> r;
    return r;
}
} // namespace

Schritt::Schritt(const char* name, int reihenfolge, std::function<void(Datenbau&)> bauen)
    : m_name(name), m_reihenfolge(reihenfolge), m_bauen(std::move(bauen))
{
    register_().push_back(this);
}

std::vector<const Schritt*> Schritt::alle()
{
    auto r = register_();
    // Registration order depends on link order; the running order must not.
    std::sort(r.begin(), r.end(), [](const Schritt* a, const Schritt* b) {
        if (a->reihenfolge() != b->reihenfolge())
            return a->reihenfolge() < b->reihenfolge();
        return std::strcmp(a->name(), b->name()) < 0;
    });
    return r;
}

} // namespace kh::daten
