/*
 * Fills a table of SDL function pointers from the shared library, so that callers reach SDL
 * through the returned struct and have to check the pointer for null first.
 */
#include "platform/SdlBibliothek.h"

#include "platform/Nachladen.h"

namespace kh {

const SdlBibliothek* sdlBibliothek()
{
    return einmalLaden<SdlBibliothek>("libSDL2-2.0.so.0", [](Nachladen& l) {
        // Designated initialisers must follow the order in which the struct declares its fields,
        // and a field left out here would compile as a null pointer. A new SDL function therefore
        // needs an entry in both places, at the same position.
        return SdlBibliothek{
            .SetHint = KH_NACHGELADEN(l, SDL_SetHint),
            .InitSubSystem = KH_NACHGELADEN(l, SDL_InitSubSystem),
            .QuitSubSystem = KH_NACHGELADEN(l, SDL_QuitSubSystem),
            .OpenAudioDevice = KH_NACHGELADEN(l, SDL_OpenAudioDevice),
            .PauseAudioDevice = KH_NACHGELADEN(l, SDL_PauseAudioDevice),
            .CloseAudioDevice = KH_NACHGELADEN(l, SDL_CloseAudioDevice),
            .NewAudioStream = KH_NACHGELADEN(l, SDL_NewAudioStream),
            .AudioStreamPut = KH_NACHGELADEN(l, SDL_AudioStreamPut),
            .AudioStreamGet = KH_NACHGELADEN(l, SDL_AudioStreamGet),
            .AudioStreamAvailable = KH_NACHGELADEN(l, SDL_AudioStreamAvailable),
            .AudioStreamFlush = KH_NACHGELADEN(l, SDL_AudioStreamFlush),
            .AudioStreamClear = KH_NACHGELADEN(l, SDL_AudioStreamClear),
            .FreeAudioStream = KH_NACHGELADEN(l, SDL_FreeAudioStream),
            .RWFromConstMem = KH_NACHGELADEN(l, SDL_RWFromConstMem),
            .LoadWAV_RW = KH_NACHGELADEN(l, SDL_LoadWAV_RW),
            .FreeWAV = KH_NACHGELADEN(l, SDL_FreeWAV),
        };
    });
}

} // namespace kh
