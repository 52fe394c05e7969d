#pragma once

#include "core/save/Base64.h"

namespace Engine {
class JsonFields;
}

namespace Lumafen {

// The keys of the game's ciphers, shipped in Base64 as the asset "KeyTables".
struct KeyTables {
    // Throws when a table is missing: with any other key the player's save would look empty.
    static const KeyTables& Instance();

    void Fields(Engine::JsonFields& field);

    Bytes text;
    Bytes save; // must never change, or every stored save becomes unreadable
    Bytes account;
};

} // namespace Lumafen
