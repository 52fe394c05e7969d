#include "toolkit/net/AwaitReply.h"

#include "engine/scene/Time.h"
#include "toolkit/scheduler/WaitUtil.h"

using namespace Engine;

namespace Utilities {
namespace {

constexpr int HTTP_OK = 200;
constexpr double PATIENCE_SECONDS = 30;

} // namespace

bool IsOk(const Reply& reply) {
    return reply.error.empty() && reply.status == HTTP_OK;
}

void AwaitReply(std::shared_ptr<Transfer> transfer, std::function<void(const Reply&)> onReply) {
    const double deadline = Time::RealNow() + PATIENCE_SECONDS;
    WaitUtil::Start([transfer, deadline] { return transfer->Poll() || Time::RealNow() >= deadline; },
                    [transfer, onReply = std::move(onReply)] {
                        const Reply* reply = transfer->Poll();
                        onReply(reply ? *reply : Reply{.error = "The server did not answer in time"});
                    });
}

} // namespace Utilities
