#pragma once

#include "engine/device/system/Descriptor.h"

#include <functional>
#include <thread>

// Listens on a free port of 127.0.0.1, and hands each connection in turn to a function, on a thread of its own.
class LoopbackServer {
public:
    // Reads from the socket give up after a while, so the function always returns.
    explicit LoopbackServer(std::function<void(int socket)> serve);
    ~LoopbackServer();

    int Port() const { return mPort; }

private:
    Engine::Descriptor mSocket;
    int mPort = 0;
    std::jthread mThread;
};
