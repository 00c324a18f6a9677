#pragma once

#include <jni.h>

// The Java virtual machine the library was loaded into, kept by JNI_OnLoad.
void jni_set_vm(JavaVM* vm);
JavaVM* jni_vm();

// The calling thread's JNI environment. A native thread the virtual machine does not know yet is attached
// on its first call and detached when it ends; a Java thread is used as it is. None without a virtual
// machine or when attaching fails.
JNIEnv* jni_current_env();

// Whether a Java exception is pending; clears it. For the lookups and conversions whose failure only means
// "skip this".
bool jni_clear_exception(JNIEnv* env);
