#pragma once

#include "engine/input.h"
#include "engine/node.h"

#include <functional>
#include <string>

namespace eng {

class Sprite;
class MenuItem;

using MenuCallback = std::function<void(MenuItem* sender)>;

// An item of a Menu: selected while the finger is on it, activated when the finger lifts on it.
class MenuItem : public Node {
public:
    void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The item's box in world space (design points).
    Rect worldRect() const;

protected:
    MenuItem();
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A button of pictures: normal, pressed (selected) and disabled looks. A missing pressed look shows the
// normal picture; a missing disabled look shows the normal picture too.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "", MenuCallback cb = {});
    // Built from ready sprites (e.g. a grey-tinted copy as the pressed look). The item owns them.
    static MenuItemImage* createWithSprites(Sprite* normal, Sprite* pressed, Sprite* disabled = nullptr,
                                            MenuCallback cb = {});
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return pressed_; }
    Sprite* getDisabledImage() const { return disabled_; }
    void setNormalImage(Sprite* s);
    void setSelectedImage(Sprite* s);
    void setDisabledImage(Sprite* s);

protected:
    MenuItemImage();

private:
    void updateLook();
    void replaceImage(Sprite*& slot, Sprite* s);
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
};

// Holds menu items and takes touches for them (swallowing the touches that start on an item).
// Position (0, 0), anchor (0, 0): item positions are in the menu's parent space when the menu is not moved.
class Menu : public Node {
public:
    static Menu* create();
    template <typename... Items> static Menu* create(Items*... items) {
        Menu* m = create();
        (m->addChild(items), ...);
        return m;
    }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void onEnter() override;
    void onExit() override;
    ~Menu() override;

protected:
    Menu();

private:
    MenuItem* itemAt(Vec2 world) const;
    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;
    ListenerId listener_ = 0;
};

// A UI button with touch phases: the callback sees every phase of a touch that began on it (Began,
// Moved, then Ended when lifted inside or Cancelled when lifted outside). It takes touches with its own
// listener (scene-graph order, swallowing unless told otherwise), only while enabled and touch-enabled.
class UIButton : public Node {
public:
    using Callback = std::function<void(UIButton* sender, TouchPhase phase)>;
    static UIButton* create(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "");
    void addTouchEventListener(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool s) { swallow_ = s; }
    // With the press zoom on, the pictures grow by a tenth about the centre while the finger is on the
    // button (the hit box stays as it is). Off by default.
    void setPressedActionEnabled(bool on);
    bool isPressedActionEnabled() const { return pressedZoom_; }
    // The pictures stay centred in the box.
    void setContentSize(Size s) override;
    Sprite* getNormalImage() const { return normal_; }
    void onEnter() override;
    void onExit() override;
    ~UIButton() override;

protected:
    UIButton();

private:
    void updateLook();
    void report(TouchPhase phase);
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool pressedZoom_ = false;
    ListenerId listener_ = 0;
};

} // namespace eng
