#include "engine/ref.h"

#include <mutex>
#include <vector>

namespace eng {

namespace {

// The references owned by the current frame: every new object, and every node a parent let go of
// during the frame (so that a node removed inside a callback stays valid until the frame is over).
// Guarded because a worker thread may create an object (a decoded picture) that the frame thread then
// takes over.
class ReleasePool {
public:
    void add(Ref* object) {
        std::lock_guard lock(mutex_);
        objects_.push_back(object);
    }
    // Takes what is pooled now; false when nothing is.
    bool take(std::vector<Ref*>& out) {
        std::lock_guard lock(mutex_);
        out.swap(objects_);
        return !out.empty();
    }

private:
    std::mutex mutex_;
    std::vector<Ref*> objects_;
};

ReleasePool& releasePool() {
    static ReleasePool pool;
    return pool;
}

} // namespace

Ref::Ref() {
    releasePool().add(this);
}

void Ref::release() {
    if (--refCount_ == 0) {
        delete this;
    }
}

void releaseLater(Ref* object) {
    if (object != nullptr) {
        releasePool().add(object);
    }
}

void drainReleasePool() {
    // Deleting an object may create or let go of others; keep draining until nothing is left.
    std::vector<Ref*> batch;
    while (releasePool().take(batch)) {
        for (Ref* object : batch) {
            object->release();
        }
        batch.clear();
    }
}

} // namespace eng
