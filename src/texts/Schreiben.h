#pragma once
#include "platform/Bildschirm.h"
#include "texts/Wortbilder.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace kh {

class Bildfeld;
class RichTextBox;
class Schreibpad;

// "Geschichten schreiben": ten story slots of the child, typed with the
// writing pad, formatted, illustrated with word pictures, printed, read
// aloud and published.
class Schreiben : public Bildschirm {
public:
    explicit Schreiben(QWidget* eltern = nullptr);
    ~Schreiben() override;

    void Form_Activate() override;

    // Slots, publishing, door, typing.
    void imgText_Click(int index);
    void imgPublizieren_MouseDown(int index);
    void imgende_MouseDown();
    void rtfText_KeyPress(int zeichen);
    void cmdGliedern_MouseDown();

    // Palette, pictures, printing.
    void cmdFormat_MouseDown(int index);
    void cmdFarbe_Click(int index);
    void cmdFett_Click();
    void cmdKursiv_Click();
    void cmdUnterstrichen_Click();
    void cmdSchriftgröße_Click(int n); // 1..3: 14, 25, 36 points
    void cmdLinks_Click();
    void cmdZentriert_Click();
    void cmdRechts_Click();
    void Timer2_Timer();
    void cmdBilder_MouseDown();
    void Listbilder_Click();
    void Picture1_MouseDown();
    void Print_MouseDown();

    void GeschichteLaden(int k);
    // False when the story could not be written; a story that could not be
    // read is never written over and counts as kept.
    [[nodiscard]] bool GeschichteSpeichern();
    void TextsymboleLaden();
    void TextsymbolSetzen();
    void KreisSetzen(int k);

    int aktuellerText() const { return m_aktuell; }
    // The colour the palette shows as selected, 1..6, 0 for none.
    int gezeigteFarbe() const { return m_farbeGezeigt; }

    // The six colours of the palette, by button index 1..6.
    static QColor Farbe(int index);

    // How a story is printed; the default prints on the default printer.
    std::function<bool(RichTextBox&)> drucken;

    RichTextBox* rtfText;
    RichTextBox* rtfText2;
    QLabel* lblUnlesbar;
    std::array<Bildfeld*, 11> imgText{};       // 1..10
    std::array<Bildfeld*, 11> imgPublizieren{}; // 1..10
    Bildfeld* imgKreis;
    QLabel* lblKind;
    Bildfeld* imgende;
    Bildfeld* cmdGliedern;
    Schreibpad* pad;

    std::array<Bildfeld*, 2> cmdFormat{};
    QFrame* frmFormat;
    Bildfeld* cmdFett;
    Bildfeld* cmdKursiv;
    Bildfeld* cmdUnterstrichen;
    Bildfeld* cmdLinks;
    Bildfeld* cmdZentriert;
    Bildfeld* cmdRechts;
    std::array<Bildfeld*, 4> cmdSchriftgröße{}; // 1..3
    std::array<Bildfeld*, 7> cmdFarbe{};        // 1..6
    Bildfeld* cmdBilder;
    QFrame* frmBilder;
    QListWidget* Listbilder;
    Bildfeld* Picture1;
    QFrame* shpBild;
    Bildfeld* Print;
    QTimer* Timer2;

    // Texts shown by the screen.
    static const QString TextUnlesbar;
    static const QString TextNichtGespeichert;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void paletteBauen();
    void bilderrahmenBauen();
    void markeZeigen(int k, int wert);
    void farbtastenZurücksetzen();
    void WortlisteFüllen();
    void umschalten(Bildfeld* taste, const QString& art, bool gewählt);
    QString schulschrift() const;

    int m_aktuell = 1;
    int m_farbeGezeigt = 0;
    std::array<int, 11> m_marke{}; // what each mark shows: 0 red, 1 green, -1 none
    std::vector<Wortbild> m_wortbilder;
    QImage m_wortbild;
    QPixmap m_lesebotAuf, m_lesebotZu;
    std::map<Bildfeld*, bool> m_gewählt; // palette keys showing their selected look
};

} // namespace kh
