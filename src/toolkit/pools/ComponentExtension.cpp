#include "toolkit/pools/ComponentExtension.h"

#include "engine/base/Log.h"

using namespace Engine;

namespace Utilities::ComponentExtension {

void SetActive(Component* target, bool value) {
    if (target)
        target->SetActive(value);
    else
        Log::Error("SetActive: the component is missing or destroyed");
}

bool IsActive(const Component* target) {
    if (!target)
        Log::Error("IsActive: the component is missing or destroyed");
    return target && target->IsActive();
}

void Detail::MoveToOrigin(Object& member, Object& parent) {
    member.SetParent(parent);
    member.SetLocalPosition({});
}

} // namespace Utilities::ComponentExtension
