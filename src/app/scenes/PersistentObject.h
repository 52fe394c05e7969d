#pragma once

namespace Pellbolt {

// Makes the object that outlives every scene, unless it exists. It holds the event hub, the main thread's dispatcher,
// the initializer, the sound and the services.
void EnsurePersistentObject();

} // namespace Pellbolt
