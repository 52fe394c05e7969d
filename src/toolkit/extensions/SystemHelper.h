#pragma once

#include "engine/device/Device.h"
#include "toolkit/text/StringExtension.h"
#include "toolkit/text/StringHelper.h"

namespace Utilities::SystemHelper {

// The name by which the servers know this device.
inline const std::string& DeviceUniqueID() {
    static const std::string id =
        StringExtension::ToLower("ANDROID_" + StringHelper::Without(Engine::Device::UniqueId(), "-"));
    return id;
}

} // namespace Utilities::SystemHelper
