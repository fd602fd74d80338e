/*
 * Turns text or phoneme mnemonics into samples with espeak-ng, and reports how the voice
 * pronounces them. The functions callable from outside take the one lock, then start the engine if
 * no start was tried yet. During synthesis the engine calls back with pieces of sound, which go
 * straight to the caller's function; its answer decides whether the engine goes on. The collecting
 * variant runs the same path with a function that appends to a buffer.
 */
#include "platform/Sprachsynthese.h"

#include "platform/Aussprache.h"
#include "platform/EspeakBibliothek.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace kh {
namespace {

// espeak-ng keeps global state: every call goes through this lock. It is
// taken again while text is made ready for the voice (`Eigenlesung`).
std::recursive_mutex gMutex;
// Set before the first attempt, so a failed start is not repeated: later calls find gRate still 0
// and fail at once.
bool gVersucht = false;
int gRate = 0; // 0 after a failed start
const EspeakBibliothek* gEspeak = nullptr;

using Stueck = std::function<bool(const std::int16_t*, int, int)>;

struct Auftrag {
    const Stueck* stueck;
    bool abgebrochen = false;
};

// Returning 1 ends the synthesis, 0 lets it go on. The request travels in the user data of the
// events; a call without one has nowhere to deliver and stops.
int rueckruf(short* wav, int anzahl, espeak_EVENT* ereignisse)
{
    auto* auftrag = ereignisse ? static_cast<Auftrag*>(ereignisse->user_data) : nullptr;
    if (!auftrag || auftrag->abgebrochen)
        return 1;
    if (wav && anzahl > 0 && !(*auftrag->stueck)(wav, anzahl, gRate)) {
        auftrag->abgebrochen = true;
        return 1;
    }
    return 0;
}

// Called with the lock held.
bool starten()
{
    if (!gVersucht) {
        gVersucht = true;
        gEspeak = espeakBibliothek();
        if (!gEspeak)
            return false;
        gEspeak->ng_InitializePath(nullptr);
        // Pieces of 50 ms: the first samples reach the mixer early.
        if (gEspeak->ng_Initialize(nullptr) != ENS_OK
            || gEspeak->ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 50, nullptr) != ENS_OK
            || gEspeak->ng_SetVoiceByName("de") != ENS_OK)
            return false;
        gEspeak->SetSynthCallback(rueckruf);
        gRate = gEspeak->ng_GetSampleRate();
    }
    return gRate > 0;
}

// The phonemes espeak-ng speaks, written by it into a memory stream.
class Spur {
public:
    Spur() : m_strom(open_memstream(&m_puffer, &m_größe))
    {
        if (m_strom)
            gEspeak->SetPhonemeTrace(espeakPHONEMES_SHOW, m_strom);
    }
    ~Spur()
    {
        // The engine must let go of the stream before it is closed, and the buffer is freed last
        // because closing can still write to it.
        gEspeak->SetPhonemeTrace(0, nullptr);
        if (m_strom)
            std::fclose(m_strom);
        std::free(m_puffer);
    }
    Spur(const Spur&) = delete;
    Spur& operator=(const Spur&) = delete;

    QString text()
    {
        if (!m_strom || std::fflush(m_strom) != 0)
            return {};
        return QString::fromUtf8(m_puffer, qsizetype(m_größe)).simplified();
    }

private:
    char* m_puffer = nullptr;
    size_t m_größe = 0;
    // Declared after the buffer fields, so their initialisers run before open_memstream takes
    // their addresses and cannot overwrite what it stores.
    FILE* m_strom;
};

// Called with the lock held.
std::optional<int> synthetisierenGesperrt(const QString& text, Sprachart art, int tempo, const Stueck& stueck)
{
    if (!starten())
        return std::nullopt;

    // Plain text goes in with phoneme input on, for the table's words.
    QString eingabe = art == Sprachart::Text ? Sprechtext(text) : text;
    if (art == Sprachart::Phoneme && !eingabe.contains(QLatin1String("[[")))
        eingabe = QLatin1String("[[") + eingabe + QLatin1String("]]");
    const unsigned flags = espeakCHARS_UTF8 | espeakPHONEMES;
    const QByteArray utf8 = eingabe.toUtf8();
    gEspeak->ng_SetParameter(espeakRATE, std::clamp(tempo, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);

    Auftrag auftrag{&stueck};
    const espeak_ng_STATUS status = gEspeak->ng_Synthesize(utf8.constData(), utf8.size() + 1, 0, POS_CHARACTER,
                                                         0, flags, nullptr, &auftrag);
    // A caller that stopped early gets the rate as after a full run; only an error without such a
    // stop counts as a failure.
    if (status != ENS_OK && !auftrag.abgebrochen)
        return std::nullopt;
    return gRate;
}

} // namespace

QString Eigenlesung(const QString& wort)
{
    std::lock_guard sperre(gMutex);
    if (!starten())
        return {};
    const QByteArray utf8 = wort.toUtf8();
    const void* rest = utf8.constData();
    QString phoneme;
    // Each call translates one clause and moves rest past it; the engine sets it to null at the
    // end of the text.
    while (rest) {
        const char* stück = gEspeak->TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (!stück)
            break;
        phoneme += QString::fromUtf8(stück);
    }
    return phoneme.simplified();
}

std::optional<int> synthetisierenStueckweise(const QString& text, Sprachart art, int tempo,
                                             const Stueck& stueck)
{
    std::lock_guard sperre(gMutex);
    return synthetisierenGesperrt(text, art, tempo, stueck);
}

std::optional<Pcm> synthetisieren(const QString& text, Sprachart art, int tempo, QString* lautschrift)
{
    std::lock_guard sperre(gMutex);
    Pcm pcm;
    const Stueck sammeln = [&](const std::int16_t* s, int n, int) {
        pcm.samples.insert(pcm.samples.end(), s, s + n);
        return true;
    };
    // Declared after the lock, so the trace is taken off while the lock is still held. The engine
    // has to be started first, since Spur calls it through gEspeak.
    std::optional<Spur> spur;
    if (lautschrift && starten())
        spur.emplace();
    const auto rate = synthetisierenGesperrt(text, art, tempo, sammeln);
    if (spur)
        *lautschrift = spur->text();
    if (!rate)
        return std::nullopt;
    pcm.rate = *rate;
    return pcm;
}

} // namespace kh
