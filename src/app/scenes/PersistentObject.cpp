/*
 * Builds the persistent object once and hangs the game-wide parts below it. The DontDestroyObject
 * component doubles as the mark that this was done: later calls find its instance and return, so
 * nothing below is added twice.
 */
#include "app/scenes/PersistentObject.h"

#include "core/hub/LmGame.h"
#include "core/hub/ThreadControl.h"
#include "engine/scene/World.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameInitializer.h"
#include "services/Services.h"
#include "toolkit/scenes/DontDestroyObject.h"

using namespace Engine;

namespace Pellbolt {

void EnsurePersistentObject() {
    if (Utilities::DontDestroyObject::instance())
        return;
    Object& object = World::Current().Persistent().AddChild("NeverDestroy");
    object.Add<Utilities::DontDestroyObject>();
    object.AddChild("LmGame").Add<Lumafen::LmGame>();
    ThreadControl::Initialize();
    object.Spawn(GameInitializer::NAME, &GameInitializer::Build);
    object.Spawn(SoundManager::NAME, &SoundManager::Build);
    InstallServices(object);
}

} // namespace Pellbolt
