// Moves saved state to or from a file. A saved struct lists its fields once, for both directions:
//     void fields(Archive& archive) { archive("coin", coin); archive("heroes", heroes); }
// A field that the file lacks keeps its default, so older saves stay readable; one that every save holds is required,
// and a file without it is damaged.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/Common/X_GUID.h"

namespace practice {

class Archive {
public:
    virtual ~Archive() = default;

    template <class T>
    void operator()(const std::string& name, T& value) {
        if (!enterField(name)) return;
        move(value);
        leave();
    }

    template <class T>
    void required(const std::string& name, T& value) {
        if (!enterField(name)) throw std::runtime_error("\"" + name + "\" is missing");
        move(value);
        leave();
    }

protected:
    virtual bool enterField(const std::string& name) = 0;
    virtual void enterElement(std::size_t index) = 0;
    virtual void leave() = 0;
    // Both take what the state holds, and answer with what there is to move.
    virtual std::size_t list(std::size_t length) = 0;
    virtual std::vector<std::string> record(std::vector<std::string> names) = 0;

    virtual void move(bool& value) = 0;
    virtual void move(std::int64_t& value) = 0;
    virtual void move(std::string& value) = 0;

private:
    template <std::integral T>
    void move(T& value) {
        auto number = static_cast<std::int64_t>(value);
        move(number);
        if (!std::in_range<T>(number)) throw std::range_error("a number is out of range");
        value = static_cast<T>(number);
    }

    template <class T>
    requires std::is_enum_v<T>
    void move(T& value) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        move(number);
        value = static_cast<T>(number);
    }

    void move(X_GUID& value) {
        auto number = static_cast<std::int64_t>(value.value());
        move(number);
        value = X_GUID(static_cast<std::uint64_t>(number));
    }

    template <class T>
    requires requires(T& value, Archive& archive) { value.fields(archive); }
    void move(T& value) {
        record({});
        value.fields(*this);
    }

    template <class T>
    void move(std::vector<T>& values) {
        values.resize(list(values.size()));
        moveElements(values);
    }

    template <class T, std::size_t N>
    void move(std::array<T, N>& values) {
        if (list(N) != N) throw std::length_error("a list has the wrong length");
        moveElements(values);
    }

    template <class T>
    void move(std::set<T>& values) {
        std::vector<T> listed(values.begin(), values.end());
        move(listed);
        values = {listed.begin(), listed.end()};
    }

    template <class T>
    void move(std::map<std::string, T>& values) {
        std::vector<std::string> names;
        names.reserve(values.size());
        for (const auto& entry : values) names.push_back(entry.first);
        for (const std::string& name : record(std::move(names))) (*this)(name, values[name]);
    }

    template <class T>
    void move(std::map<int, T>& values) {
        std::vector<std::string> names;
        names.reserve(values.size());
        for (const auto& entry : values) names.push_back(std::to_string(entry.first));
        for (const std::string& name : record(std::move(names))) (*this)(name, values[std::stoi(name)]);
    }

    template <class List>
    void moveElements(List& values) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            enterElement(index);
            move(values[index]);
            leave();
        }
    }
};

}  // namespace practice
