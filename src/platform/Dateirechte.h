#pragma once

namespace kh {

// The data folder is shared through a group of the program's users
// ("kladdenhafen"): the folder is group-writable with the set-group-id bit,
// so what one member creates there stays writable for the others, while
// users outside the group may read but not change it.
namespace Dateirechte {

// The process's file-creation mask for that form: group-writable, never
// world-writable. Called once at start-up, before any file is created.
void gemeinsamEinrichten();

} // namespace Dateirechte
} // namespace kh
