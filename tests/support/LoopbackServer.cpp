/*
 * Opens a listening socket on the loopback and serves its connections one after another on a
 * single thread. The destructor shuts the socket down, which makes accept4 fail and ends the loop;
 * the thread is then joined before the socket's descriptor goes, because mThread is declared after
 * mSocket.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdlib>
#include <system_error>

namespace {

// In seconds, and for a single read, not for a whole request.
constexpr timeval PATIENCE{.tv_sec = 20};

} // namespace

LoopbackServer::LoopbackServer(std::function<void(int)> serve)
    : mSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Neither a developer's proxy nor a client that hangs up may upset a test.
    setenv("no_proxy", "127.0.0.1", 1);
    std::signal(SIGPIPE, SIG_IGN);

    // The port stays 0, so the kernel picks a free one, and getsockname writes it back into this
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = mSocket.Number();
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "listening on the loopback");
    mPort = ntohs(address.sin_port);

    mThread = std::jthread([listener, serve = std::move(serve)] {
        for (int accepted; (accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            const Engine::Descriptor connection(accepted);
            setsockopt(accepted, SOL_SOCKET, SO_RCVTIMEO, &PATIENCE, sizeof PATIENCE);
            serve(accepted);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from its wait for a connection.
    shutdown(mSocket.Number(), SHUT_RDWR);
}
