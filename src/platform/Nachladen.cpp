/*
 * Opens a shared library, looks up functions in it by name and gathers the names not found, so
 * that one closing check decides whether the whole set can be used.
 */
#include "platform/Nachladen.h"

#include <QDebug>

#include <dlfcn.h>

namespace kh {

Nachladen::Nachladen(const char* soname) : m_soname(soname)
{
    // Lazy binding: only the functions the program calls are resolved.
    m_griff = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    // The text is copied at once, because the next call into the loader may overwrite it.
    if (!m_griff)
        m_fehler = dlerror();
}

void* Nachladen::symbol(const char* name)
{
    void* adresse = m_griff ? dlsym(m_griff, name) : nullptr;
    if (m_griff && !adresse)
        m_fehlend << QString::fromLatin1(name);
    return adresse;
}

bool Nachladen::abschließen() const
{
    if (m_griff && m_fehlend.isEmpty())
        return true;
    const QString grund = m_griff ? QStringLiteral("es fehlt: ") + m_fehlend.join(QStringLiteral(", "))
                                  : QString::fromLocal8Bit(m_fehler);
    qWarning().noquote() << QStringLiteral("Kladdenhafen: %1 ist nicht nutzbar (%2); es geht ohne sie weiter.")
                                .arg(QString::fromLatin1(m_soname), grund);
    return false;
}

} // namespace kh
