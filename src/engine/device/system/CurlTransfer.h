/*
 * Wraps one libcurl request: the caller sets its options, recipients and upload text, then polls
 * until a reply comes instead of null.
 */
#pragma once

#include "engine/device/Network.h"

#include <curl/curl.h>

namespace Engine {

// One request, carried by libcurl. Options are set before the first poll, which starts it.
class CurlTransfer : public Transfer {
public:
    CurlTransfer(const std::string& url, const char* protocols, const std::string& authorities);
    ~CurlTransfer() override;
    // libcurl holds this object's address for its callbacks, so the object must not be copied.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    template <class T>
    void Set(CURLoption option, T value) {
        // The call is variadic, so the value must already have the option's type: 1L, not 1.
        curl_easy_setopt(mEasy.get(), option, value);
    }
    void AddRecipient(const std::string& address);
    void Upload(std::string text);

    const Reply* Poll() override;

private:
    static std::size_t OnReceive(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnSend(char* buffer, std::size_t size, std::size_t count, void* self);
    void Finish(std::string error);

    // libcurl does not copy the list, so it is declared before mEasy to be freed after it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mRecipients{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mEasy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
    std::string mUnsent;
    Reply mReply;
    bool mFinished = false;
};

} // namespace Engine
