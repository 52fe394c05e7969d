/*
 * Reads JSON text into a record by walking the parsed document in step with the record's fields.
 * mPath is a stack with the value being read on top: EnterField and EnterItem push a child, and
 * Leave pops it. The stack points into the parsed root, which must outlive the reader.
 */
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Json {
namespace {

// Fills a record from a parsed document.
class Reader : public JsonFields {
public:
    explicit Reader(const nlohmann::json& root) : mPath{&root} {}

    bool IsReading() const override { return true; }

private:
    bool Value(bool& value) override { return Take(value, Here().is_boolean()); }
    bool Value(int& value) override { return Integer(value); }
    bool Value(std::int64_t& value) override { return Integer(value); }
    // A number such as 1e39, beyond a float's range, is refused.
    bool Value(float& value) override { return Take(value, IsNumberWithin(std::numeric_limits<float>::max())); }
    bool Value(double& value) override { return Take(value, Here().is_number()); }
    bool Value(std::string& value) override { return Take(value, Here().is_string()); }

    bool BeginRecord() override { return Here().is_object(); }
    bool EnterField(std::string_view name) override {
        const auto found = Here().find(name);
        // Nothing is pushed for a missing key, which matches the caller: it calls Leave only after
        // a true.
        if (found == Here().end())
            return false;
        mPath.push_back(&*found);
        return true;
    }
    bool BeginList(std::size_t& size) override {
        size = Here().size();
        return Here().is_array();
    }
    void EnterItem(std::size_t index) override { mPath.push_back(&Here()[index]); }
    void Leave() override { mPath.pop_back(); }

    const nlohmann::json& Here() const { return *mPath.back(); }
    bool IsNumberWithin(double limit) const { return Here().is_number() && std::abs(Here().get<double>()) <= limit; }

    template <class T>
    bool Take(T& value, bool fits) const {
        if (fits)
            value = Here().get<T>();
        return fits;
    }

    // Decimals are cut off; a number beyond the type's range does not fit.
    template <class T>
    bool Integer(T& value) const {
        // Asked first because is_number_integer also holds for unsigned numbers, and one above the
        // int64 maximum would not survive being fetched as int64.
        if (Here().is_number_unsigned())
            return Take(value, std::in_range<T>(Here().get<std::uint64_t>()));
        if (Here().is_number_integer())
            return Take(value, std::in_range<T>(Here().get<std::int64_t>()));
        // The limit is the largest double below the first power of two out of range. For a 32-bit
        // int that power is 2147483648, so 2147483647.5 is cut to 2147483647 while 2147483648.0 is
        // refused.
        return Take(value, IsNumberWithin(std::nextafter(std::ldexp(1.0, std::numeric_limits<T>::digits), 0.0)));
    }

    std::vector<const nlohmann::json*> mPath;
};

} // namespace

bool Detail::Read(std::string_view text, const Visitor& visit) {
    // The false turns parse exceptions off; malformed text gives a discarded value instead, and
    // the visitor is then not called.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    Reader reader(root);
    return !root.is_discarded() && visit(reader);
}

} // namespace Engine::Json
