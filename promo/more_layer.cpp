/*
 * Builds the promotion screen from a ready catalogue and handles its input until the title screen
 * replaces it. init takes 12 app entries and the picture paths from MoreManager, then lays out the
 * background, the icons and the buttons, recording the texture of each sprite and button on the
 * way. Taps and the back key end either in a host call, after which the screen stays, or in
 * leaveForTitle. That path sets m_bLeaving, stops input and drops the recorded textures before it
 * asks for the next scene.
 */
#include "promo/more_layer.h"

#include "app/scene_flow.h"
#include "app/sound.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "frame/screen_pieces.h"
#include "host/host_calls.h"

#include <json/value.h>

#include <algorithm>

namespace {

constexpr int kIconCount = 12;
constexpr int kBackground = 0;
constexpr int kInstalledMark = 1;
constexpr int kIconFrame = 2;
constexpr int kMoreButton = 3;
constexpr int kStartButton = 4;
constexpr int kCloseButton = 5;
const char* const kButtonSound = "snd/button.ogg";

// The icon grid of an orientation: columns x rows of square cells around a centre above the screen's middle.
struct Grid {
    int columns;
    int rows;
    float cell;    // distance between two icons
    float frame;   // side of the icon frame
    float icon;    // side of the icon on it
    float centreY; // above the visible area's centre
};
// In the row grid a 72-point frame in a 76-point cell leaves 4 points between neighbours; in the
// column grid 120 in 132 leaves 12. columns * rows has to stay equal to kIconCount, or the icons
// are no longer centred around centreY.
constexpr Grid kRowGrid{6, 2, 76, 72, 58, 40};
constexpr Grid kColumnGrid{3, 4, 132, 120, 96, -10};

// Scales a node so its larger side is `side` points.
void fitTo(eng::Node* node, float side) {
    // A 512x256 picture with side 72 gets the scale 72/512 and shows as 72x36. A node without a
    // size keeps its scale, which avoids a division by zero.
    const eng::Size size = node->getContentSize();
    const float larger = std::max(size.width, size.height);
    if (larger > 0) {
        node->setScale(side / larger);
    }
}

} // namespace

eng::Scene* MoreLayer::scene() {
    return sceneWith(create());
}

MoreLayer* MoreLayer::create() {
    auto* layer = new MoreLayer();
    layer->init();
    return layer;
}

bool MoreLayer::init() {
    setContentSize(eng::Director::get().getWinSize());
    MoreManager* manager = MoreManager::getInstance();
    m_cOrientation = manager->orientation();
    // The layer holds its own copies, so the ids behind the buttons stay the same even if the
    // catalogue starts over while the screen is open.
    m_bHaveList = manager->getIconlist(m_icons, m_pictures);
    // The menu exists even without a list, because pre_replaceScene disables it whichever way the
    // screen is left.
    m_menu = eng::Menu::create();
    addChild(m_menu, 10);
    if (m_bHaveList) { // the catalogue is ready whenever the screen is offered; otherwise only back leaves
        buildBackground();
        buildIcons();
        buildButtons();
    }
    m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
    return true;
}

void MoreLayer::onEnter() {
    eng::Layer::onEnter();
    doBannerAdOff();
}

eng::Sprite* MoreLayer::picture(int slot) {
    eng::Sprite* sprite = namedSprite(m_pictures.path[slot]);
    m_textures.push_back(sprite->getTexture());
    return sprite;
}

void MoreLayer::buildBackground() {
    const eng::Director& director = eng::Director::get();
    const eng::Size size = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    eng::Sprite* background = picture(kBackground);
    const float width = background->getContentSize().width;
    if (width > 0) {
        background->setScale(size.width / width);
    }
    background->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    addChild(background, 0);
}

void MoreLayer::buildIcons() {
    const eng::Director& director = eng::Director::get();
    const eng::Size size = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    const Grid& grid = m_cOrientation != 0 ? kColumnGrid : kRowGrid;
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2 + grid.centreY;
    for (int i = 0; i < kIconCount; ++i) {
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        // Offsets are measured from the grid's middle: six columns of 76 give x from -190 to 190,
        // and two rows give y of 38 and -38 around cy. Row 0 gets the larger y, so the list fills
        // from the top left.
        const float x = cx + (static_cast<float>(column) - (grid.columns - 1) / 2.0f) * grid.cell;
        const float y = cy + ((grid.rows - 1) / 2.0f - static_cast<float>(row)) * grid.cell;

        eng::Sprite* frame = picture(kIconFrame);
        fitTo(frame, grid.frame);
        frame->setPosition(x, y);
        addChild(frame, 1);

        eng::MenuItemImage* icon =
            makeButton(m_icons[i].path, i, [this](eng::MenuItem* sender) { menuItemsCallback(sender); });
        m_textures.push_back(icon->getNormalImage()->getTexture());
        fitTo(icon, grid.icon);
        icon->setPosition(x, y);
        m_menu->addChild(icon);

        if (m_icons[i].installed == 1) {
            // For a 58-point icon the mark is 29 points wide and its centre sits about 18.6 points
            // up and to the right, so it overhangs the icon but stays within the 72-point frame.
            // Layer 20 puts it above the menu, which is at 10.
            eng::Sprite* mark = picture(kInstalledMark);
            fitTo(mark, grid.icon * 0.5f);
            mark->setPosition(x + grid.icon * 0.32f, y + grid.icon * 0.32f); // the top right corner
            addChild(mark, 20);
        }
    }
}

void MoreLayer::buildButtons() {
    const eng::Director& director = eng::Director::get();
    const eng::Size size = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    auto button = [this](int slot, int tag, float x, float y, eng::MenuCallback callback) {
        eng::MenuItemImage* item = makeButton(m_pictures.path[slot], tag, std::move(callback));
        m_textures.push_back(item->getNormalImage()->getTexture());
        item->setPosition(x, y);
        m_menu->addChild(item);
    };
    button(kMoreButton, kTagMore, cx - 110, origin.y + 70, [this](eng::MenuItem* s) { menuMoreCallback(s); });
    button(kStartButton, kTagStart, cx + 110, origin.y + 70, [this](eng::MenuItem* s) { menuStartCallback(s); });
    button(kCloseButton, kTagClose, origin.x + size.width - 40, origin.y + size.height - 40,
           [this](eng::MenuItem* s) { menuStartCallback(s); });
}

void MoreLayer::menuItemsCallback(eng::MenuItem* sender) {
    const int i = sender->getTag();
    // The tag is the index into m_icons, so only 0 to 11 may pass; the tags of the other buttons
    // start at 100.
    if (m_bLeaving || i < 0 || i >= kIconCount) {
        return;
    }
    playEffect(kButtonSound);
    doGameCall(m_icons[i].id);
}

void MoreLayer::menuStartCallback(eng::MenuItem* sender) {
    (void)sender;
    leaveForTitle();
}

void MoreLayer::menuMoreCallback(eng::MenuItem* sender) {
    (void)sender;
    if (m_bLeaving) {
        return;
    }
    playEffect(kButtonSound);
    doHomepageCall();
}

void MoreLayer::cb_keyPressed(int keyCode) {
    if (keyCode == eng::KeyBack) {
        leaveForTitle();
    }
}

void MoreLayer::leaveForTitle() {
    if (m_bLeaving) {
        return;
    }
    // Set before the teardown, so a second tap or back key finds the flag and cannot request the
    // title screen twice.
    m_bLeaving = true;
    pre_replaceScene();
    replace_screen(Screen::Title);
}

void MoreLayer::pre_replaceScene() {
    m_listeners.removeAll();
    m_menu->setEnabled(false);
    // The icon frame's texture can be listed 12 times. unique drops only equal neighbours, so
    // sorting comes first, and each texture is then removed once.
    std::sort(m_textures.begin(), m_textures.end());
    m_textures.erase(std::unique(m_textures.begin(), m_textures.end()), m_textures.end());
    for (eng::Texture* texture : m_textures) {
        eng::TextureCache::get().removeTexture(texture); // the sprites keep theirs while they live
    }
    m_textures.clear();
}

void MoreLayer::dumpScreen(Json::Value& out) const {
    Json::Value icons(Json::arrayValue);
    Json::Value installed(Json::arrayValue);
    for (const _IconInfo& icon : m_icons) {
        // Without a list m_icons holds only default entries, so both arrays stay empty; otherwise
        // the same position in both describes the same app.
        if (m_bHaveList) {
            icons.append(icon.id);
            installed.append(icon.installed);
        }
    }
    out["orientation"] = m_cOrientation;
    out["icons"] = icons;
    out["installed"] = installed;
}
