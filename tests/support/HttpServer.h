#pragma once

#include "support/LoopbackServer.h"

#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A real HTTP server on the loopback, which notes what it is asked and gives every request the same answer. Making one
// connects the current world to the real network. Wait for it with WorldTest::AwaitOutside.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string target; // the path and the query
        std::string body;
    };

    HttpServer();

    // "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path = {}) const;
    std::vector<Request> Requests() const;

    // From now on. At first the answer is an empty 200.
    void Answer(const std::string& body, int status = 200);
    void NeverAnswer();

private:
    void Serve(int socket);

    mutable std::mutex mMutex;
    std::optional<std::string> mResponse;
    std::vector<Request> mRequests;
    std::list<Engine::Descriptor> mKeptWaiting;
    LoopbackServer mServer;
};
