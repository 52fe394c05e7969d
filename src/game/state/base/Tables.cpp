/*
 * Reports a bad definition table under its file name, with the ".json" that callers leave out.
 */
#include "game/state/base/Tables.h"

#include "engine/assets/AssetError.h"

namespace Pellbolt {

void ReportBadTable(std::string_view path, bool unreadable) {
    Engine::ReportBadAsset({std::string(path) + ".json", unreadable ? "is missing or unreadable" : "has no records"});
}

} // namespace Pellbolt
