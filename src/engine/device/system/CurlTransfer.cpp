/*
 * Carries one request through libcurl's multi interface, so that the caller polls instead of
 * waiting. The constructor attaches the handle, each Poll moves the transfer on, and Finish
 * records how it ended. During a poll libcurl calls OnReceive, which fills the reply's body, and
 * OnSend, which drains mUnsent.
 */
#include "engine/device/system/CurlTransfer.h"

namespace Engine {
namespace {

constexpr long GIVE_UP_SECONDS = 120;
constexpr std::size_t MAX_REPLY_BYTES = 16 << 20;

} // namespace

CurlTransfer::CurlTransfer(const std::string& url, const char* protocols, const std::string& authorities) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_TIMEOUT, GIVE_UP_SECONDS);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request waits for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &OnReceive);
    Set(CURLOPT_WRITEDATA, this);
    if (!authorities.empty())
        Set(CURLOPT_CAINFO, authorities.c_str());
    curl_multi_add_handle(mMulti.get(), mEasy.get());
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(mMulti.get(), mEasy.get());
}

void CurlTransfer::AddRecipient(const std::string& address) {
    // The append returns the head of the list, a new one for the first address, so ownership is
    // released and taken back around it.
    mRecipients.reset(curl_slist_append(mRecipients.release(), address.c_str()));
    Set(CURLOPT_MAIL_RCPT, mRecipients.get());
}

void CurlTransfer::Upload(std::string text) {
    mUnsent = std::move(text);
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_READFUNCTION, &OnSend);
    Set(CURLOPT_READDATA, this);
}

const Reply* CurlTransfer::Poll() {
    if (!mFinished) {
        int count = 0;
        // A failure of the multi handle ends the request at once; otherwise a message is there
        // only when the transfer is over, with or without an error.
        if (const CURLMcode failure = curl_multi_perform(mMulti.get(), &count))
            Finish(curl_multi_strerror(failure));
        else if (const CURLMsg* end = curl_multi_info_read(mMulti.get(), &count))
            Finish(end->data.result == CURLE_OK ? "" : curl_easy_strerror(end->data.result));
    }
    return mFinished ? &mReply : nullptr;
}

void CurlTransfer::Finish(std::string error) {
    long status = 0;
    curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
    mReply.status = static_cast<int>(status);
    mReply.error = std::move(error);
    mFinished = true;
}

std::size_t CurlTransfer::OnReceive(char* data, std::size_t size, std::size_t count, void* self) {
    std::string& body = static_cast<CurlTransfer*>(self)->mReply.body;
    body.append(data, size * count);
    // A body of exactly 16777216 bytes passes; one byte more makes libcurl abort with a write
    // error, which Poll then reports.
    return body.size() <= MAX_REPLY_BYTES ? size * count : CURL_WRITEFUNC_ERROR;
}

std::size_t CurlTransfer::OnSend(char* buffer, std::size_t size, std::size_t count, void* self) {
    std::string& unsent = static_cast<CurlTransfer*>(self)->mUnsent;
    const std::size_t sent = unsent.copy(buffer, size * count);
    unsent.erase(0, sent);
    // With nothing left this is 0, which libcurl takes as the end of the upload.
    return sent;
}

} // namespace Engine
