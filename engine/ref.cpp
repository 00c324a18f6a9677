#include "engine/ref.h"

#include <vector>

namespace eng {

namespace {

// The references owned by the current frame: every new object, and every node a parent let go of
// during the frame (so that a node removed inside a callback stays valid until the frame is over).
std::vector<Ref*>& releasePool() {
    static std::vector<Ref*> pool;
    return pool;
}

} // namespace

Ref::Ref() {
    releasePool().push_back(this);
}

void Ref::release() {
    if (--refCount_ == 0) {
        delete this;
    }
}

void releaseLater(Ref* object) {
    if (object != nullptr) {
        releasePool().push_back(object);
    }
}

void drainReleasePool() {
    // Deleting an object may create or let go of others; keep draining until nothing is left.
    std::vector<Ref*> batch;
    while (!releasePool().empty()) {
        batch.swap(releasePool());
        for (Ref* object : batch) {
            object->release();
        }
        batch.clear();
    }
}

} // namespace eng
