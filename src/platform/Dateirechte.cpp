#include "platform/Dateirechte.h"

#include <sys/stat.h>

namespace kh::Dateirechte {

void gemeinsamEinrichten() { ::umask(S_IWOTH); }

} // namespace kh::Dateirechte
