#pragma once

#include <string>

namespace Engine {
class JsonFields;
}

namespace Lumafen {

// The servers the game may talk to, shipped as the asset "Hosts". Nothing is sent to one that is left empty.
struct Hosts {
    static Hosts& Instance();

    // The address that tells the time; empty without a time server.
    std::string TimeUrl() const;

    void Fields(Engine::JsonFields& field);

    std::string timeServer;    // scheme and host, such as "https://example.org"
    std::string accountServer; // likewise
    std::string mailServer;    // the name of an SMTP host
};

} // namespace Lumafen
