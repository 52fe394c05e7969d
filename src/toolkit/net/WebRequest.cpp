#include "toolkit/net/WebRequest.h"

#include "engine/device/Device.h"
#include "toolkit/extensions/EventExtension.h"
#include "toolkit/net/AwaitReply.h"
#include "toolkit/text/StringHelper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace Engine;

namespace Utilities {
namespace {

using BreakPoint = WebRequest::BreakPoint;
using RequestResult = WebRequest::RequestResult;
using Node = nlohmann::ordered_json;

std::string Cleaned(const std::string& body) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    std::string text = StringHelper::Without(body, R"(<meta charset="utf-8">)");
    text.erase(text.find_last_not_of(SPACE) + 1);
    return text.erase(0, text.find_first_not_of(SPACE));
}

std::string TextAt(const Node& node, const char* key) {
    const auto found = node.find(key);
    if (found == node.end() || found->is_null())
        return "";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

RequestResult ReadVerdict(const std::string& text) {
    if (text.empty())
        return {};
    try {
        const Node root = Node::parse(text);
        const std::string detail = root.empty() ? "" : TextAt(root.front(), "message");
        return {text, TextAt(root, "message") + detail, TextAt(root, "result") == "error", BreakPoint::None};
    } catch (const Node::exception& failure) {
        return {text, failure.what(), true, BreakPoint::JsonParseError};
    }
}

RequestResult Classify(const Reply& reply, const Lumafen::IEncryption* cipher) {
    const std::string text = Cleaned(reply.body);
    if (!IsOk(reply))
        return {text, fmt::format("ERROR: {}\n{}", reply.status, reply.error), true, BreakPoint::NetworkError};
    if (text.find("Fatal error") != std::string::npos)
        return {text, text, true, BreakPoint::FaltalError};
    const std::optional<std::string> plain = cipher ? cipher->decryptValue(text) : text;
    if (!plain)
        return {text, "The reply cannot be deciphered", true, BreakPoint::DecriptionError};
    return ReadVerdict(*plain);
}

} // namespace

void WebRequest::Post(const std::string& url, Callback onResponsed, bool encryptOut) const {
    std::vector<KeyValue> none;
    Post(url, none, std::move(onResponsed), false, encryptOut);
}

void WebRequest::Post(const std::string& url, std::vector<KeyValue>& fields, Callback onResponsed, bool encryptIn,
                      bool encryptOut) const {
    std::vector<FormField> form;
    for (KeyValue& field : fields) {
        if (encryptIn)
            field = {mEncryption->encryptValue(field.key), mEncryption->encryptValue(field.value)};
        form.push_back({field.key, field.value});
    }
    AwaitReply(Device::GetNetwork().Post(fmt::format("{}/{:d}/{:d}", url, encryptIn, encryptOut), form),
               [cipher = encryptOut ? mEncryption : nullptr, onResponsed = std::move(onResponsed)](const Reply& reply) {
                   Raise(onResponsed, Classify(reply, cipher.get()));
               });
}

} // namespace Utilities
