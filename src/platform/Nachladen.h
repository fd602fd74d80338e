#pragma once
#include <QByteArray>
#include <QStringList>

#include <optional>

namespace kh {

// A shared library opened by its soname at first use rather than linked:
// the program then does not map it, and all it pulls in, before main().
// The library stays loaded for good, so the pointers taken from it stay
// valid for the whole run.
class Nachladen {
public:
    explicit Nachladen(const char* soname);

    // The function `name` as type `F` (a function pointer), nullptr when it
    // or the library is missing. F comes from the library's own header
    // (decltype(&name)), so only the header is needed, never the link.
    template <typename F> F hole(const char* name)
    {
        return reinterpret_cast<F>(symbol(name));
    }

    // True when the library and every function asked for were found;
    // otherwise writes one warning naming what is missing.
    bool abschließen() const;

private:
    void* symbol(const char* name);

    QByteArray m_soname;
    void* m_griff = nullptr;
    QByteArray m_fehler;
    QStringList m_fehlend;
};

// A table of typed pointers, filled by `füllen(Nachladen&)` on the first call
// only (thread-safe: whichever thread comes first loads, the other waits).
// nullptr, then and ever after, when anything in it is missing.
template <typename Tabelle, typename Füllen> const Tabelle* einmalLaden(const char* soname, Füllen füllen)
{
    static const std::optional<Tabelle> tabelle = [&]() -> std::optional<Tabelle> {
        Nachladen lader(soname);
        Tabelle t = füllen(lader);
        if (!lader.abschließen())
            return std::nullopt;
        return t;
    }();
    return tabelle ? &*tabelle : nullptr;
}

} // namespace kh

// The function `f` out of `lader`, typed by the declaration in f's header.
#define KH_NACHGELADEN(lader, f) (lader).hole<decltype(&f)>(#f)
