/*
 * Registers listeners with the director's dispatcher and keeps the returned ids, so that removeAll
 * takes off exactly the listeners added through this object.
 */
#include "frame/screen_listeners.h"

#include "engine/director.h"

void ScreenListeners::addKey(eng::Node* owner, std::function<void(int keyCode)> onKeyPressed) {
    auto key = std::make_shared<eng::KeyListener>();
    key->onKeyPressed = std::move(onKeyPressed);
    m_ids.push_back(eng::Director::get().getEventDispatcher().addKeyListener(key, owner));
}

void ScreenListeners::addTouch(eng::Node* owner, std::shared_ptr<eng::TouchListener> listener, int priority) {
    m_ids.push_back(eng::Director::get().getEventDispatcher().addTouchListener(std::move(listener), owner, priority));
}

void ScreenListeners::removeAll() {
    if (!m_ids.empty() && !eng::Director::isDestroyed()) {
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        for (eng::ListenerId id : m_ids)
            events.removeListener(id);
    }
    // With the ids gone a second call, such as the destructor's after pre_replaceScene, finds
    // nothing to remove.
    m_ids.clear();
}
