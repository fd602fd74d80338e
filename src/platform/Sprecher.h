#pragma once
#include "platform/Mischpult.h"
#include "platform/Sprachsynthese.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace kh {

// Speaks texts in a thread of its own into the mixer's speech voice. A new
// text cuts off the one still speaking. Callers never wait on the engine:
// a failing engine just reads as silence.
class Sprecher {
public:
    using Synthese = std::function<std::optional<int>(
        const QString& text, Sprachart art, int tempo,
        const std::function<bool(const std::int16_t*, int anzahl, int rate)>& stueck)>;

    // Longest time one text may take to synthesise before it counts as failed.
    static constexpr std::int64_t HöchsteSynthesezeitMs = 10000;

    explicit Sprecher(Mischpult& mischpult, Synthese synthese = espeak());
    ~Sprecher();
    Sprecher(const Sprecher&) = delete;
    Sprecher& operator=(const Sprecher&) = delete;

    // The program's speaker on the program's mixer.
    static Sprecher& instanz();
    static Synthese espeak();

    void tempo(int wörterProMinute);
    void sprechen(const QString& text, Sprachart art = Sprachart::Text);
    bool sprichtNoch() const;
    // Stops speaking and ends the thread; later texts are ignored.
    void beenden();

private:
    void arbeiten();
    bool hängtGesperrt() const;

    Mischpult& m_mischpult;
    Synthese m_synthese;
    mutable std::mutex m_mutex;
    std::condition_variable m_auftragDa;
    struct Auftrag {
        QString text;
        Sprachart art;
    };
    std::optional<Auftrag> m_auftrag;
    std::uint64_t m_erzeugung = 0;
    int m_tempo = StandardTempo;
    bool m_synthetisiert = false;
    std::int64_t m_synthesebeginnMs = 0;
    bool m_ende = false;
    std::thread m_faden;
};

} // namespace kh
