/*
 * Turns the text of an XML property list into a tree of PlistValue, and geometry strings into
 * points, sizes and rectangles. parsePlist finds the first element inside <plist> and readValue
 * descends from there, so one bad element anywhere below makes the whole parse fail, with the
 * reason in the shared error string. toNumber decides what counts as a number for the parser, for
 * PlistValue's conversions and for the geometry strings alike.
 */
#include "engine/plist.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

// Deeper nesting than this is no plist a tool writes; refusing it keeps the recursion bounded.
constexpr int MaxDepth = 64;

// Writes out only on success, so callers keep their own default otherwise. Trailing blanks and
// line breaks are allowed, other trailing text is not: "12 " gives 12, "12px" fails.
bool toNumber(const std::string& text, double& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    while (end != nullptr && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) {
        ++end;
    }
    // The finite test turns away "inf", "nan" and overflow such as "1e999", which strtod returns
    // as infinity or NaN.
    if (end == begin || *end != '\0' || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

// The innermost failure fills in error; the levels above pass nullopt up without touching it.
std::optional<PlistValue> readValue(const pugi::xml_node& node, int depth, std::string& error) {
    // The top value has depth 0, so 65 levels are accepted and the 66th is refused.
    if (depth > MaxDepth) {
        error = "nested too deeply";
        return std::nullopt;
    }
    std::string tag = node.name();
    if (tag == "dict") {
        PlistValue::Dict dict;
        // Takes two elements per turn, a key and the value after it.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("a dict holds <") + child.name() + "> where a <key> belongs";
                return std::nullopt;
            }
            std::string key = child.text().get();
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) {
                valueNode = valueNode.next_sibling();
            }
            // Two keys in a row pass this check; readValue then refuses the second as an unknown
            // element.
            if (!valueNode) {
                error = "key \"" + key + "\" has no value";
                return std::nullopt;
            }
            auto value = readValue(valueNode, depth + 1, error);
            if (!value) {
                return std::nullopt;
            }
            // A repeated key overwrites the earlier value, so the last one wins.
            dict[key] = std::move(*value);
            // Moves on to the value, so that the loop's step lands on the next key; otherwise the
            // value itself would be checked as a key.
            child = valueNode;
        }
        return PlistValue(std::move(dict));
    }
    if (tag == "array") {
        PlistValue::Array array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            auto value = readValue(child, depth + 1, error);
            if (!value) {
                return std::nullopt;
            }
            array.push_back(std::move(*value));
        }
        return PlistValue(std::move(array));
    }
    // An element without text gives an empty string, since pugixml's get() returns "" and not
    // null.
    if (tag == "string" || tag == "date" || tag == "data") {
        return PlistValue(std::string(node.text().get()));
    }
    if (tag == "integer" || tag == "real") {
        double v = 0;
        if (!toNumber(node.text().get(), v)) {
            error = "<" + tag + "> holds \"" + node.text().get() + "\"";
            return std::nullopt;
        }
        // Integers are held as double too, so whole numbers beyond 2^53 may be rounded.
        return PlistValue(v);
    }
    if (tag == "true" || tag == "false") {
        return PlistValue(tag == "true");
    }
    error = "unknown element <" + tag + ">";
    return std::nullopt;
}

// Splits "{a,b}" into its two numbers.
std::optional<std::pair<float, float>> parsePair(std::string text) {
    auto first = text.find_first_not_of(" \t");
    auto last = text.find_last_not_of(" \t");
    // When both braces match, last lies after first, as one character cannot be both, so the
    // length computed below cannot wrap around.
    if (first == std::string::npos || text[first] != '{' || text[last] != '}') {
        return std::nullopt;
    }
    text = text.substr(first + 1, last - first - 1);
    auto comma = text.find(',');
    // Exactly one comma is allowed: "{1,2,3}" is refused here, and so is a nested pair of pairs.
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
        return std::nullopt;
    }
    double a = 0, b = 0;
    // A half made of spaces or tabs becomes an empty string, which toNumber refuses, so "{1, }" is
    // malformed.
    auto trim = [](std::string s) {
        auto f = s.find_first_not_of(" \t");
        auto l = s.find_last_not_of(" \t");
        return f == std::string::npos ? std::string() : s.substr(f, l - f + 1);
    };
    if (!toNumber(trim(text.substr(0, comma)), a) || !toNumber(trim(text.substr(comma + 1)), b)) {
        return std::nullopt;
    }
    return std::make_pair(float(a), float(b));
}

} // namespace

// The result points into this value's own map: it is good only while this value lives and is not
// assigned over.
const PlistValue* PlistValue::find(const std::string& key) const {
    const Dict* d = dict();
    if (d == nullptr) {
        return nullptr;
    }
    auto it = d->find(key);
    return it == d->end() ? nullptr : &it->second;
}

double PlistValue::number(double fallback) const {
    if (const double* d = std::get_if<double>(&value_)) {
        return *d;
    }
    if (const bool* b = std::get_if<bool>(&value_)) {
        return *b ? 1 : 0;
    }
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        double v = 0;
        return toNumber(*s, v) ? v : fallback;
    }
    return fallback;
}

// Strings must match exactly, so "TRUE" and "2" give the fallback, although the number 2 is true.
bool PlistValue::boolean(bool fallback) const {
    if (const bool* b = std::get_if<bool>(&value_)) {
        return *b;
    }
    if (const double* d = std::get_if<double>(&value_)) {
        return *d != 0;
    }
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        if (*s == "true" || *s == "1") {
            return true;
        }
        if (*s == "false" || *s == "0") {
            return false;
        }
    }
    return fallback;
}

std::string PlistValue::string(const std::string& fallback) const {
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        return *s;
    }
    // %g keeps six significant digits: 0.5 gives "0.5", 1234567 gives "1.23457e+06". Booleans are
    // not converted and give the fallback.
    if (const double* d = std::get_if<double>(&value_)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    return fallback;
}

std::optional<PlistValue> parsePlist(const std::string& xml, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist");
    if (!root) {
        error = "no <plist> element";
        return std::nullopt;
    }
    // Only the first element counts; further ones beside it are ignored.
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) {
        top = top.next_sibling();
    }
    if (!top) {
        error = "empty <plist>";
        return std::nullopt;
    }
    return readValue(top, 0, error);
}

std::optional<Vec2> parsePlistPoint(const std::string& text) {
    auto p = parsePair(text);
    if (!p) {
        return std::nullopt;
    }
    return Vec2{p->first, p->second};
}

std::optional<Size> parsePlistSize(const std::string& text) {
    auto p = parsePair(text);
    if (!p) {
        return std::nullopt;
    }
    return Size{p->first, p->second};
}

// For "{{1,2},{30,40}}" inner is "{1,2},{30,40}", close is 4 and comma is 5, which leaves "{1,2}"
// and "{30,40}" for parsePair.
std::optional<Rect> parsePlistRect(const std::string& text) {
    // "{{x,y},{w,h}}": the outer braces hold two pairs separated by the comma between "}" and "{".
    auto first = text.find_first_not_of(" \t");
    auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos || text[first] != '{' || text[last] != '}') {
        return std::nullopt;
    }
    std::string inner = text.substr(first + 1, last - first - 1);
    auto close = inner.find('}');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    // Searching from the first closing brace passes over the comma inside the origin.
    auto comma = inner.find(',', close);
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    auto origin = parsePair(inner.substr(0, close + 1));
    auto size = parsePair(inner.substr(comma + 1));
    // Between the origin and the comma only spaces and tabs may stand: "{{1,2}x,{3,4}}" is
    // refused. Text after the size is caught by parsePair, which wants a closing brace last.
    if (!origin || !size || inner.substr(close + 1, comma - close - 1).find_first_not_of(" \t") != std::string::npos) {
        return std::nullopt;
    }
    return Rect{origin->first, origin->second, size->first, size->second};
}

} // namespace eng
