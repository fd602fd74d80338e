#pragma once
#include "frame/Einstellungsseite.h"
#include "frame/Satzdatei.h"

#include <QString>
#include <array>

class QLabel;

namespace kh {

// The five figures of a child's word chain statistics as the window shows
// them: chains begun, successful, longest; then the average length and the
// average failed attempts per successful chain, with two decimals. An empty
// record shows empty; the averages stay "0" without a successful chain.
// `satz` holds records 1..5 at 0..4.
std::array<QString, 5> WortkettenstatistikTexte(const std::array<Satzzahl, 5>& satz);

// "Wörter verwandeln 2": what the current child has done in the word chain.
// It only shows, and reads the file afresh each time it is opened.
class einstVerwandeln2 : public Einstellungsseite {
public:
    explicit einstVerwandeln2(QWidget* eltern = nullptr);

    void StatistikAnzeigen();

    std::array<QLabel*, 22> LblVerwandeln{}; // values 1..5; questions 0, 13, 14, 15, 21
};

} // namespace kh
