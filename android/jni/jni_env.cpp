/*
 * Finds the JNI environment for whichever thread asks, attaching a native thread on demand. The
 * virtual machine pointer is shared by all threads through an atomic, while the attachment is kept
 * per thread, so its destructor runs on the very thread it has to detach. jni_set_vm must come
 * before a native thread can be attached.
 */
#include "android/jni/jni_env.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// A thread this library attached, detached again when the thread ends.
struct Attachment {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ~Attachment() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

thread_local Attachment t_attachment;

} // namespace

void jni_set_vm(JavaVM* vm) {
    g_vm = vm;
}

JavaVM* jni_vm() {
    return g_vm;
}

JNIEnv* jni_current_env() {
    if (t_attachment.env != nullptr) {
        return t_attachment.env;
    }
    JavaVM* vm = g_vm;
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) {
        return env; // a Java thread, or one attached by someone else: theirs to detach
    }
    // Only a detached thread goes on to attach; another answer, such as an unsupported version,
    // gives no environment.
    if (state != JNI_EDETACHED) {
        return nullptr;
    }
    char name[] = "lumaro-native";
    JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "[jni] a native thread could not be attached to the Java virtual machine\n");
        return nullptr;
    }
    t_attachment.vm = vm;
    t_attachment.env = env;
    return env;
}

bool jni_clear_exception(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}
