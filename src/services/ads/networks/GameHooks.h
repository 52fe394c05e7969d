#pragma once

#include <string_view>

// What the networks' handlers do to the game around their ads.
namespace Pellbolt::GameHooks {

// For an ad that brings its own sound. Main thread only.
void SilenceGame();
void RestoreSound();

void TrackFailure(std::string_view sdkName, std::string_view error);

} // namespace Pellbolt::GameHooks
