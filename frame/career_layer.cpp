/*
 * Shows the career records as an overlay on the running scene and freezes what lies under it.
 * toggle() first holds the scene's existing children, then adds the layer and notes it in g_open,
 * the one pointer that says whether the screen is open. Closing, by touch, back key or a second
 * toggle, resumes exactly what was held and then removes the layer. The destructor does the same
 * release for a layer that goes away with its scene.
 */
#include "frame/career_layer.h"

#include "engine/director.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/career_panel.h"
#include "frame/screen_pieces.h"
#include "state/career.h"

#include <memory>

namespace {

constexpr int kCareerZ = 10000; // above everything a screen draws
constexpr int kCareerTag = 0x43415245;
constexpr float kPanelWidth = 464;
constexpr float kPanelHeight = 134;
// Panels are 134 high and 142 apart, which leaves a gap of 8 between them.
constexpr float kPanelStep = 142;
constexpr float kFirstPanelY = 676;
constexpr float kChartWidth = 120;
constexpr float kChartHeight = 84;

const eng::Color4B kGold{255, 214, 90, 255};
const eng::Color4B kText{240, 240, 240, 255};
const eng::Color4B kChartBack{20, 40, 30, 220};
const eng::Color4B kChartBar{90, 200, 120, 255};
const eng::Color4B kChartLast{255, 214, 90, 255};

CareerLayer* g_open = nullptr;

// The anchor makes `at` the left end and vertical middle of the text; the title and hint reset it
// to the centre.
eng::Label* text(const std::string& s, float size, eng::Color4B colour, eng::Vec2 at) {
    eng::Label* label = textLabel(size);
    label->setString(s);
    label->setTextColor(colour);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    return label;
}

// Every node under `root`, root first.
void collect(eng::Node* root, std::vector<eng::Node*>& out) {
    out.push_back(root);
    for (eng::Node* child : root->getChildren())
        collect(child, out);
}

} // namespace

CareerLayer* CareerLayer::create() {
    auto* layer = new CareerLayer();
    layer->init();
    return layer;
}

bool CareerLayer::isOpen() {
    return g_open != nullptr;
}

// Also returns true when it closes the layer, so true means that the call did something.
bool CareerLayer::toggle() {
    if (g_open) {
        g_open->close();
        return true;
    }
    eng::Scene* scene = eng::Director::get().getRunningScene();
    if (!scene)
        return false;
    CareerLayer* layer = create();
    // Must come before addChild(), or the layer would pause itself and its own input along with
    // the screen.
    layer->holdScene(scene);
    scene->addChild(layer, kCareerZ, kCareerTag);
    g_open = layer;
    return true;
}

// After close() both lists are empty and g_open is already cleared, so this repeats nothing.
CareerLayer::~CareerLayer() {
    releaseScene();
    if (g_open == this)
        g_open = nullptr;
}

void CareerLayer::init() {
    const float cx = 240;
    addChild(makeDimmer({cx, 400}));
    eng::Label* title = text("CAREER", 30, kGold, {cx, 770});
    title->setAnchorPoint({0.5f, 0.5f});
    addChild(title);
    for (int table = 0; table < kCareerTables; ++table)
        buildPanel(table, kFirstPanelY - kPanelStep * static_cast<float>(table));
    eng::Label* hint = text("BACK or tap to close", 16, kText, {cx, 20});
    hint->setAnchorPoint({0.5f, 0.5f});
    addChild(hint);

    // It takes every touch and the keys while it is open.
    auto touch = std::make_shared<eng::TouchListener>();
    touch->swallow = true;
    touch->onBegan = [](const eng::Touch&) { return true; };
    // Closes when the touch ends, not when it begins.
    touch->onEnded = [this](const eng::Touch&) { close(); };
    m_listeners.addTouch(this, touch, -1000);
    m_listeners.addKey(this, [this](int keyCode) {
        if (keyCode == eng::KeyBack)
            close();
    });
}

void CareerLayer::buildPanel(int table, float centreY) {
    const auto which = static_cast<CareerTable>(table);
    // The number of the table is both the CareerTable value and the index into the record's
    // tables, so the two orders must agree. The texts are built once and show the record as it is
    // at opening.
    const CareerTableRecord& record = career_record().tables[static_cast<std::size_t>(table)];
    addChild(makePopupWindow({kPanelWidth, kPanelHeight}, {240, centreY}));
    // For the first panel, centred on y 676, left is 240 - 232 + 14 = 22 and top is 676 + 67 =
    // 743.
    const float left = 240 - kPanelWidth / 2 + 14;
    const float top = centreY + kPanelHeight / 2;
    addChild(text(career_table_title(which), 21, kGold, {left, top - 16}));
    float y = top - 40;
    for (const std::string& line : career_panel_lines(which, record)) {
        addChild(text(line, 13, kText, {left, y}));
        y -= 19;
    }

    // The chart of the balance after each of the last games, the newest bar in gold.
    const float chartLeft = 240 + kPanelWidth / 2 - 14 - kChartWidth;
    const float chartBottom = centreY - kChartHeight / 2 - 6;
    eng::LayerColor* back = eng::LayerColor::create(kChartBack, kChartWidth, kChartHeight);
    back->setPosition(chartLeft, chartBottom);
    addChild(back);
    const std::string games = record.chartCount == 1 ? " game" : " games";
    eng::Label* caption = text("balance, last " + std::to_string(record.chartCount) + games, 11, kText,
                               {chartLeft, chartBottom + kChartHeight + 9});
    addChild(caption);
    // Bars reach at most 80 of the chart's 84 and stand 2 above its bottom, leaving a margin of 2
    // at both ends. The lowest is 2 high, so it can still be seen.
    const std::vector<float> bars = career_chart_bars(record, kChartHeight - 4, 2);
    // The width is shared among the full number of games, so a short history fills just the left
    // part.
    const float step = kChartWidth / static_cast<float>(kCareerChartGames);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const bool last = i + 1 == bars.size();
        eng::LayerColor* bar = eng::LayerColor::create(last ? kChartLast : kChartBar, step, bars[i]);
        bar->setPosition(chartLeft + step * static_cast<float>(i), chartBottom + 2);
        addChild(bar);
    }
}

void CareerLayer::holdScene(eng::Scene* scene) {
    eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
    for (eng::Node* child : scene->getChildren()) {
        // Skipping it here also keeps releaseScene() from resuming input that something else
        // paused.
        if (events.isPausedRoot(child))
            continue; // a screen being left holds its own input
        // The retain keeps the pointer valid if the screen drops the child while this layer is
        // open.
        child->retain();
        events.pauseListenersUnder(child);
        m_heldInput.push_back(child);
    }
    // The scene itself is not held: it owns this layer, and holding it would keep both alive for ever.
    std::vector<eng::Node*> nodes;
    for (eng::Node* child : scene->getChildren())
        collect(child, nodes);
    for (eng::Node* node : nodes) {
        // A node that was paused before stays out of m_held and so remains paused after closing.
        if (node->isPaused())
            continue;
        node->retain();
        node->pause();
        m_held.push_back(node);
    }
}

void CareerLayer::releaseScene() {
    // The layer may be destroyed during exit, after the Director; its dispatcher must not be asked
    // for then, but the retains are still given back.
    const bool director = !eng::Director::isDestroyed();
    for (eng::Node* node : m_held) {
        node->resume();
        node->release();
    }
    m_held.clear();
    for (eng::Node* node : m_heldInput) {
        if (director)
            eng::Director::get().getEventDispatcher().resumeListenersUnder(node);
        node->release();
    }
    m_heldInput.clear();
}

void CareerLayer::close() {
    if (g_open != this)
        return;
    g_open = nullptr;
    releaseScene();
    m_listeners.removeAll();
    // Last, because it may destroy this layer: no member may be used after it.
    removeFromParent();
}
