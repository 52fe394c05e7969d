#pragma once

#include "engine/device/Network.h"

namespace Engine {

// The headers and body of a mail as they are sent. Nothing when an address is empty or could smuggle in a header.
std::optional<std::string> MailText(const Mail& mail);

} // namespace Engine
