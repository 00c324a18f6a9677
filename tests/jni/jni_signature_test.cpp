/*
 * Checks parse_jni_signature with a table of descriptors, each paired with the signature it must
 * give or with nullopt when it must be refused. One parameterized test body serves both tables, so
 * a new case is just another row.
 */
#include "android/jni/jni_signature.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using K = JniKind;

struct Descriptor {
    const char* text;
    std::optional<JniSignature> expected;
};

class JniSignatureRead : public ::testing::TestWithParam<Descriptor> {};

// Comparing whole optionals covers both outcomes: a refusal equals only nullopt, and an accepted
// text must match in every parameter, their order and the result. The text is printed on failure
// because the generated test names carry only an index.
TEST_P(JniSignatureRead, GivesTheParameterAndResultTypesOrNone) {
    EXPECT_EQ(parse_jni_signature(GetParam().text), GetParam().expected) << GetParam().text;
}

// The last row puts a one-letter type between two class names, so the reader must resume right
// after each semicolon.
INSTANTIATE_TEST_SUITE_P(
    HostDescriptors, JniSignatureRead,
    ::testing::Values(Descriptor{"()V", JniSignature{{}, K::Void}}, Descriptor{"()Z", JniSignature{{}, K::Boolean}},
                      Descriptor{"(J)V", JniSignature{{K::Long}, K::Void}},
                      Descriptor{"(BB)V", JniSignature{{K::Byte, K::Byte}, K::Void}},
                      Descriptor{"(IIIIII)V", JniSignature{{K::Int, K::Int, K::Int, K::Int, K::Int, K::Int}, K::Void}},
                      Descriptor{"(Ljava/lang/String;)V", JniSignature{{K::String}, K::Void}},
                      Descriptor{"([BI)V", JniSignature{{K::ByteArray, K::Int}, K::Void}},
                      Descriptor{"(Ljava/lang/String;ZLjava/lang/String;)Z",
                                 JniSignature{{K::String, K::Boolean, K::String}, K::Boolean}}));

// Some rows are valid JNI but outside the supported set: float, int arrays, objects other than
// String, and an int result, although int is accepted as a parameter. The others are malformed,
// such as an unclosed list, no result, text after the result, a class name without its semicolon
// or an array without an element type.
INSTANTIATE_TEST_SUITE_P(Refused, JniSignatureRead,
                         ::testing::Values(Descriptor{"", std::nullopt}, Descriptor{"V", std::nullopt},
                                           Descriptor{"(I", std::nullopt}, Descriptor{"(I)", std::nullopt},
                                           Descriptor{"(I)VV", std::nullopt}, Descriptor{"(F)V", std::nullopt},
                                           Descriptor{"([I)V", std::nullopt},
                                           Descriptor{"(Ljava/lang/Object;)V", std::nullopt},
                                           Descriptor{"(Ljava/lang/String)V", std::nullopt},
                                           Descriptor{"()I", std::nullopt}, Descriptor{"([)V", std::nullopt}));

} // namespace
