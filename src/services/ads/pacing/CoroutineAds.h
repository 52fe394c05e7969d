#pragma once

#include "toolkit/scheduler/CoroutineUtil.h"

// Waits that go on while the time scale is 0.
namespace Pellbolt {

namespace CoroutineAds {
using Utilities::CoroutineUtil::WaitForRealSeconds;
}

namespace CoroutineOpenChest {
using Utilities::CoroutineUtil::WaitForRealSeconds;
}

} // namespace Pellbolt
