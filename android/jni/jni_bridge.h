#pragma once

#include <memory>

class HostBackend;

// The Java host class as the game's host (set up when the library is loaded); none before that.
std::shared_ptr<HostBackend> jni_host_backend();
// Points the game's host calls and callbacks at the Java host again, after a run took them down.
void jni_install_bridge();
