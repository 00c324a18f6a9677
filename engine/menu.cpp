/*
 * Turns touches into button presses in two separate ways. A menu registers one listener for all
 * its items, moves a single selection along with the finger and activates the item on lifting; a
 * UIButton registers its own listener and passes the touch phases to its callback. Both register
 * in onEnter and unregister in onExit, with the destructor as a fallback. In the picture buttons,
 * state changes end in updateLook, which picks one of up to three child sprites to show. Callbacks
 * run from a copy with the sender retained, because they may replace themselves or remove the
 * sender.
 */
#include "engine/menu.h"

#include "engine/director.h"
#include "engine/sprite.h"

#include <algorithm>

namespace eng {

namespace {

// Puts a picture of a button over the button's whole box.
void placeLook(Node* owner, Sprite* look) {
    look->setAnchorPoint({0, 0});
    look->setPosition(0, 0);
    owner->addChild(look);
}

// Puts a picture of a button centred in the button's box, so that it can zoom about the centre.
void placeCentredLook(Node* owner, Sprite* look) {
    // Reads the owner's size now, so the size must be set before this call;
    // UIButton::setContentSize centres the pictures again after later changes.
    const Size box = owner->getContentSize();
    look->setAnchorPoint({0.5f, 0.5f});
    look->setPosition(box.width / 2, box.height / 2);
    owner->addChild(look);
}

// Keeps a node alive across a callback that might remove it.
class Hold {
public:
    // Retains on construction and releases on leaving the scope, early returns and exceptions
    // included. Copying is deleted because two copies would release one reference twice.
    explicit Hold(Node* n) : node_(n) { node_->retain(); }
    ~Hold() { node_->release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    Node* node_;
};

} // namespace

// --- MenuItem ---------------------------------------------------------------------------------------------

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    // The callback may replace itself; call a copy.
    const MenuCallback callback = callback_;
    Hold hold(this);
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

Rect MenuItem::worldRect() const {
    // These are the bounds after all ancestor transforms, so a rotated item answers touches in the
    // upright rectangle around it.
    return transformedBounds(nodeToWorldTransform(), getContentSize());
}

// --- MenuItemImage ----------------------------------------------------------------------------------------

MenuItemImage::MenuItemImage() = default;

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                     MenuCallback cb) {
    return createWithSprites(Sprite::create(normal), pressed.empty() ? nullptr : Sprite::create(pressed),
                             disabled.empty() ? nullptr : Sprite::create(disabled), std::move(cb));
}

MenuItemImage* MenuItemImage::createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled, MenuCallback cb) {
    auto* item = new MenuItemImage();
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(cb));
    return item;
}

void MenuItemImage::replaceImage(Sprite*& slot, Sprite* s) {
    // Without this return, setting the current sprite again would detach it, stop its actions and
    // add it back.
    if (slot == s) {
        return;
    }
    if (slot != nullptr) {
        removeChild(slot, true);
    }
    slot = s;
    if (s != nullptr) {
        placeLook(this, s);
    }
    updateLook();
}

void MenuItemImage::setNormalImage(Sprite* s) {
    replaceImage(normal_, s);
    // The normal picture alone sets the item's size, and with it the touch area; the other two
    // pictures do not affect it.
    setContentSize(s != nullptr ? s->getContentSize() : Size{});
}

void MenuItemImage::setSelectedImage(Sprite* s) {
    replaceImage(pressed_, s);
}

void MenuItemImage::setDisabledImage(Sprite* s) {
    replaceImage(disabled_, s);
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateLook();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateLook();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateLook();
}

void MenuItemImage::updateLook() {
    // One picture shows at a time; a missing look falls back to the normal picture.
    Sprite* shown = normal_;
    // Disabled wins over selected: an item disabled while held shows its disabled picture, or the
    // normal one if it has none, but not the pressed one.
    if (!enabled_ && disabled_ != nullptr) {
        shown = disabled_;
    } else if (enabled_ && selected_ && pressed_ != nullptr) {
        shown = pressed_;
    }
    for (Sprite* s : {normal_, pressed_, disabled_}) {
        if (s != nullptr) {
            s->setVisible(s == shown);
        }
    }
}

// --- Menu -------------------------------------------------------------------------------------------------

Menu* Menu::create() {
    return new Menu();
}

Menu::Menu() {
    setAnchorPoint({0, 0});
    setPosition(0, 0);
    setContentSize(Director::get().getDesignSize());
}

Menu::~Menu() {
    if (listener_ != 0 && !Director::isDestroyed()) {
        Director::get().getEventDispatcher().removeListener(listener_);
    }
    // The selection holds a reference taken when the item was selected, which is given back here
    // if onExit has not already done so.
    if (selectedItem_ != nullptr) {
        selectedItem_->release();
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Items drawn on top are asked first.
    const auto& children = const_cast<Menu*>(this)->getSortedChildren();
    // The cast skips children that are not menu items. Hidden or disabled items are passed over
    // too, so an item beneath them can still be found.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isVisible() && item->isEnabled() && item->worldRect().contains(world)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    if (listener_ != 0) {
        return;
    }
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;

    // The item under the finger is retained while it is selected: a callback may remove it.
    auto select = [this](MenuItem* item) {
        if (item == selectedItem_) {
            return;
        }
        // The field is cleared before unselected() runs, so code called from there sees no
        // selection. The release comes last because it may drop the final reference.
        if (selectedItem_ != nullptr) {
            MenuItem* old = selectedItem_;
            selectedItem_ = nullptr;
            old->unselected();
            old->release();
        }
        if (item != nullptr) {
            item->retain();
            selectedItem_ = item;
            item->selected();
        }
    };
    listener->onBegan = [this, select](const Touch& t) {
        // A further touch is refused for as long as an item is selected, so two fingers cannot
        // compete for the selection.
        if (!enabled_ || selectedItem_ != nullptr) {
            return false;
        }
        MenuItem* item = itemAt(t.location);
        if (item == nullptr) {
            return false;
        }
        select(item);
        return true;
    };
    // Sliding onto another item moves the selection; sliding onto empty space or disabling the
    // menu clears it. The same touch can pick up an item again later.
    listener->onMoved = [this, select](const Touch& t) { select(enabled_ ? itemAt(t.location) : nullptr); };
    listener->onEnded = [this, select](const Touch& t) {
        MenuItem* item = selectedItem_;
        if (item == nullptr) {
            return;
        }
        // select(nullptr) drops the selection's reference and the callback may remove the menu or
        // the item, so both are retained until this function ends.
        Hold holdMenu(this);
        Hold holdItem(item);
        select(nullptr);
        // Activates only when lifted over the item it is on, and only while both are still usable.
        if (enabled_ && item->getParent() == this && itemAt(t.location) == item) {
            item->activate();
        }
    };
    listener->onCancelled = [select](const Touch&) { select(nullptr); };
    listener_ = Director::get().getEventDispatcher().addTouchListener(listener, this, 0);
}

void Menu::onExit() {
    if (listener_ != 0) {
        Director::get().getEventDispatcher().removeListener(listener_);
        listener_ = 0;
    }
    // Leaving the scene in the middle of a press gives up the selection, so no item stays pressed
    // and no reference stays held.
    if (selectedItem_ != nullptr) {
        MenuItem* old = selectedItem_;
        selectedItem_ = nullptr;
        old->unselected();
        old->release();
    }
    Node::onExit();
}

// --- UIButton ---------------------------------------------------------------------------------------------

UIButton::UIButton() {
    setAnchorPoint({0.5f, 0.5f});
}

UIButton* UIButton::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = new UIButton();
    button->normal_ = Sprite::create(normal);
    button->setContentSize(button->normal_->getContentSize());
    placeCentredLook(button, button->normal_);
    if (!pressed.empty()) {
        button->pressed_ = Sprite::create(pressed);
        placeCentredLook(button, button->pressed_);
    }
    if (!disabled.empty()) {
        button->disabled_ = Sprite::create(disabled);
        placeCentredLook(button, button->disabled_);
    }
    button->updateLook();
    return button;
}

UIButton::~UIButton() {
    if (listener_ != 0 && !Director::isDestroyed()) {
        Director::get().getEventDispatcher().removeListener(listener_);
    }
}

void UIButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // The highlight is dropped as well, so enabling the button again does not by itself bring
        // back the pressed look.
        highlighted_ = false;
    }
    updateLook();
}

void UIButton::setContentSize(Size s) {
    Node::setContentSize(s);
    // The pictures are moved but not resized, so a box larger than its picture extends the touch
    // area around it.
    for (Sprite* look : {normal_, pressed_, disabled_}) {
        if (look != nullptr) {
            look->setPosition(s.width / 2, s.height / 2);
        }
    }
}

void UIButton::setPressedActionEnabled(bool on) {
    pressedZoom_ = on;
    updateLook();
}

void UIButton::updateLook() {
    Sprite* shown = normal_;
    if (!enabled_ && disabled_ != nullptr) {
        shown = disabled_;
    } else if (enabled_ && highlighted_ && pressed_ != nullptr) {
        shown = pressed_;
    }
    const float zoom = pressedZoom_ && highlighted_ ? 1.1f : 1.0f;
    // The zoom goes to hidden pictures too, so the size stays right when another one is shown.
    for (Sprite* s : {normal_, pressed_, disabled_}) {
        if (s != nullptr) {
            s->setVisible(s == shown);
            s->setScale(zoom);
        }
    }
}

void UIButton::onEnter() {
    Node::onEnter();
    if (listener_ != 0) {
        return;
    }
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = swallow_;
    // The dispatcher keeps the listener alive while it calls it.
    TouchListener* self = listener.get();
    listener->onBegan = [this, self](const Touch& t) {
        // The swallowing flag may have been changed since the listener was made.
        self->swallow = swallow_;
        if (!enabled_ || !touchEnabled_ ||
            !transformedBounds(nodeToWorldTransform(), getContentSize()).contains(t.location)) {
            return false;
        }
        highlighted_ = true;
        updateLook();
        report(TouchPhase::Began);
        return true;
    };
    listener->onMoved = [this](const Touch& t) {
        // Sliding off the button only removes the highlight: Moved is still reported, and sliding
        // back highlights it again.
        highlighted_ = transformedBounds(nodeToWorldTransform(), getContentSize()).contains(t.location);
        updateLook();
        report(TouchPhase::Moved);
    };
    listener->onEnded = [this](const Touch& t) {
        // The position is tested and the look reset before the report, since the callback may move
        // or remove the button and should find it no longer highlighted.
        const bool inside = transformedBounds(nodeToWorldTransform(), getContentSize()).contains(t.location);
        highlighted_ = false;
        updateLook();
        report(inside ? TouchPhase::Ended : TouchPhase::Cancelled);
    };
    listener->onCancelled = [this](const Touch&) {
        highlighted_ = false;
        updateLook();
        report(TouchPhase::Cancelled);
    };
    listener_ = Director::get().getEventDispatcher().addTouchListener(listener, this, 0);
}

void UIButton::onExit() {
    if (listener_ != 0) {
        Director::get().getEventDispatcher().removeListener(listener_);
        listener_ = 0;
    }
    // A press cut short by leaving the scene must not still show when the button enters again.
    highlighted_ = false;
    updateLook();
    Node::onExit();
}

void UIButton::report(TouchPhase phase) {
    if (!callback_) {
        return;
    }
    const Callback callback = callback_;
    Hold hold(this);
    callback(this, phase);
}

} // namespace eng
