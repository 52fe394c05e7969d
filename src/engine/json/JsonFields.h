#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Goes over a record's fields, to read or to write them. A record lists them once:
//
//     void Fields(Engine::JsonFields& field) { field("id", id)("name", name); }
//
// A field is a bool, int, int64, float, double, string, enumeration or record, or a vector or shared_ptr of those.
class JsonFields {
public:
    virtual ~JsonFields() = default;

    template <class T>
    JsonFields& operator()(std::string_view name, T& field) {
        if (EnterField(name)) {
            Visit(field);
            Leave();
        }
        return *this;
    }

    // False, with the value left alone, when the text holds something of another kind.
    template <class T>
    bool Visit(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            const bool fits = Value(number);
            if (IsReading())
                value = static_cast<T>(number);
            return fits;
        } else if constexpr (requires { value.Fields(*this); }) {
            if (!BeginRecord())
                return false;
            value.Fields(*this);
            EndRecord();
            return true;
        } else {
            return Value(value);
        }
    }

    template <class T>
    bool Visit(std::vector<T>& list) {
        std::size_t size = list.size();
        if (!BeginList(size))
            return false;
        if (IsReading())
            list = std::vector<T>(size);
        for (std::size_t i = 0; i < size; ++i) {
            EnterItem(i);
            Visit(list[i]);
            Leave();
        }
        EndList();
        return true;
    }

    // A null pointer is written as a default value, and never results from reading.
    template <class T>
    bool Visit(std::shared_ptr<T>& pointer) {
        const auto target = pointer ? pointer : std::make_shared<T>();
        if (IsReading())
            pointer = target;
        return Visit(*target);
    }

    virtual bool IsReading() const = 0;

protected:
    virtual bool Value(bool& value) = 0;
    virtual bool Value(int& value) = 0;
    virtual bool Value(std::int64_t& value) = 0;
    virtual bool Value(float& value) = 0;
    virtual bool Value(double& value) = 0;
    virtual bool Value(std::string& value) = 0;

    virtual bool BeginRecord() = 0;
    virtual bool EnterField(std::string_view name) = 0;
    virtual void EndRecord() {}
    virtual bool BeginList(std::size_t& size) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void EndList() {}
    virtual void Leave() {}
};

} // namespace Engine
