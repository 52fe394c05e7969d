#pragma once

#include "engine/device/Network.h"

namespace Engine {

// Real HTTP and SMTP. Certificates are checked, and redirects are not followed.
class SystemNetwork : public Network {
public:
    // Servers are trusted by the system's authorities, or else by those in the given PEM file.
    explicit SystemNetwork(std::string authorities = {}) : mAuthorities(std::move(authorities)) {}

    // Whether any interface but the loopback is up; nothing is sent to find out.
    bool IsOnline() const override;
    std::unique_ptr<Transfer> Get(const std::string& url) override;
    std::unique_ptr<Transfer> Post(const std::string& url, const std::vector<FormField>& form) override;
    std::unique_ptr<Transfer> Send(const Mail& mail) override;

private:
    std::string mAuthorities;
};

} // namespace Engine
