/*
 * Describes the developer's switches as one profile inside a shared object, together with the
 * signal that reports a change of the FPS display. The Fields methods nest as the data does: the
 * setting names its profile, and the profile names its values and its list of directives.
 */
#pragma once

#include "engine/base/Signal.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace Engine {
class JsonFields;
}

namespace Lumafen {

// The developer's switches, shipped as the asset "DevSetting".
class DevSetting {
public:
    struct Directive {
        std::string name;
        // On by default, unlike the switches of the profile.
        bool enabled = true;

        void Fields(Engine::JsonFields& field);
    };

    struct InGameAction {
        std::string button;
        Engine::Action doSomething;
        Engine::Color color;
    };

    // These defaults apply when the asset cannot be read: every switch is off, and every text and
    // the list are empty.
    struct Profile {
        std::string name;
        std::string serverUrl;
        std::string crashEmail;
        bool enableLog = false;
        bool enableDraw = false;
        bool showFPS = false;
        bool enableCheat = false;
        bool enableCheatTime = false;
        std::vector<Directive> defines;
        std::string testUserId;
        std::string testUserName;
        std::string testEmail;

        void Fields(Engine::JsonFields& field);
    };

    static DevSetting& instance();
    static Engine::Signal<bool>& onShowFPS();

    // Sets the profile's flag and tells the listeners.
    void setShowFPS(bool show);

    void Fields(Engine::JsonFields& field);

    Profile profile;
};

} // namespace Lumafen
