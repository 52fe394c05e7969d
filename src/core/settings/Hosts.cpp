/*
 * Reads the server names from their asset on first use. TimeUrl appends its path as it stands, so
 * timeServer must not end in a slash.
 */
#include "core/settings/Hosts.h"

#include "core/settings/ShippedSetting.h"

namespace Lumafen {

Hosts& Hosts::Instance() {
    return ShippedSetting<Hosts>("Hosts");
}

std::string Hosts::TimeUrl() const {
    return timeServer.empty() ? "" : timeServer + "/api/quarnel/time.php";
}

void Hosts::Fields(Engine::JsonFields& field) {
    field("timeServer", timeServer)("accountServer", accountServer)("mailServer", mailServer);
}

} // namespace Lumafen
