/*
 * Leads every kind of request to Refuse, which records a test failure and hands back a transfer
 * that has already ended.
 */
#pragma once

#include "engine/device/Device.h"

#include <gtest/gtest.h>

// Claims to be online, and fails the test that opens a connection.
struct ForbiddenNetwork : Engine::Network {
    using Transfer = std::unique_ptr<Engine::Transfer>;

    // Code that checks first must still go on to its request, or it would not be caught.
    bool IsOnline() const override { return true; }
    Transfer Get(const std::string& url) override { return Refuse(url); }
    Transfer Post(const std::string& url, const std::vector<Engine::FormField>&) override { return Refuse(url); }
    Transfer Send(const Engine::Mail& mail) override { return Refuse(mail.host); }

private:
    static Transfer Refuse(const std::string& address) {
        ADD_FAILURE() << "A connection to " << address;
        // The recorded failure does not stop the test, so the caller still needs a transfer to
        // read.
        return std::make_unique<Engine::FinishedTransfer>(Engine::Reply{.error = "refused"});
    }
};
