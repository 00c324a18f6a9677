#include "slot/scene/slotmachine_layer.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/slot_list_view.h"
#include "slot/rules/slot_reels.h"

#include <string>

namespace {

// A reel: 104 x 218 points, cells of 74, the strip's 17 symbols twice over; a stop index shows that strip
// position in the top row.
constexpr float kReelWidth = 104;
constexpr float kReelHeight = 218;
constexpr float kCellHeight = 74;
// Equals the view height less the height of both strip copies: 218 - 34 * 74 = -2298. It has to
// change together with the cell height, the reel height or the strip length.
constexpr float kRefreshBottom = -2298;
constexpr float kWheelSpeed = 18;

// Indexed by strip value less one, since the values in kReelStrips start at 1: a 1 picks the
// orange and a 6 the crown.
constexpr const char* kSymbolFrames[kSymbolCount] = {"ObjectOrange.webp", "ObjectCherry.webp", "ObjectBar.webp",
                                                     "Object7Blue.webp",  "Object7red.webp",   "ObjectCrown.webp"};

// Per line: unlit, lit and doubled marker pictures, and its win line.
struct LinePictures {
    const char* unlit;
    const char* lit;
    const char* doubled;
    const char* winLine;
};
constexpr LinePictures kLinePictures[kLineCount] = {
    {"slot/BetPoinOff2.webp", "slot/BetPoinOn2.webp", "slot/BetPoinOn5.webp", "slot/LineMade2.webp"},
    {"slot/BetPoinOff2.webp", "slot/BetPoinOn2.webp", "slot/BetPoinOn5.webp", "slot/LineMade2.webp"},
    {"slot/BetPoinOff2.webp", "slot/BetPoinOn2.webp", "slot/BetPoinOn5.webp", "slot/LineMade2.webp"},
    {"slot/BetPoinOff1.webp", "slot/BetPoinOn1.webp", "slot/BetPoinOn4.webp", "slot/LineMade1.webp"},
    {"slot/BetPoinOff3.webp", "slot/BetPoinOn3.webp", "slot/BetPoinOn6.webp", "slot/LineMade3.webp"},
};

// The index is the button's tag, so the order must match the places array in buildButtons and the
// tags that the touch callback receives.
constexpr const char* kButtonPictures[kSlotButtonCount] = {
    "video/ButtonBet+.webp", "video/ButtonBet-.webp", "slot/AutoOn.webp",
    "slot/AutoOff.webp",     "slot/Double.webp",      "slot/Spin.webp",
};

// The middle of the value field of the "TOTAL" plate, from the centre.
constexpr float kTotalFieldX = 90;

// The sprite is returned without a parent; each caller adds it at its own z.
eng::Sprite* placed(const std::string& picture, eng::Vec2 at) {
    eng::Sprite* sprite = namedSprite(picture);
    sprite->setPosition(at);
    return sprite;
}

} // namespace

void SlotmachineLayer::buildMachine() {
    addChild(placed("common/BG.webp", {cx(), cy()}), 0);
    addChild(placed("slot/Machine.webp", m_places.machine()), 1);
    addChild(placed("slot/Made.webp", m_places.payTable()), 2);
    // Picture numbers start at 1 while the array starts at 0, so m_highlights[0] holds
    // slot/Made1.webp.
    for (int n = 0; n < kSymbolCount; ++n) {
        m_highlights[n] = placed("slot/Made" + std::to_string(n + 1) + ".webp", m_places.highlight(n));
        addChild(m_highlights[n], 3);
    }
    // The window goes in at 2 and its shading at 4, which leaves 3 free for the reel that
    // buildReels puts between them.
    for (int reel = 0; reel < kReelCount; ++reel) {
        addChild(placed("slot/View.webp", m_places.window(reel)), 2);
        addChild(placed("slot/ViewShadow.webp", m_places.window(reel)), 4);
    }
    for (int n = 0; n < 2; ++n) {
        m_lights[n] = placed("slot/Light" + std::to_string(n) + ".webp", m_places.machine());
        // Both lights sit on the same spot, so just the first starts visible.
        m_lights[n]->setVisible(n == 0);
        addChild(m_lights[n], 6);
    }
}

void SlotmachineLayer::buildReels() {
    for (int r = 0; r < kReelCount; ++r) {
        SlotListView* reel = SlotListView::create(kStripLength);
        reel->setContentSize({kReelWidth, kReelHeight});
        // The second copy lets a stop near the strip's end still fill the rows below it: with stop
        // 16 on top, the next cells are symbols 0 and 1 of the other copy.
        for (int copy = 0; copy < 2; ++copy) {
            for (int i = 0; i < kStripLength; ++i) {
                eng::Node* cell = eng::Node::create();
                cell->setContentSize({kReelWidth, kCellHeight});
                const char* frame = kSymbolFrames[kReelStrips[r][i] - 1];
                eng::Sprite* symbol = eng::Sprite::createWithSpriteFrameName(frame);
                symbol->setName(frame);
                symbol->setPosition(kReelWidth / 2, kCellHeight / 2);
                cell->addChild(symbol);
                reel->pushBackItem(cell);
            }
        }
        reel->setWheelSpeed(kWheelSpeed);
        // The delays rise by one from reel to reel, 1 for the first, 2 for the second and 3 for
        // the third, so each reel has a different one.
        reel->setDelayTime(static_cast<float>(r + 1));
        reel->setRefreshBottomPos(kRefreshBottom);
        // Stop 0 is set one whole strip away from the refresh position, at -2298 + 17 * 74 =
        // -1040. The plain formula would give -2298, the refresh position itself; both places show
        // the same symbols because the strip is there twice.
        reel->setStopPos(0, kRefreshBottom + kCellHeight * kStripLength);
        // Stops 1 to 16 lie one cell apart, from -2224 for stop 1 up to -1114 for stop 16.
        for (int k = 1; k < kStripLength; ++k)
            reel->setStopPos(static_cast<char>(k), kRefreshBottom + kCellHeight * static_cast<float>(k));
        reel->setNumberPos(0);
        reel->setTag(r);
        reel->setStopCallback([this](SlotListView* stopped) { cb_SlotRollong_done(stopped); });
        const eng::Vec2 window = m_places.window(r);
        // Moves from the window's middle to the reel's lower left corner: a window centred on
        // (300, 200) puts the reel at (248, 91).
        reel->setPosition(window.x - kReelWidth / 2, window.y - kReelHeight / 2);
        // Each reel in a layer of its own, between the window and its shading.
        eng::Layer* holder = eng::Layer::create();
        holder->addChild(reel);
        addChild(holder, 3);
        m_reels[r] = reel;
    }
}

void SlotmachineLayer::buildMarkers() {
    for (int line = 0; line < kLineCount; ++line) {
        const LinePictures& p = kLinePictures[line];
        // Three pictures share each marker's point, and the higher z wins: doubled at 6 covers lit
        // at 5, which covers unlit at 4. The unlit one is never hidden here and no member keeps
        // it, so hiding the other two is enough to show the marker as off.
        for (int place = 0; place < 4; ++place) {
            const eng::Vec2 at = m_places.marker(line, place);
            addChild(placed(p.unlit, at), 4);
            m_litMarkers[line][place] = placed(p.lit, at);
            m_litMarkers[line][place]->setVisible(false);
            addChild(m_litMarkers[line][place], 5);
            m_doubledMarkers[line][place] = placed(p.doubled, at);
            m_doubledMarkers[line][place]->setVisible(false);
            addChild(m_doubledMarkers[line][place], 6);
        }
        m_winLines[line] = placed(p.winLine, m_places.winLine(line));
        m_winLines[line]->setVisible(false);
        addChild(m_winLines[line], 7);
    }
}

void SlotmachineLayer::buildLabels() {
    addChild(placed("common/Bet.webp", m_places.betLabel()), 2);
    addChild(placed("common/Total.webp", m_places.totalLabel()), 2);
    // The selected chip's short value beside "Bet": the rack sets its text and x, the machine its height.
    m_betCaption = eng::Label::createWithTTF("", "fonts/arial.ttf", 18);
    m_betCaption->setColor(eng::colors::Yellow);
    m_betCaption->setPosition(m_places.betLabel());
    addChild(m_betCaption, 3);
    m_totalLabel = eng::Label::createWithTTF("0", "fonts/arial.ttf", 18);
    m_totalLabel->setPosition(cx() + kTotalFieldX, m_places.totalLabel().y);
    addChild(m_totalLabel, 3);
    // The caption label must exist before the rack is given it, so these calls come after its
    // creation.
    m_chipRack.setKind(ChipRack::Kind::None);
    m_chipRack.setCaption(m_betCaption);
}

void SlotmachineLayer::buildButtons() {
    m_buttonMenu = eng::Menu::create();
    auto onButton = [this](eng::MenuItem* sender) { cb_gamebtn_touched(sender); };
    // In tag order, like kButtonPictures. Tags 2 and 3, the two auto pictures, share one place, so
    // they are meant to be shown one at a time.
    const eng::Vec2 places[kSlotButtonCount] = {m_places.betPlus(),    m_places.betMinus(),     m_places.autoSwitch(),
                                                m_places.autoSwitch(), m_places.doubleButton(), m_places.spin()};
    for (int tag = 0; tag < kSlotButtonCount; ++tag) {
        const std::string picture = kButtonPictures[tag];
        m_buttons[tag] = makeButton(picture, tag, onButton);
        m_buttons[tag]->setPosition(places[tag]);
        // Live and grey versions both start hidden, so no button can be seen until other code
        // picks which of the pair to show.
        m_buttons[tag]->setVisible(false);
        m_buttonMenu->addChild(m_buttons[tag]);

        // The normal and the pressed state each need a sprite of their own, because one node
        // cannot stand in two places of the tree.
        eng::Sprite* grey = namedSprite(picture);
        grey->setColor(eng::colors::Gray);
        eng::Sprite* greyPressed = namedSprite(picture);
        greyPressed->setColor(eng::colors::Gray);
        m_greyButtons[tag] = eng::MenuItemImage::createWithSprites(grey, greyPressed, nullptr, onButton);
        // Same tag and same callback as the live button, so cb_gamebtn_touched gets the same tag
        // whichever of the two was touched.
        m_greyButtons[tag]->setTag(tag);
        m_greyButtons[tag]->setName(picture + " (grey)");
        m_greyButtons[tag]->setPosition(places[tag]);
        m_greyButtons[tag]->setVisible(false);
        m_buttonMenu->addChild(m_greyButtons[tag]);
    }
    addChild(m_buttonMenu, 8);
}
