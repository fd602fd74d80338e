#pragma once
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace kh {

// The program's message boxes: fixed German text and title, one of the
// looks, the buttons a screen asks for. Tests replace the modal box with an
// answering function and read back what was shown.
namespace Meldung {

enum class Symbol { Keins, Information, Kritisch, Frage, Ausruf };
enum class Knöpfe { Ok, JaNein, OkAbbrechen, JaNeinAbbrechen };
enum class Antwort { Ok, Ja, Nein, Abbrechen };

inline const QString Programmtitel = QStringLiteral("Kladdenhafen");

Antwort zeigen(QWidget* eltern, const QString& text, const QString& titel = Programmtitel,
               Symbol symbol = Symbol::Keins, Knöpfe knöpfe = Knöpfe::Ok);

struct Eintrag {
    QString text;
    QString titel;
    Symbol symbol;
    Knöpfe knöpfe;
};

// Test hook: from now on no box is shown; `antworter` decides the answer
// (default: Ok, or Ja for a question). Every box is recorded.
void testmodus(std::function<Antwort(const Eintrag&)> antworter = {});
const std::vector<Eintrag>& gezeigt();
void vergessen();

} // namespace Meldung
} // namespace kh
