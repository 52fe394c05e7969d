#pragma once

#include "core/save/IEncryption.h"

#include <functional>
#include <memory>
#include <vector>

namespace Utilities {

// Posts a form, enciphered if asked, and sorts the reply into success or the stage at which it failed.
class WebRequest {
public:
    struct KeyValue {
        std::string key;
        std::string value;
    };

    enum class BreakPoint { None, NetworkError, FaltalError, DecriptionError, JsonParseError };

    struct RequestResult {
        std::string text;
        std::string errorMessage;
        bool error = false; // also for a well-formed reply in which the server reports one
        BreakPoint breakPoint = BreakPoint::None;
    };

    using Callback = std::function<void(const RequestResult&)>;

    explicit WebRequest(std::shared_ptr<const Lumafen::IEncryption> encryption) : mEncryption(std::move(encryption)) {}

    void Post(const std::string& url, Callback onResponsed, bool encryptOut) const;
    // With `encryptIn` the caller's fields are enciphered in place. `encryptOut` has the server encipher its reply.
    void Post(const std::string& url, std::vector<KeyValue>& fields, Callback onResponsed, bool encryptIn,
              bool encryptOut) const;

private:
    std::shared_ptr<const Lumafen::IEncryption> mEncryption;
};

} // namespace Utilities
