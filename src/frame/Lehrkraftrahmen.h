#pragma once
#include <QString>
#include <QStringList>

namespace kh {

// What a settings window (and the accounts panel) needs of the teacher
// window it lives in: the wait window and the settings windows, named by
// their window names
// ("einstAllgemein", ...). The teacher window implements it.
class Lehrkraftrahmen {
public:
    virtual ~Lehrkraftrahmen() = default;

    virtual bool IsFormLoaded(const QString& fenster) const = 0;
    virtual void Laden(const QString& fenster) = 0;
    virtual void Entladen(const QString& fenster) = 0;

    // "Bitte warten...", painted at once, and closed again.
    virtual void WartenZeigen() = 0;
    virtual void WartenSchließen() = 0;

    // The settings windows in the order the accounts panel reloads them.
    virtual QStringList Neuladereihenfolge() const = 0;
};


} // namespace kh
