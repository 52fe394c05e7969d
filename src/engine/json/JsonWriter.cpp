/*
 * Spells a visited object as compact JSON. Write hands a fresh Writer to the visitor, whose calls
 * reach the overrides below, and each appends to one growing string. The text follows call order,
 * so a field's name must come right before its value.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine::Json {
namespace {

// Spells a record out, without white space.
class Writer : public JsonFields {
public:
    bool IsReading() const override { return false; }

    std::string text;

private:
    bool Value(bool& value) override { return Append(value ? "true" : "false"); }
    bool Value(int& value) override { return Append(fmt::to_string(value)); }
    bool Value(std::int64_t& value) override { return Append(fmt::to_string(value)); }
    bool Value(float& value) override { return Real(value); }
    bool Value(double& value) override { return Real(value); }
    bool Value(std::string& value) override { return Quoted(value); }

    bool BeginRecord() override { return Append("{"); }
    bool EnterField(std::string_view name) override {
        // Right after an opening brace the field is the first one and takes no comma. String
        // values cannot confuse this, as they end in a quote.
        if (!text.ends_with('{'))
            Append(",");
        Quoted(name);
        return Append(":");
    }
    void EndRecord() override { Append("}"); }
    bool BeginList(std::size_t& /*size*/) override { return Append("["); }
    void EnterItem(std::size_t index) override { Append(index > 0 ? "," : ""); }
    void EndList() override { Append("]"); }

    bool Append(std::string_view piece) {
        text += piece;
        return true;
    }

    bool Quoted(std::string_view value) {
        // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
        return Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    // JSON has no word for a number that is not finite.
    template <class T>
    bool Real(T value) {
        return Append(std::isfinite(value) ? fmt::to_string(value) : "null");
    }
};

} // namespace

std::string Detail::Write(const Visitor& visit) {
    Writer writer;
    visit(writer);
    return std::move(writer.text);
}

} // namespace Engine::Json
