#pragma once

#include "app/screen_info.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "frame/screen_listeners.h"
#include "promo/more_manager.h"

#include <vector>

namespace eng {
class Scene;
class Texture;
} // namespace eng

// The more-games screen: the catalogue's background, 12 of the promoted apps as buttons on their icon frames
// (2 rows of 6 or 4 rows of 3, by the host's orientation) with the installed ones marked, and the Start,
// More and close buttons. An icon opens that app's store page, More the maker's page; Start, close and the
// back key go to the title screen.
class MoreLayer : public eng::Layer, public ScreenInfo {
public:
    static eng::Scene* scene();
    static MoreLayer* create();

    enum Tag { kTagStart = 100, kTagMore = 101, kTagClose = 102 }; // the icons are tags 0..11

    void menuItemsCallback(eng::MenuItem* sender);
    void menuStartCallback(eng::MenuItem* sender);
    void menuMoreCallback(eng::MenuItem* sender);
    void onEnter() override;
    // Leaving: listeners off, buttons disabled, the screen's pictures out of the texture cache (a later
    // start may download them anew).
    void pre_replaceScene();

    // ScreenInfo
    const char* screenName() const override { return "MoreLayer"; }
    void dumpScreen(Json::Value& out) const override;

    const _IconInfo& icon(int i) const { return m_icons[i]; }
    eng::Menu* menu() const { return m_menu; }

protected:
    MoreLayer() = default;
    bool init();

private:
    void buildBackground();
    void buildIcons();
    void buildButtons();
    void cb_keyPressed(int keyCode);
    void leaveForTitle();
    eng::Sprite* picture(int slot);

    _IconInfo m_icons[12];
    _MoreEtcImgInfo m_pictures;
    bool m_bHaveList = false;
    bool m_bLeaving = false;
    std::int8_t m_cOrientation = 0;
    eng::Menu* m_menu = nullptr;
    std::vector<eng::Texture*> m_textures;
    ScreenListeners m_listeners;
};
