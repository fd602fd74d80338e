#pragma once
#include "platform/Bildschirm.h"

#include <QPixmap>
#include <QString>
#include <array>

class QLabel;
class QListWidget;

namespace kh {

class Bildfeld;
class RichTextBox;

// Which story slots of a child the gallery shows: written (its plain text
// is not empty) and published (its record is anything but 0).
bool GeschichteGezeigt(const QString& klartext, double veröffentlicht);

// "Geschichten lesen": the published stories of the reader's classmates,
// opened read-only and read aloud. While a classmate is chosen, `Kind`
// holds the classmate's name; the reader's own goes back into `Kind` on
// every way out.
class Lesen : public Bildschirm {
public:
    explicit Lesen(QWidget* eltern = nullptr);
    ~Lesen() override;

    void Form_Activate() override;
    void FileKind_Click();
    void imgText_Click(int index);
    void imgende_MouseDown();
    void cmdGliedern_MouseDown();

    QListWidget* FileKind;
    RichTextBox* rtfText;
    std::array<Bildfeld*, 11> imgText{}; // 1..10
    Bildfeld* imgKreis;
    QLabel* lblKind;
    Bildfeld* cmdGliedern;
    Bildfeld* imgende;

    // The reader's own name while the screen is open.
    QString EigenesKind;

protected:

private:
    QString geschichtenpfad(int k) const;
    // The names' font size: the longest name stays whole.
    void NamenEinpassen();

    QPixmap m_lesebotAuf, m_lesebotZu;
};

} // namespace kh
