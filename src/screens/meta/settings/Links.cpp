#include "screens/meta/settings/Links.h"

#include "core/settings/ShippedSetting.h"
#include "engine/device/Device.h"

namespace Pellbolt::UI {
namespace {

void Open(const std::string& address, const std::string& prefix = {}) {
    if (!address.empty())
        Engine::Device::GetDesktop().OpenUrl(prefix + address);
}

} // namespace

Links& Links::Instance() {
    return Lumafen::ShippedSetting<Links>("Links");
}

void Links::OpenStorePage() const {
    Open(applicationId, "market://details?id=");
}

void Links::OpenSocialPage() const {
    Open(socialPage);
}

void Links::OpenPrivacyPolicy() const {
    Open(privacyPolicy);
}

void Links::Fields(Engine::JsonFields& field) {
    field("applicationId", applicationId)("socialPage", socialPage)("privacyPolicy", privacyPolicy);
}

} // namespace Pellbolt::UI
