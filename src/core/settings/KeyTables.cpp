/*
 * Reads the ciphers' keys from their asset and hands them out only if all three tables hold bytes.
 */
#include "core/settings/KeyTables.h"

#include "core/settings/ShippedSetting.h"
#include "engine/assets/AssetError.h"

namespace Lumafen {

const KeyTables& KeyTables::Instance() {
    const KeyTables& tables = ShippedSetting<KeyTables>("KeyTables", Need::Required);
    if (tables.text.empty() || tables.save.empty() || tables.account.empty())
        throw Engine::AssetError("KeyTables.json", "is missing or damaged");
    return tables;
}

void KeyTables::Fields(Engine::JsonFields& field) {
    const auto table = [&field](std::string_view name, Bytes& bytes) {
        // Serves both directions: a write takes the encoded bytes, and a read replaces them. Text
        // that is not Base64 leaves an empty table, which Instance then refuses.
        std::string encoded = Base64::Encode(bytes);
        field(name, encoded);
        if (field.IsReading())
            bytes = Base64::Decode(encoded).value_or(Bytes{});
    };
    table("text", text);
    table("save", save);
    table("account", account);
}

} // namespace Lumafen
