#pragma once

#include "engine/types.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// A value of an XML property list: dictionaries, arrays, strings, numbers, booleans (dates and data are
// kept as their text).
class PlistValue {
public:
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;
    explicit PlistValue(bool b) : value_(b) {}
    explicit PlistValue(double d) : value_(d) {}
    explicit PlistValue(std::string s) : value_(std::move(s)) {}
    explicit PlistValue(Array a) : value_(std::move(a)) {}
    explicit PlistValue(Dict d) : value_(std::move(d)) {}

    bool isDict() const { return std::holds_alternative<Dict>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }

    // The member of a dictionary, nullptr when absent or when this is no dictionary.
    const PlistValue* find(const std::string& key) const;
    const Dict* dict() const { return std::get_if<Dict>(&value_); }
    const Array* array() const { return std::get_if<Array>(&value_); }

    // Numbers, booleans and numeric strings as a number; otherwise the fallback.
    double number(double fallback = 0) const;
    // Booleans, numbers (non-zero) and the strings "true"/"false"/"1"/"0"; otherwise the fallback.
    bool boolean(bool fallback = false) const;
    // Strings as they are, numbers in their shortest form; otherwise the fallback.
    std::string string(const std::string& fallback = {}) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Dict> value_;
};

// Parses an XML property list; nullopt with a reason when it is not one.
std::optional<PlistValue> parsePlist(const std::string& xml, std::string& error);

// The texture packers' geometry strings: "{x,y}", "{w,h}" and "{{x,y},{w,h}}". nullopt when malformed.
std::optional<Vec2> parsePlistPoint(const std::string& text);
std::optional<Size> parsePlistSize(const std::string& text);
std::optional<Rect> parsePlistRect(const std::string& text);

} // namespace eng
