/*
 * Sets up web requests and mails as curl transfers and hands them to the caller. A mail is turned
 * into text before a transfer is made for it, so a bad address comes back as a finished transfer
 * with an error and no server is asked.
 */
#include "engine/device/system/SystemNetwork.h"

#include "engine/device/system/CurlTransfer.h"
#include "engine/device/system/MailText.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {
namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";

} // namespace

bool SystemNetwork::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    // Both flags are masked and compared at once: the interface must be running and must not be
    // the loopback.
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if ((each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    return false;
}

std::unique_ptr<Transfer> SystemNetwork::Get(const std::string& url) {
    return std::make_unique<CurlTransfer>(url, WEB_PROTOCOLS, mAuthorities);
}

std::unique_ptr<Transfer> SystemNetwork::Post(const std::string& url, const std::vector<FormField>& form) {
    auto transfer = std::make_unique<CurlTransfer>(url, WEB_PROTOCOLS, mAuthorities);
    // This option has libcurl copy the form, which is a temporary that ends with the line.
    transfer->Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
    return transfer;
}

std::unique_ptr<Transfer> SystemNetwork::Send(const Mail& mail) {
    std::optional<std::string> text = MailText(mail);
    if (!text)
        return std::make_unique<FinishedTransfer>(Reply{.error = "A mail address is not valid"});
    auto transfer =
        std::make_unique<CurlTransfer>(fmt::format("smtp://{}:{}", mail.host, mail.port), "smtp", mAuthorities);
    // The transfer fails if the connection cannot be encrypted, so the password is not sent in the
    // clear.
    transfer->Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    transfer->Set(CURLOPT_USERNAME, mail.from.c_str());
    transfer->Set(CURLOPT_PASSWORD, mail.password.c_str());
    transfer->Set(CURLOPT_MAIL_FROM, mail.from.c_str());
    transfer->AddRecipient(mail.to);
    // The Cc header only shows the copies; a server delivers to the recipients named here.
    for (const std::string& copy : mail.copies)
        transfer->AddRecipient(copy);
    transfer->Upload(std::move(*text));
    return transfer;
}

} // namespace Engine
