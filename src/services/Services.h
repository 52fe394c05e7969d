#pragma once

namespace Engine {
class Object;
}

namespace Pellbolt {

// Wires the rules' ports to ads, analytics and the online services, and puts their components beneath `persistent`,
// which must outlive scene loads. Call it once, before the game data is made.
void InstallServices(Engine::Object& persistent);

} // namespace Pellbolt
