#include "platform/EinzelInstanz.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kh {

EinzelInstanz::EinzelInstanz(QString sperrdatei) : m_datei(std::move(sperrdatei)) {}

EinzelInstanz::~EinzelInstanz()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool EinzelInstanz::sperren()
{
    if (m_fd >= 0)
        return true;
    const QByteArray pfad = m_datei.toLocal8Bit();
    // Every user opens the same file, so it is made readable by all; a shared
    // read-only open suffices for flock.
    const mode_t alt = ::umask(0);
    int fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ::umask(alt);
    if (fd < 0)
        fd = ::open(pfad.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true; // Without a lock file we cannot tell; never refuse the start for that.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

QString EinzelInstanz::standardSperrdatei()
{
    return QStringLiteral("/tmp/.kladdenhafen-2.lock");
}

} // namespace kh
