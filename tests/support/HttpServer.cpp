/*
 * Reads a request on the thread of LoopbackServer, notes it and sends the prepared response, or
 * holds the connection open if there is none. The test's own thread reads the notes and changes
 * the response meanwhile, so both go through mMutex.
 */
#include "support/HttpServer.h"

#include "engine/device/Device.h"
#include "engine/device/system/SystemNetwork.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <array>
#include <sstream>

namespace {

std::optional<HttpServer::Request> Receive(int socket) {
    constexpr std::string_view HEAD_END = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";
    std::string text;
    std::array<char, 4096> buffer{};
    // Ends when the client closes or a read fails or times out; what has come so far is then
    // dropped.
    for (ssize_t count; (count = recv(socket, buffer.data(), buffer.size(), 0)) > 0;) {
        text.append(buffer.data(), count);
        const std::size_t headEnd = text.find(HEAD_END);
        if (headEnd == std::string::npos)
            continue;
        HttpServer::Request request{.body = text.substr(headEnd + HEAD_END.size())};
        const std::size_t length = text.find(LENGTH);
        // Without the header, length is npos and the request ends with its head; a match inside
        // the body is ignored too. Otherwise reading goes on until the body has the stated size.
        if (length < headEnd && request.body.size() < std::stoul(text.substr(length + LENGTH.size())))
            continue;
        // "GET /a?b=1 HTTP/1.1" gives "GET" and "/a?b=1".
        std::istringstream(text) >> request.method >> request.target;
        return request;
    }
    return std::nullopt;
}

} // namespace

// mServer is declared last, so its thread starts after the other members exist and is joined
// before they go.
HttpServer::HttpServer() : mServer(std::bind_front(&HttpServer::Serve, this)) {
    Answer("");
    Engine::Device::Install(std::make_shared<Engine::SystemNetwork>());
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", mServer.Port(), path);
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
    const std::scoped_lock lock(mMutex);
    return mRequests;
}

void HttpServer::Answer(const std::string& body, int status) {
    const std::scoped_lock lock(mMutex);
    mResponse = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                            body.size(), body);
}

void HttpServer::NeverAnswer() {
    const std::scoped_lock lock(mMutex);
    mResponse.reset();
}

void HttpServer::Serve(int socket) {
    const std::optional<Request> request = Receive(socket);
    if (!request)
        return;
    // Taken only after the request is read, so a slow client does not block the test's thread.
    const std::scoped_lock lock(mMutex);
    mRequests.push_back(*request);
    // With no response, dup keeps the connection open after the caller lets go of its own
    // descriptor, so the client goes on waiting.
    if (mResponse)
        send(socket, mResponse->data(), mResponse->size(), 0);
    else
        mKeptWaiting.emplace_back(dup(socket));
}
