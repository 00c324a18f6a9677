/*
 * Drives a list view's inner container from ReelMotion: setSlotNumber starts a spin, and update,
 * scheduled once in create, feeds the container's current position in and writes the answer back
 * until the motion is idle.
 */
#include "frame/slot_list_view.h"

SlotListView* SlotListView::create(char count) {
    auto* reel = new SlotListView(count);
    reel->setTouchEnabled(false);
    reel->scheduleUpdate();
    return reel;
}

SlotListView::SlotListView(int count) : m_motion(count) {}

void SlotListView::setSlotNumber(char index) {
    m_motion.start(index);
}

void SlotListView::setNumberPos(char index) {
    float position = 0;
    if (m_motion.place(index, position))
        setInnerContainerPosition({0, position});
}

void SlotListView::scrollBy(float dy) {
    if (dy >= 0) {
        eng::ListView::scrollBy(dy);
        return;
    }
    setInnerContainerPosition({0, m_motion.wrap(getInnerContainerPosition().y + dy)});
}

void SlotListView::update(float dt) {
    if (m_motion.mode() == ReelMotion::Idle)
        return;
    const ReelMotion::Frame frame = m_motion.advance(getInnerContainerPosition().y, dt);
    setInnerContainerPosition({0, frame.position});
    // The motion is already Idle and the container in its final place, so the callback may start
    // the next spin itself.
    if (frame.stopped && m_stopCallback) {
        // The callback may take the reel off the screen; it stays alive until the call returns.
        retain();
        m_stopCallback(this);
        release();
    }
}
