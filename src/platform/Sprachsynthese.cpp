#include "platform/Sprachsynthese.h"

#include "platform/EspeakBibliothek.h"

#include <algorithm>
#include <mutex>

namespace kh {
namespace {

// espeak-ng keeps global state: every call goes through this lock.
std::mutex gMutex;
bool gVersucht = false;
int gRate = 0; // 0 after a failed start
const EspeakBibliothek* gEspeak = nullptr;

using Stueck = std::function<bool(const std::int16_t*, int, int)>;

struct Auftrag {
    const Stueck* stueck;
    bool abgebrochen = false;
};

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

} // namespace

std::optional<int> synthetisierenStueckweise(const QString& text, Sprachart art, int tempo,
                                             const Stueck& stueck)
{
    std::lock_guard sperre(gMutex);
    if (!starten())
        return std::nullopt;

    QString eingabe = text;
    unsigned flags = espeakCHARS_UTF8;
    if (art == Sprachart::Phoneme) {
        flags |= espeakPHONEMES;
        if (!eingabe.contains(QLatin1String("[[")))
            eingabe = QLatin1String("[[") + eingabe + QLatin1String("]]");
    }
    const QByteArray utf8 = eingabe.toUtf8();
    gEspeak->ng_SetParameter(espeakRATE, std::clamp(tempo, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);

    Auftrag auftrag{&stueck};
    const espeak_ng_STATUS status = gEspeak->ng_Synthesize(utf8.constData(), utf8.size() + 1, 0, POS_CHARACTER,
                                                         0, flags, nullptr, &auftrag);
    if (status != ENS_OK && !auftrag.abgebrochen)
        return std::nullopt;
    return gRate;
}

std::optional<Pcm> synthetisieren(const QString& text, Sprachart art, int tempo)
{
    Pcm pcm;
    const auto rate = synthetisierenStueckweise(text, art, tempo, [&](const std::int16_t* s, int n, int) {
        pcm.samples.insert(pcm.samples.end(), s, s + n);
        return true;
    });
    if (!rate)
        return std::nullopt;
    pcm.rate = *rate;
    return pcm;
}

} // namespace kh
