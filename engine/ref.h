#pragma once

namespace eng {

// Intrusive reference count for nodes and other shared engine objects.
// Objects are born with a count of one that belongs to the frame's release pool: an object that nobody
// retains before the end of the frame is deleted then. A parent retains its children.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    int referenceCount() const { return refCount_; }

protected:
    Ref(); // puts the new object into the current release pool

private:
    int refCount_ = 1;
};

// Hands one reference the caller owns to the pool: the object lives at least until the end of the frame.
void releaseLater(Ref* object);

// Drops the pool's references; called by the director after every frame.
void drainReleasePool();

} // namespace eng
