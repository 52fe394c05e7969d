#pragma once

#include "engine/device/Network.h"

#include <functional>

namespace Utilities {

// Our servers answer every good request with exactly 200.
bool IsOk(const Engine::Reply& reply);

// Keeps a transfer going, and calls back in the late update after it has ended or has taken half a minute.
void AwaitReply(std::shared_ptr<Engine::Transfer> transfer, std::function<void(const Engine::Reply&)> onReply);

} // namespace Utilities
