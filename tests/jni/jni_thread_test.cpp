// The JNI host backend called from native threads, inside a Java virtual machine this test creates with
// -Xcheck:jni and the recording test host: a native thread is attached on its first host call, stays the same
// Java thread for its later calls, and is detached when it ends.

#include "android/jni/jni_env.h"
#include "android/jni/jni_host.h"

#include <json/reader.h>
#include <json/value.h>

#include <gtest/gtest.h>

#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Guards g_vmOutput, since the virtual machine may print from whichever thread is inside it while
// a test reads the text.
std::mutex g_vmOutputLock;
std::string g_vmOutput; // what the virtual machine printed, -Xcheck:jni's complaints among it

// Stands in for the virtual machine's vfprintf, so it returns the formatted length as vfprintf
// does. A message over 2047 characters is stored cut to the buffer, though the returned length is
// the full one.
jint JNICALL keepVmOutput(FILE* /*stream*/, const char* format, va_list args) {
    char buffer[2048];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard<std::mutex> lock(g_vmOutputLock);
    g_vmOutput += buffer;
    return length;
}

// Names the long long alternative outright, so that an int argument is not left to conversion
// between the types a HostValue can hold.
HostValue integer(long long value) {
    return HostValue(std::in_place_type<long long>, value);
}

class JniThreads : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The options keep bare pointers into these two strings, so both must live until
        // JNI_CreateJavaVM returns.
        std::string classPath = std::string("-Djava.class.path=") + LUMARO_HOST_JAR_FULL;
        std::string libraryPath = std::string("-Djava.library.path=") + LUMARO_JNI_LIBRARY_DIR;
        std::vector<JavaVMOption> options = {
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {classPath.data(), nullptr},
            {libraryPath.data(), nullptr},
            {const_cast<char*>("-Djava.awt.headless=true"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepVmOutput)},
        };
        // JNI_FALSE makes creation fail on an unrecognised option instead of ignoring it, so a
        // misspelt check option cannot pass silently.
        JavaVMInitArgs init{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env), &init), JNI_OK);
        // Loading the host class loads liblumaro.so as on the phone; this test drives its own copy of the
        // backend on the same class.
        jclass host = env->FindClass("com/velstra/lumaro/LumaroActivity");
        ASSERT_NE(host, nullptr);
        // FindClass gives a local reference, valid only on this thread. The tests use the class
        // from other native threads too, which takes a global one.
        hostClass_ = static_cast<jclass>(env->NewGlobalRef(host));
        jclass recorder = env->FindClass("com/velstra/lumaro/HostRecorder");
        ASSERT_NE(recorder, nullptr);
        recorderClass_ = static_cast<jclass>(env->NewGlobalRef(recorder));
        // Must come before the first test, because env() and the host backend get their
        // environment without being handed the virtual machine.
        jni_set_vm(vm_);
    }
    // The virtual machine stays until the process ends: one cannot be made twice in a process.

    static JNIEnv* env() { return jni_current_env(); }

    // Returns the whole record since the start of the process, other tests' calls included. Tests
    // therefore note its size first and look only at the entries after it. Lines that do not parse
    // as JSON are left out of the count.
    static std::vector<Json::Value> records() {
        JNIEnv* e = env();
        jmethodID text = e->GetStaticMethodID(recorderClass_, "text", "()Ljava/lang/String;");
        auto lines = static_cast<jstring>(e->CallStaticObjectMethod(recorderClass_, text));
        if (e->ExceptionCheck() || lines == nullptr) {
            // Describing the exception also clears it, so the next JNI call does not run with one
            // pending.
            e->ExceptionDescribe();
            ADD_FAILURE() << "the host's record cannot be read";
            return {};
        }
        const char* chars = e->GetStringUTFChars(lines, nullptr);
        // The stream copies the characters, which is why they can be released before the lines are
        // read.
        std::istringstream in(chars);
        e->ReleaseStringUTFChars(lines, chars);
        // This thread does not return to Java, which would free its local references, so they are
        // deleted by hand.
        e->DeleteLocalRef(lines);
        std::vector<Json::Value> out;
        Json::CharReaderBuilder builder;
        for (std::string line; std::getline(in, line);) {
            Json::Value value;
            std::string errors;
            std::istringstream one(line);
            if (Json::parseFromStream(builder, one, &value, &errors)) {
                out.push_back(value);
            }
        }
        return out;
    }

    static bool threadRunning(const char* name) {
        JNIEnv* e = env();
        jmethodID running = e->GetStaticMethodID(recorderClass_, "threadRunning", "(Ljava/lang/String;)Z");
        jstring text = e->NewStringUTF(name);
        const bool answer = e->CallStaticBooleanMethod(recorderClass_, running, text) == JNI_TRUE;
        if (e->ExceptionCheck()) {
            e->ExceptionDescribe();
            ADD_FAILURE() << "the host's threads cannot be listed";
        }
        e->DeleteLocalRef(text);
        return answer;
    }

    static std::string vmOutput() {
        std::lock_guard<std::mutex> lock(g_vmOutputLock);
        return g_vmOutput;
    }

    static JavaVM* vm_;
    static jclass hostClass_;
    static jclass recorderClass_;
};

JavaVM* JniThreads::vm_ = nullptr;
jclass JniThreads::hostClass_ = nullptr;
jclass JniThreads::recorderClass_ = nullptr;

// The thread makes two calls so that their thread ids can be compared: attaching anew for each
// call would show two different ids.
TEST_F(JniThreads, ANativeThreadIsAttachedOnceAndDetachedWhenItEnds) {
    JniHost host(hostClass_);
    const std::size_t before = records().size();
    bool runningInside = false;
    std::thread native([&] {
        // The number does not fit in 32 bits, so a long narrowed on its way to Java would come
        // back changed.
        host.call("doMyMoney", "(J)V", {integer(123456789012LL)});
        host.call("doCaptureScreen", "(IIIIII)V",
                  {integer(1), integer(2), integer(3), integer(4), integer(5), integer(6)});
        // Asked from the native thread itself while it is still attached; after the join the same
        // question must be answered no.
        runningInside = threadRunning("lumaro-native");
    });
    native.join();
    EXPECT_TRUE(runningInside);
    EXPECT_FALSE(threadRunning("lumaro-native"));

    const std::vector<Json::Value> seen = records();
    ASSERT_EQ(seen.size(), before + 2);
    const Json::Value& money = seen[before];
    const Json::Value& capture = seen[before + 1];
    EXPECT_EQ(money["name"].asString(), "doMyMoney");
    EXPECT_EQ(money["args"][0].asInt64(), 123456789012LL);
    EXPECT_EQ(capture["name"].asString(), "doCaptureScreen");
    EXPECT_EQ(capture["args"].size(), 6u);
    EXPECT_EQ(money["thread"].asString(), "lumaro-native");
    EXPECT_EQ(money["threadId"].asInt64(), capture["threadId"].asInt64()); // one attachment for both calls
    // The output gathers over the whole process, so a warning caused by an earlier test fails this
    // check as well.
    EXPECT_EQ(vmOutput().find("WARNING"), std::string::npos) << vmOutput();
}

TEST_F(JniThreads, EachNativeThreadGetsItsOwnAttachment) {
    JniHost host(hostClass_);
    const std::size_t before = records().size();
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The host is shared by reference and outlives the joins, while i is copied because the
        // loop changes it.
        threads.emplace_back([&host, i] { host.call("doCharge", "(I)V", {integer(i)}); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_FALSE(threadRunning("lumaro-native"));
    const std::vector<Json::Value> seen = records();
    ASSERT_EQ(seen.size(), before + 4);
    std::vector<long long> ids;
    for (std::size_t i = before; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i]["thread"].asString(), "lumaro-native");
        ids.push_back(seen[i]["threadId"].asInt64());
    }
    std::sort(ids.begin(), ids.end());
    // Sorting puts equal ids side by side, and unique returns the end only if it dropped none: 7,
    // 7, 8, 9 would leave three and fail. The records may arrive in any order, so the arguments
    // are not compared.
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

// Lookups by name and descriptor, and calls whose arguments do not fit: skipped, nothing left pending.
TEST_F(JniThreads, LookupsMatchTheDescriptorAndUnfitCallsAreSkipped) {
    JniHost host(hostClass_);
    EXPECT_TRUE(host.has("doMyMoney", "(J)V"));
    EXPECT_FALSE(host.has("doMyMoney", "(I)V"));
    EXPECT_FALSE(host.has("doNothingAtAll", "()V"));
    // A failed method lookup raises a Java exception, so this shows that has() clears it before
    // returning false.
    EXPECT_FALSE(env()->ExceptionCheck());

    const std::size_t before = records().size();
    // Each of these calls fails differently: text for a long, one argument for two parameters, an
    // unsupported float descriptor, and a method the class lacks. The unchanged record size below
    // proves that none reached Java.
    host.call("doMyMoney", "(J)V", {HostValue(std::in_place_type<std::string>, "not a number")});
    host.call("doBlackjack", "(BB)V", {integer(1)});
    host.call("doMyMoney", "(F)V", {integer(1)});
    EXPECT_EQ(host.call("doNothingAtAll", "()Z", {}), std::nullopt);
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_EQ(records().size(), before);

    EXPECT_EQ(host.call("ump_getConsentProcessEnd", "()Z", {}), std::optional<HostValue>(true));
    // The name ends in a three-byte UTF-8 character, so the comparison below also covers text
    // beyond ASCII on its way into Java and back.
    host.call("doGameCall", "(Ljava/lang/String;)V",
              {HostValue(std::in_place_type<std::string>, "com.velstra.\xEC\x9E\xAC")});
    const std::vector<Json::Value> seen = records();
    ASSERT_EQ(seen.size(), before + 2);
    EXPECT_EQ(seen.back()["args"][0].asString(), "com.velstra.\xEC\x9E\xAC");
    EXPECT_EQ(vmOutput().find("WARNING"), std::string::npos) << vmOutput();
}

} // namespace
