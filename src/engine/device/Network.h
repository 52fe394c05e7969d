#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FormField {
    std::string name;
    std::string value;
};

// Percent-encodes all but letters, digits and "-._~"; a space is "%20".
std::string EscapeUrl(std::string_view text);
// "name=value&name=value", escaped, as in a query or the body of a form.
std::string EncodeForm(const std::vector<FormField>& fields);

// A plain-text mail, and the SMTP account that sends it.
struct Mail {
    std::string host;
    int port = 587;
    std::string from; // also the name to sign in with
    std::string password;
    std::string to;
    std::vector<std::string> copies;
    std::string subject;
    std::string body;
};

// How a transfer ended.
struct Reply {
    int status = 0; // the server's code
    std::string body;
    std::string error; // why the transfer broke down; an HTTP error status alone leaves this empty

    bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

// A request under way. It advances when polled, never blocks, and is abandoned when destroyed.
class Transfer {
public:
    virtual ~Transfer() = default;

    // Null until the transfer has ended; the same reply from then on.
    virtual const Reply* Poll() = 0;
};

// A transfer whose outcome is known from the start.
class FinishedTransfer : public Transfer {
public:
    explicit FinishedTransfer(Reply reply) : mReply(std::move(reply)) {}

    const Reply* Poll() override { return &mReply; }

private:
    Reply mReply;
};

// The way to other computers.
class Network {
public:
    virtual ~Network() = default;

    virtual bool IsOnline() const = 0;
    virtual std::unique_ptr<Transfer> Get(const std::string& url) = 0;
    virtual std::unique_ptr<Transfer> Post(const std::string& url, const std::vector<FormField>& form) = 0;
    // Only ever over TLS.
    virtual std::unique_ptr<Transfer> Send(const Mail& mail) = 0;
};

} // namespace Engine
