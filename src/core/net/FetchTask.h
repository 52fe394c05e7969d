#pragma once

#include "core/save/IEncryption.h"
#include "engine/base/Handle.h"

#include <memory>
#include <vector>

namespace Engine {
class Routine;
class Transfer;
} // namespace Engine

namespace Lumafen {

class LmGame;

// Sends one HTTP request at a time to a fixed address, and hands the reply, or nothing after any failure, to a
// listener. A task that is destroyed abandons its request.
class FetchTask : public Engine::Tracked {
public:
    using Listener = std::function<void(const std::optional<std::string>& reply)>;

    static constexpr int LOADING = 1;
    static constexpr int SUCCESSED = 2;
    static constexpr int NETWORK_ERROR = 3;

    explicit FetchTask(LmGame* hub);
    static std::unique_ptr<FetchTask> create(LmGame* hub, Listener listener, std::shared_ptr<IEncryption> cipher);
    static std::unique_ptr<FetchTask> create(Listener listener);

    FetchTask& setAddress(std::string url);
    FetchTask& setUsePostMethod(bool usePost);
    // For the values sent and for the reply.
    FetchTask& setEncryptionMethod(std::shared_ptr<IEncryption> cipher);
    FetchTask& setSendAnyway(bool sendAnyway);

    // 0 before the first request.
    int getState() const { return mState; }
    bool isLoading() const { return mState == LOADING; }

    // One text is sent as the field "data"; more are names and values in turn. False, with nothing sent, while a
    // request is under way or there is no address.
    bool sendData(const std::vector<std::string>& fields = {});
    std::string formatUploadData(std::string_view value) const;
    void handleResult(const std::optional<std::string>& text);

private:
    std::unique_ptr<Engine::Transfer> send(const std::vector<std::string>& fields) const;
    Engine::Routine IEWaitForReply(std::unique_ptr<Engine::Transfer> transfer);

    int mState = 0;
    std::string mAddress;
    Engine::Handle<LmGame> mLmGame;
    std::shared_ptr<IEncryption> mDataEncryption;
    Listener mHandleResultListener;
    bool mUsePostMethod = false;
    bool mSendAnyway = false;
};

} // namespace Lumafen
