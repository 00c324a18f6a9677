/*
 * Parses a method descriptor in one pass from left to right, with an index that readParameter
 * moves past each type it accepts. The first type that has no JniKind ends the parse with none, so
 * a caller does not see a partly filled signature.
 */
#include "android/jni/jni_signature.h"

namespace {

constexpr std::string_view kString = "Ljava/lang/String;";

// One parameter type at `i`, moving past it.
std::optional<JniKind> readParameter(std::string_view d, std::size_t& i) {
    switch (d[i]) {
        case 'Z':
            ++i;
            return JniKind::Boolean;
        case 'B':
            ++i;
            return JniKind::Byte;
        case 'I':
            ++i;
            return JniKind::Int;
        case 'J':
            ++i;
            return JniKind::Long;
        case '[':
            // "[B" takes two characters; the bounds test comes first so that a "[" at the very end
            // is refused without reading past it.
            if (i + 1 < d.size() && d[i + 1] == 'B') {
                i += 2;
                return JniKind::ByteArray;
            }
            return std::nullopt;
        case 'L':
            // substr stops at the end of the text, so a class name cut short simply compares
            // unequal.
            if (d.substr(i, kString.size()) == kString) {
                i += kString.size();
                return JniKind::String;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

} // namespace

std::optional<JniSignature> parse_jni_signature(std::string_view descriptor) {
    if (descriptor.empty() || descriptor[0] != '(') {
        return std::nullopt;
    }
    JniSignature signature;
    std::size_t i = 1;
    while (i < descriptor.size() && descriptor[i] != ')') {
        std::optional<JniKind> kind = readParameter(descriptor, i);
        if (!kind) {
            return std::nullopt;
        }
        signature.parameters.push_back(*kind);
    }
    // For "(IJ)V" the loop stops at 3 and the size is 5. Without a ")" the index equals the size,
    // and the test fails too.
    if (i + 2 != descriptor.size()) { // ")" and exactly one result type
        return std::nullopt;
    }
    switch (descriptor[i + 1]) {
        case 'V':
            signature.result = JniKind::Void;
            return signature;
        case 'Z':
            signature.result = JniKind::Boolean;
            return signature;
        default:
            return std::nullopt;
    }
}
