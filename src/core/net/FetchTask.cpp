/*
 * Builds a request from a list of fields, starts it on the network and waits for the reply in a
 * coroutine run by the hub. sendData moves the task to loading, and the coroutine ends in
 * handleResult, which sets the final state and calls the listener. A cipher, if set, is applied to
 * the outgoing values and to the reply body. Address, method and cipher are read when sending, so
 * they belong before sendData.
 */
#include "core/net/FetchTask.h"

#include "core/hub/LmGame.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"

#include <stdexcept>

namespace Lumafen {

using namespace Engine;

namespace {

// Of game time, so a request never times out under a popup.
constexpr float TIMEOUT_SECONDS = 15;

} // namespace

FetchTask::FetchTask(LmGame* hub) : mLmGame(hub) {}

std::unique_ptr<FetchTask> FetchTask::create(LmGame* hub, Listener listener, std::shared_ptr<IEncryption> cipher) {
    auto task = std::make_unique<FetchTask>(hub);
    task->mHandleResultListener = std::move(listener);
    task->mDataEncryption = std::move(cipher);
    return task;
}

std::unique_ptr<FetchTask> FetchTask::create(Listener listener) {
    return create(&LmGame::Instance(), std::move(listener), nullptr);
}

FetchTask& FetchTask::setAddress(std::string url) {
    mAddress = std::move(url);
    return *this;
}

FetchTask& FetchTask::setUsePostMethod(bool usePost) {
    mUsePostMethod = usePost;
    return *this;
}

FetchTask& FetchTask::setEncryptionMethod(std::shared_ptr<IEncryption> cipher) {
    mDataEncryption = std::move(cipher);
    return *this;
}

FetchTask& FetchTask::setSendAnyway(bool sendAnyway) {
    mSendAnyway = sendAnyway;
    return *this;
}

bool FetchTask::sendData(const std::vector<std::string>& fields) {
    if (isLoading() || mAddress.empty())
        return false;
    // Sending comes before the state change because it throws on a field without a value; the task
    // is then not left loading.
    std::unique_ptr<Transfer> transfer = send(fields);
    mState = LOADING;
    if (!mLmGame)
        mLmGame = &LmGame::Instance();
    mLmGame->startCoroutine(IEWaitForReply(std::move(transfer)));
    return true;
}

// Without a cipher, {"id", "7", "lang", "en"} becomes the fields id=7 and lang=en, while {"id",
// "7", "lang"} throws. Names are never encrypted.
std::unique_ptr<Transfer> FetchTask::send(const std::vector<std::string>& fields) const {
    std::vector<FormField> form;
    if (fields.size() == 1)
        form.push_back({"data", formatUploadData(fields[0])});
    else if (fields.size() % 2 != 0)
        throw std::invalid_argument("FetchTask: the field " + fields.back() + " has no value");
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        form.push_back({fields[i], formatUploadData(fields[i + 1])});

    if (mUsePostMethod)
        return Device::GetNetwork().Post(mAddress, form);
    return Device::GetNetwork().Get(form.empty() ? mAddress : mAddress + "?" + EncodeForm(form));
}

Routine FetchTask::IEWaitForReply(std::unique_ptr<Transfer> transfer) {
    // At least a frame passes, so the listener never runs inside sendData.
    const Reply* reply = nullptr;
    // The time is checked after polling, so with frames of half a second the 31st poll is the
    // last.
    for (float waited = 0; !reply && waited <= TIMEOUT_SECONDS; waited += Time::Delta()) {
        co_await NextFrame();
        reply = transfer->Poll();
    }
    std::optional<std::string> text;
    if (reply && reply->IsSuccess())
        text = mDataEncryption ? mDataEncryption->decryptValue(reply->body) : reply->body;
    // The text has been copied out by now, so the transfer can go before the listener runs, which
    // may start the next request.
    transfer.reset();
    handleResult(text);
}

std::string FetchTask::formatUploadData(std::string_view value) const {
    return mDataEncryption ? mDataEncryption->encryptValue(value) : std::string(value);
}

void FetchTask::handleResult(const std::optional<std::string>& text) {
    // Set before the call, so that the listener finds the task no longer loading and may call
    // sendData again.
    mState = text ? SUCCESSED : NETWORK_ERROR;
    // A copy, since the listener may destroy this task.
    if (const Listener listener = mHandleResultListener)
        listener(text);
}

} // namespace Lumafen
