#pragma once

#include "host/host_backend.h"

#include <jni.h>

#include <mutex>
#include <set>
#include <string>

// The host application over the Java native interface: each call looks its static method up on the host
// class by name and descriptor when it is made, on the calling thread's environment (jni_env.h). A method the
// class lacks is skipped; an exception the Java method throws is cleared, reported once per method on
// standard error, and the game goes on without the call's result.
class JniHost : public HostBackend {
public:
    // `hostClass` is a global reference that outlives this backend.
    explicit JniHost(jclass hostClass);

    bool has(std::string_view name, std::string_view signature) override;
    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override;

private:
    jmethodID lookup(JNIEnv* env, std::string_view name, std::string_view signature);
    // Reports a problem of this method the first time only.
    bool firstReport(std::string_view what, std::string_view name);

    jclass hostClass_;
    std::mutex reportedLock_;
    std::set<std::string> reported_;
};
