#pragma once

#include <string>

namespace Engine {
class JsonFields;
}

namespace Pellbolt::UI {

// The pages outside the game, shipped as the asset "Links". Opening one that is left empty does nothing.
struct Links {
    static Links& Instance();

    void OpenStorePage() const;
    void OpenSocialPage() const;
    void OpenPrivacyPolicy() const;
    void Fields(Engine::JsonFields& field);

    std::string applicationId; // as a store knows the game
    std::string socialPage;
    std::string privacyPolicy;
};

} // namespace Pellbolt::UI
