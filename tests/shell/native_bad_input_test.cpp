// Every native given what a careless or hostile host might give it (the checks of java/.../BadInputs.java):
// the virtual machine stays up, the JNI checks stay quiet, and each refusal says why on standard error.

#include "native_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(NativeBadInput, EveryNativeRefusesBadInputAndDoesNothingWithoutAGame) {
    RunSandbox sandbox;
    const RunOutcome run = sandbox.javaMain("bad", "com.velstra.lumaro.drive.BadInputs", {"--lang", "en"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("every check held"));
    EXPECT_THAT(run.jniComplaints(), IsEmpty()) << run.err;
    // The refusals are told, not silent.
    for (const char* refusal : {"nativeCreate", "nativeResize", "nativeFrame", "nativeTouch"}) {
        EXPECT_THAT(run.err, HasSubstr(refusal)) << "no message from " << refusal;
    }
}

} // namespace
