#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the game asks of the system it runs on. On a desktop an app is known by the id of its desktop entry.
namespace Lumafen::LmNative {

// Finds where the desktop keeps its apps, once. The calls that need it make it themselves.
void config();
bool isAppInstalled(std::string_view package);
// The link that opens the app's page in the desktop's software centre.
std::string getMarketLink(std::string_view package);
bool isOnline();
std::int64_t getMillisSinceBoot();
// A desktop has no toasts, so the text goes to the log.
void showToast(std::string_view text);
int getVersionCode();

} // namespace Lumafen::LmNative
