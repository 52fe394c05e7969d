#pragma once

#include "engine/device/Network.h"
#include "toolkit/scheduler/WaitUtil.h"

namespace Utilities {

// Our servers answer every good request with exactly 200.
inline bool IsOk(const Engine::Reply& reply) {
    constexpr int HTTP_OK = 200;
    return reply.error.empty() && reply.status == HTTP_OK;
}

// Keeps a transfer going, and calls back in the late update after it has ended.
inline void AwaitReply(std::shared_ptr<Engine::Transfer> transfer, std::function<void(const Engine::Reply&)> onReply) {
    WaitUtil::Start([transfer] { return transfer->Poll() != nullptr; },
                    [transfer, onReply = std::move(onReply)] { onReply(*transfer->Poll()); });
}

} // namespace Utilities
