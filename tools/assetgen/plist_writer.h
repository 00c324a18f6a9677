#pragma once

#include <memory>
#include <string>
#include <vector>

namespace assetgen {

// An XML property-list dictionary, keys kept in the order they were added (the files read like the
// ones texture packers and particle editors write).
class PlistDict {
public:
    PlistDict& string(const std::string& key, const std::string& value);
    PlistDict& integer(const std::string& key, long long value);
    PlistDict& real(const std::string& key, double value);
    PlistDict& boolean(const std::string& key, bool value);
    PlistDict& dict(const std::string& key, PlistDict value);

    // The whole document: XML declaration, DOCTYPE, <plist version="1.0"> holding this dictionary.
    std::string document() const;

private:
    struct Entry {
        std::string key;
        std::string scalarXml;            // for scalars: the element, e.g. "<real>1.5</real>"
        std::shared_ptr<PlistDict> child; // for dictionaries
    };
    void writeTo(std::string& out, int depth) const;
    std::vector<Entry> entries_;
};

// "{x,y}" and "{{x,y},{w,h}}" as the frame dictionaries write points, sizes and rectangles.
std::string plistPoint(long long x, long long y);
std::string plistRect(long long x, long long y, long long w, long long h);

} // namespace assetgen
