/*
 * Turns the XML of an SVG file into checked values. Text goes through Parse to a document, whose
 * nodes and attributes the other functions read. Words splits an attribute, Numbers converts an
 * exact count of those words, and Number, Point and Box build on Numbers, so one place decides
 * what a valid number is. An absent attribute is a normal case for these three, while a malformed
 * one throws.
 */
#include "bake/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

using namespace Engine;

namespace Bake::Svg {
namespace {

std::runtime_error Malformed(pugi::xml_attribute attribute) {
    return std::runtime_error(fmt::format("{}=\"{}\" is malformed", attribute.name(), attribute.value()));
}

} // namespace

pugi::xml_document Parse(const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, result.offset), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::vector<pugi::xml_node> Groups(pugi::xml_node root) {
    std::vector<pugi::xml_node> groups;
    for (const pugi::xml_node group : root.children("g"))
        if (group.attribute("id"))
            groups.push_back(group);
    return groups;
}

Rect Page(pugi::xml_node root) {
    const Rect sized{{}, {root.attribute("width").as_float(), root.attribute("height").as_float()}};
    // The size counts only when the viewBox is absent, since Box throws on a malformed one.
    const Rect page = Box(root.attribute("viewBox")).value_or(sized);
    if (page.IsEmpty())
        throw std::runtime_error("the root has neither a viewBox nor a size");
    return page;
}

std::vector<std::string> Words(pugi::xml_attribute attribute) {
    std::string text = attribute.value();
    // Commas and blanks separate alike, so "1,2 3" gives three words.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<float> Numbers(pugi::xml_attribute attribute, std::size_t count, std::size_t skipped) {
    const std::vector<std::string> words = Words(attribute);
    if (words.size() != skipped + count)
        throw Malformed(attribute);
    std::vector<float> numbers(count);
    for (std::size_t index = 0; index < count; ++index) {
        const std::string& word = words[skipped + index];
        const char* end = word.data() + word.size();
        // The number must use up the whole word: "12px" stops at the p and throws.
        if (std::from_chars(word.data(), end, numbers[index]).ptr != end)
            throw Malformed(attribute);
    }
    return numbers;
}

float Number(pugi::xml_attribute attribute, float absent) {
    return attribute ? Numbers(attribute, 1)[0] : absent;
}

std::optional<Vec2> Point(pugi::xml_attribute attribute) {
    if (!attribute)
        return std::nullopt;
    const std::vector<float> numbers = Numbers(attribute, 2);
    return Vec2{numbers[0], numbers[1]};
}

std::optional<Rect> Box(pugi::xml_attribute attribute, std::size_t skipped) {
    if (!attribute)
        return std::nullopt;
    const std::vector<float> numbers = Numbers(attribute, 4, skipped);
    // "10 20 30 40" becomes the corners 10, 20 and 40, 60.
    const Rect box{{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
    if (box.IsEmpty())
        throw Malformed(attribute);
    return box;
}

} // namespace Bake::Svg
