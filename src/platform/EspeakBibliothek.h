#pragma once
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace kh {

// The espeak-ng functions the program uses, from libespeak-ng loaded at
// first use.
struct EspeakBibliothek {
    decltype(&espeak_ng_InitializePath) ng_InitializePath;
    decltype(&espeak_ng_Initialize) ng_Initialize;
    decltype(&espeak_ng_InitializeOutput) ng_InitializeOutput;
    decltype(&espeak_ng_SetVoiceByName) ng_SetVoiceByName;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_ng_GetSampleRate) ng_GetSampleRate;
    decltype(&espeak_ng_SetParameter) ng_SetParameter;
    decltype(&espeak_ng_Synthesize) ng_Synthesize;
    decltype(&espeak_SetPhonemeTrace) SetPhonemeTrace;
    decltype(&espeak_TextToPhonemes) TextToPhonemes;
};

// nullptr when libespeak-ng or one of these functions is missing: speech
// then reads as silence.
const EspeakBibliothek* espeakBibliothek();

} // namespace kh
