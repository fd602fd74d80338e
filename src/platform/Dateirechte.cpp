#include "platform/Dateirechte.h"

#include <QFile>
#include <QFileDevice>

#include <sys/stat.h>
#include <unistd.h>

namespace kh::Dateirechte {

namespace {

constexpr mode_t Ordnermodus = 0770;

// The mode `ziel` asks for, with the folder's special bits kept; nothing to
// do when it is already there or the entry is not ours.
void angleichen(const struct stat& st, mode_t ziel, auto&& setzen)
{
    const mode_t modus = (st.st_mode & (S_ISGID | S_ISVTX)) | ziel;
    if ((st.st_mode & 07777) != modus && st.st_uid == ::geteuid())
        setzen(modus);
}

} // namespace

void gemeinsamEinrichten() { ::umask(S_IRWXO); }

void freigeben(const QFileDevice& datei)
{
    const int fd = datei.handle();
    struct stat st{};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        angleichen(st, Dateimodus, [fd](mode_t m) { (void)::fchmod(fd, m); });
}

void ordnerFreigeben(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    struct stat st{};
    if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        angleichen(st, Ordnermodus, [&name](mode_t m) { (void)::chmod(name.constData(), m); });
}

} // namespace kh::Dateirechte
