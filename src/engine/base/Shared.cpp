/*
 * Keeps the release functions of shared values on a stack.
 */
#include "engine/base/Shared.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> releases;

} // namespace

void Detail::AtWorldEnd(void (*release)()) {
    releases.push_back(release);
}

void ReleaseShared() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Removed before it is called, so a release may itself register another, which this loop
        // then runs.
        releases.pop_back();
        release();
    }
}

} // namespace Engine
