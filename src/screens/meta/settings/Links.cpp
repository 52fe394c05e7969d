/*
 * Opens the outside pages whose addresses come from the shipped "Links" setting, each through one
 * helper that ignores an empty address.
 */
#include "screens/meta/settings/Links.h"

#include "core/native/LmNative.h"
#include "core/settings/ShippedSetting.h"
#include "engine/device/Device.h"

namespace Pellbolt::UI {
namespace {

void Open(const std::string& address) {
    if (!address.empty())
        Engine::Device::GetDesktop().OpenUrl(address);
}

} // namespace

Links& Links::Instance() {
    return Lumafen::ShippedSetting<Links>("Links");
}

void Links::OpenStorePage() const {
    // Tested before the link is built, because a link made from an empty id need not be empty
    // itself and could get past the check in Open.
    if (!applicationId.empty())
        Open(Lumafen::LmNative::getMarketLink(applicationId));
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
