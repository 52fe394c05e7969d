/*
 * Holds the world's current clock, settings, network, desktop and data folder in one shared
 * Services value. The first call to any function here creates it with simulated, in-memory and
 * offline defaults; Install then swaps single members. ReleaseShared destroys it, and a later call
 * would start again from the defaults.
 */
#include "engine/device/Device.h"

#include "engine/base/Shared.h"
#include "engine/device/MemoryDesktop.h"
#include "engine/device/MemorySettings.h"
#include "engine/device/SimulatedClock.h"

namespace Engine::Device {
namespace {

// A network on which everything fails at once.
class OfflineNetwork : public Network {
public:
    bool IsOnline() const override { return false; }
    std::unique_ptr<Transfer> Get(const std::string&) override { return Failure(); }
    std::unique_ptr<Transfer> Post(const std::string&, const std::vector<FormField>&) override { return Failure(); }
    std::unique_ptr<Transfer> Send(const Mail&) override { return Failure(); }

private:
    // The transfer has already ended when it is returned, so the first Poll gives the error. Its
    // status stays 0, and IsSuccess is false.
    static std::unique_ptr<Transfer> Failure() {
        return std::make_unique<FinishedTransfer>(Reply{.error = "The device is offline"});
    }
};

struct Services {
    std::shared_ptr<Clock> clock = std::make_shared<SimulatedClock>();
    std::shared_ptr<StoredSettings> settings = std::make_shared<MemorySettings>();
    std::shared_ptr<Network> network = std::make_shared<OfflineNetwork>();
    std::shared_ptr<Desktop> desktop = std::make_shared<MemoryDesktop>();
    std::filesystem::path dataFolder;
};

} // namespace

// The reference does not keep the clock alive: Install drops this owner, so fetch the service anew
// rather than hold on to it across an Install. The same goes for the other getters.
Clock& GetClock() {
    return *Shared<Services>().clock;
}

StoredSettings& GetSettings() {
    return *Shared<Services>().settings;
}

Network& GetNetwork() {
    return *Shared<Services>().network;
}

Desktop& GetDesktop() {
    return *Shared<Services>().desktop;
}

void Install(std::shared_ptr<Clock> clock) {
    Shared<Services>().clock = std::move(clock);
}

void Install(std::shared_ptr<StoredSettings> settings) {
    Shared<Services>().settings = std::move(settings);
}

void Install(std::shared_ptr<Network> network) {
    Shared<Services>().network = std::move(network);
}

void Install(std::shared_ptr<Desktop> desktop) {
    Shared<Services>().desktop = std::move(desktop);
}

const std::filesystem::path& DataFolder() {
    return Shared<Services>().dataFolder;
}

void SetDataFolder(std::filesystem::path folder) {
    Shared<Services>().dataFolder = std::move(folder);
}

} // namespace Engine::Device
