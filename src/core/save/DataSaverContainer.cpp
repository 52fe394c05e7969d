/*
 * Keeps handles to the savers added to one shared list and logs the root key and full content of
 * each that still resolves.
 */
#include "core/save/DataSaverContainer.h"

#include "core/debug/Debug.h"
#include "core/save/OneKeyDataSaver.h"
#include "engine/base/Shared.h"

#include <fmt/format.h>

namespace Lumafen::DataSaverContainer {
namespace {

auto& saversContainer() {
    return Engine::Shared<std::vector<Engine::Handle<OneKeyDataSaver>>>();
}

} // namespace

// Duplicates are not filtered, so a saver added twice is logged twice.
void AddSaver(OneKeyDataSaver& saver) {
    saversContainer().emplace_back(&saver);
}

void LogFullData() {
    for (const OneKeyDataSaver* saver : saversContainer())
        if (saver)
            Debug::Log(fmt::format("Key: {} \nValue: {}", saver->getRootKey(), saver->getFullDataContent()));
}

} // namespace Lumafen::DataSaverContainer
