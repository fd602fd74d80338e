#pragma once
#include <QHash>
#include <QPixmap>
#include <QString>
#include <functional>
#include <map>

namespace kh {

// The shared picture store. Each group of pictures is drawn at its first use
// and kept for the whole run; screens copy a picture into a picture control of their own and swap
// it for another to animate. Pictures are implicitly shared, so a copy costs
// nothing.
class bilder {
public:
    static const bilder& instanz();

    // Every picture by name and index; a null picture for an unknown one.
    const QPixmap& bild(const QString& name, int index = 0) const;

    const QPixmap& imgTür(int i) const { return bild(QStringLiteral("imgTür"), i); }     // 0 open, 1 closed
    const QPixmap& imgHebel(int i) const { return bild(QStringLiteral("imgHebel"), i); } // 0 up, 1 pulled
    const QPixmap& Roboter(int i) const { return bild(QStringLiteral("Roboter"), i); }   // 0 idle, 1 speaking
    const QPixmap& vMeter(int i) const { return bild(QStringLiteral("vMeter"), i); }     // needle on 0..4
    const QPixmap& Blitz() const { return bild(QStringLiteral("Blitz")); }
    const QPixmap& farbe(int i) const { return bild(QStringLiteral("farbe"), i); }       // 1..6
    const QPixmap& farbegew(int i) const { return bild(QStringLiteral("farbegew"), i); } // 1..6, selected
    const QPixmap& txt1(int i) const { return bild(QStringLiteral("txt1"), i); }         // 1..10 empty slot
    const QPixmap& txt2(int i) const { return bild(QStringLiteral("txt2"), i); }         // 1..10 written slot
    const QPixmap& Image2(int i) const { return bild(QStringLiteral("Image2"), i); }     // 1..49 memory cards

    // The letters of the memory cards 1..24 in card order.
    static const QString Kartenbuchstaben;

private:
    bilder();
    void ablegen(const QString& name, int index, const QPixmap& bild) const;
    // Only the GUI thread draws, so the lazily filled maps need no lock.
    mutable std::map<QString, std::map<int, QPixmap>> m_bilder;
    std::map<QString, std::function<void()>> m_maler;
};

} // namespace kh
