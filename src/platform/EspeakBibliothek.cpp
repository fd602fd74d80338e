/*
 * Resolves the espeak-ng functions by name from the shared library at run time and hands them out
 * as one table of function pointers, so callers go through that table instead of linking against
 * the library.
 */
#include "platform/EspeakBibliothek.h"

#include "platform/Nachladen.h"

namespace kh {

const EspeakBibliothek* espeakBibliothek()
{
    return einmalLaden<EspeakBibliothek>("libespeak-ng.so.1", [](Nachladen& l) {
        // Designated initialisers must follow the order of the struct's fields, so a new function
        // goes into the same place in both.
        return EspeakBibliothek{
            .ng_InitializePath = KH_NACHGELADEN(l, espeak_ng_InitializePath),
            .ng_Initialize = KH_NACHGELADEN(l, espeak_ng_Initialize),
            .ng_InitializeOutput = KH_NACHGELADEN(l, espeak_ng_InitializeOutput),
            .ng_SetVoiceByName = KH_NACHGELADEN(l, espeak_ng_SetVoiceByName),
            .SetSynthCallback = KH_NACHGELADEN(l, espeak_SetSynthCallback),
            .ng_GetSampleRate = KH_NACHGELADEN(l, espeak_ng_GetSampleRate),
            .ng_SetParameter = KH_NACHGELADEN(l, espeak_ng_SetParameter),
            .ng_Synthesize = KH_NACHGELADEN(l, espeak_ng_Synthesize),
            .SetPhonemeTrace = KH_NACHGELADEN(l, espeak_SetPhonemeTrace),
            .TextToPhonemes = KH_NACHGELADEN(l, espeak_TextToPhonemes),
        };
    });
}

} // namespace kh
