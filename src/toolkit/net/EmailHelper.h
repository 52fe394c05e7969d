#pragma once

#include <string>
#include <string_view>
#include <vector>

// Support and crash-report mails.
namespace Utilities::EmailHelper {

// Hands the mail to the user's mail program, if there is one.
void SendEmailByDefaultApp(std::string_view subject, std::string_view body, std::string_view emailTo,
                           const std::vector<std::string>& ccTo = {});
// Sends it through the mail server of the hosts setting; a failure goes to the error log.
void SendEmailBySMTP(std::string subject, std::string body, std::string emailTo, std::vector<std::string> ccTo,
                     std::string templateEmail, std::string templatePassword);

std::string EscapeURL(std::string_view url);
std::string CreateEmailReportSubject();
std::string CreateEmailFeedbackSubject();
// What support needs to know of the device, and then the message.
std::string CreateEmailReportContent(std::string_view message, std::string_view userId);

} // namespace Utilities::EmailHelper
