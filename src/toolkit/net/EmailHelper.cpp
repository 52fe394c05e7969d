#include "toolkit/net/EmailHelper.h"

#include "core/native/LmNative.h"
#include "core/settings/Hosts.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "toolkit/net/AwaitReply.h"

#include <fmt/format.h>

using namespace Engine;

namespace Utilities::EmailHelper {
namespace {

std::string VersionLine() {
    return fmt::format("Version: {}_{}", Device::Version(), Lumafen::LmNative::getVersionCode());
}

} // namespace

void SendEmailByDefaultApp(std::string_view subject, std::string_view body, std::string_view emailTo,
                           const std::vector<std::string>& ccTo) {
    std::string link = fmt::format("mailto:{}?subject={}&body={}", emailTo, EscapeURL(subject), EscapeURL(body));
    if (!ccTo.empty())
        link += fmt::format("&cc={}", fmt::join(ccTo, ";"));
    Device::GetDesktop().OpenUrl(link);
}

void SendEmailBySMTP(std::string subject, std::string body, std::string emailTo, std::vector<std::string> ccTo,
                     std::string templateEmail, std::string templatePassword) {
    const Mail mail{.host = Lumafen::Hosts::Instance().mailServer,
                    .from = std::move(templateEmail),
                    .password = std::move(templatePassword),
                    .to = std::move(emailTo),
                    .copies = std::move(ccTo),
                    .subject = std::move(subject),
                    .body = std::move(body)};
    if (mail.host.empty()) {
        Log::Error("The mail was not sent: no mail server is set");
        return;
    }
    AwaitReply(Device::GetNetwork().Send(mail), [](const Reply& reply) {
        if (!reply.IsSuccess())
            Log::Error(fmt::format("The mail was not sent: {} {}", reply.status, reply.error));
    });
}

std::string EscapeURL(std::string_view url) {
    return EscapeUrl(url);
}

std::string CreateEmailReportSubject() {
    const DateTime now = Device::GetClock().Local();
    const auto today = floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(today);
    const std::chrono::hh_mm_ss time(now - today);
    return fmt::format("VARNHOLD_CRASH_{:02}_{:02}_{:04}_{:02}_{:02}_{:02}.{:03}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::string CreateEmailFeedbackSubject() {
    return "VARNHOLD FEEDBACK " + VersionLine();
}

std::string CreateEmailReportContent(std::string_view message, std::string_view userId) {
    return fmt::format("\n\n\n-------- PLEASE DO NOT MODIFY THIS ----------\n"
                       "Model: {}\nOS: {}\n{}\nUserId: {}\n"
                       "---------------------------------------\n{}\n\n",
                       Device::Model(), Device::OperatingSystem(), VersionLine(), userId, message);
}

} // namespace Utilities::EmailHelper
