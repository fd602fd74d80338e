#include "platform/Sprecher.h"

#include "platform/Uhr.h"

namespace kh {

Sprecher::Sprecher(Mischpult& mischpult, Synthese synthese)
    : m_mischpult(mischpult), m_synthese(std::move(synthese)), m_faden([this] { arbeiten(); })
{
}

Sprecher::~Sprecher() { beenden(); }

Sprecher& Sprecher::instanz()
{
    // The mixer is made first, so it outlives the speaker at program end.
    static Sprecher s(Mischpult::instanz());
    return s;
}

Sprecher::Synthese Sprecher::espeak()
{
    return [](const QString& text, Sprachart art, int tempo, const auto& stueck) {
        return synthetisierenStueckweise(text, art, tempo, stueck);
    };
}

void Sprecher::tempo(int wörterProMinute)
{
    std::lock_guard sperre(m_mutex);
    m_tempo = wörterProMinute;
}

void Sprecher::sprechen(const QString& text, Sprachart art)
{
    {
        std::lock_guard sperre(m_mutex);
        if (m_ende)
            return;
        m_auftrag = Auftrag{text, art};
        ++m_erzeugung;
        m_mischpult.beenden(Mischpult::Stimme::Sprache);
    }
    m_auftragDa.notify_one();
}

bool Sprecher::sprichtNoch() const
{
    {
        std::lock_guard sperre(m_mutex);
        if (hängtGesperrt())
            return false;
        if (m_auftrag || m_synthetisiert)
            return true;
    }
    return m_mischpult.spielt(Mischpult::Stimme::Sprache);
}

bool Sprecher::hängtGesperrt() const
{
    // A hung engine must not keep the reading robot waiting for ever.
    return m_synthetisiert && Uhr::jetztMs() - m_synthesebeginnMs >= HöchsteSynthesezeitMs;
}

void Sprecher::beenden()
{
    bool hängt = false;
    {
        std::lock_guard sperre(m_mutex);
        m_ende = true;
        m_auftrag.reset();
        ++m_erzeugung;
        hängt = hängtGesperrt();
    }
    m_auftragDa.notify_one();
    if (m_faden.joinable()) {
        if (hängt)
            m_faden.detach(); // the program ends; it must not wait on the engine
        else
            m_faden.join();
    }
    m_mischpult.beenden(Mischpult::Stimme::Sprache);
}

void Sprecher::arbeiten()
{
    std::unique_lock sperre(m_mutex);
    for (;;) {
        m_auftragDa.wait(sperre, [this] { return m_ende || m_auftrag; });
        if (m_ende)
            return;
        const Auftrag auftrag = *m_auftrag;
        m_auftrag.reset();
        const std::uint64_t meine = m_erzeugung;
        const int tempo = m_tempo;
        m_synthetisiert = true;
        m_synthesebeginnMs = Uhr::jetztMs();
        sperre.unlock();

        // Checked under the lock, so no piece of a cut-off text slips in
        // after sprechen() has emptied the voice.
        m_synthese(auftrag.text, auftrag.art, tempo, [&](const std::int16_t* s, int n, int rate) {
            std::lock_guard stück(m_mutex);
            if (m_erzeugung != meine)
                return false;
            m_mischpult.anhängen(Mischpult::Stimme::Sprache, {AUDIO_S16SYS, 1, rate}, s, n * 2);
            return true;
        });

        sperre.lock();
        if (m_erzeugung == meine)
            m_mischpult.abschließen(Mischpult::Stimme::Sprache);
        m_synthetisiert = false;
    }
}

} // namespace kh
