#include "roulette_harness.h"

#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

void RouletteTestView::chip_move_zone_dealer(int spot, bool report) {
    flights.push_back({true, spot, 0, report, rules().game().tick});
    houseNet += rules().game().bets[spot];
    InstantRouletteView::chip_move_zone_dealer(spot, report);
}

void RouletteTestView::chip_move_dealer_zone(int spot, std::int64_t amount, bool report) {
    flights.push_back({false, spot, amount, report, rules().game().tick});
    winsFlying += amount;
    InstantRouletteView::chip_move_dealer_zone(spot, amount, report);
}

void RouletteTestView::openPopup(int type, bool closable) {
    popups.push_back(type);
    InstantRouletteView::openPopup(type, closable);
}

void RouletteTestView::showWin(std::int64_t amount, std::int64_t step) {
    wins.push_back(amount);
    winSteps.push_back(step);
    houseNet -= winsFlying; // every winning spot is paid by the one credit
    winsFlying = 0;
}

bool RouletteTestView::played(const std::string& file) const {
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

TouchPoint touch_point(int spot) {
    // The grid's own areas, in touch coordinates: straights by cell, 0 and 00 above, the outside spots.
    struct Area {
        int spot;
        TouchPoint centre;
    };
    static const Area kAreas[] = {
        {0, {274, 572}},      {1, {370, 572}},      {142, {148, 498.5f}}, {143, {148, 403.5f}}, {144, {148, 308.5f}},
        {145, {148, 213.5f}}, {146, {199, 482.5f}}, {147, {199, 355.5f}}, {148, {199, 226.5f}}, {149, {442, 451.5f}},
        {150, {442, 259.5f}}, {151, {258, 145.5f}}, {152, {322, 145.5f}}, {153, {386, 145.5f}},
    };
    for (const Area& area : kAreas)
        if (area.spot == spot)
            return area.centre;
    if (spot >= 2 && spot <= 37) {
        const int n = spot - 1;
        return {258.0f + 64.0f * ((n - 1) % 3), 531.0f - 32.0f * ((n - 1) / 3)};
    }
    const BetSpot& s = spot_table().at(static_cast<std::size_t>(spot));
    return {240.0f + s.x, s.y + 120.0f};
}

std::int64_t second_drawing(int pocket, std::int64_t from) {
    for (std::int64_t s = from;; ++s) {
        std::srand(static_cast<unsigned>(s));
        if (std::rand() % 38 == pocket)
            return s;
    }
}

RouletteHarness::RouletteHarness(std::int64_t money, int grade, int chipRow, bool saveFiles) {
    char pattern[] = "/tmp/lumaro-ro-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("no temporary directory");
    dir_ = pattern;
    set_writable_directory(dir_ + "/");
    if (saveFiles) {
        infoRead(); // nothing to read: builds the paths the writes use
        moneyInfoRead();
    }
    host = std::make_shared<RecordingHost>();
    set_host_backend(host);
    set_game_clock({[this] { return static_cast<std::time_t>(clockBase + ticks / 10); }, {}});

    const std::int8_t info[8] = {0, 1, 0, static_cast<std::int8_t>(grade), static_cast<std::int8_t>(chipRow), 0, 0, 0};
    std::memcpy(ex_cInfo, info, sizeof info);
    stakes_dealt();
    ex_lMyMoney = money;
    ex_lTmpMyMoney = money;
    ex_cPopupType = 0;
    ex_bCall = 0;
    ex_cCharge = 0;
    ex_bNextGame = 0;
    ex_cTmpGradeOffset = static_cast<std::int8_t>(grade);
    ex_cTmpChipOffset = static_cast<std::int8_t>(chipRow);
    set_minmax_bet();
    view.attach(rules);
}

RouletteHarness::~RouletteHarness() {
    set_host_backend(nullptr);
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void RouletteHarness::tick(int n) {
    for (int i = 0; i < n; ++i) {
        ++ticks;
        view.advance();
        rules.cb_RouletteTimer();
        view.deliver();
    }
}

bool RouletteHarness::tick_until(const std::function<bool()>& reached, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (reached())
            return true;
        tick();
    }
    return reached();
}

void RouletteHarness::press(int tag) {
    rules.cb_gamebtn_touched(tag);
    view.deliver();
}

void RouletteHarness::answer(int button) {
    rules.popupbtn_touched(button);
    view.deliver();
}

void RouletteHarness::open_table() {
    rules.enter_table();
    view.deliver();
    answer(kRoPopupOk);
    if (g().gameState != RO_STATE_BETTING)
        throw std::runtime_error("the class popup's OK did not open betting");
}

bool RouletteHarness::drop(int chip, int spot) {
    if (!rules.pick_up(chip))
        return false;
    const TouchPoint at = touch_point(spot);
    rules.drag_to(at.x, at.y);
    rules.drop_at(at.x, at.y);
    view.deliver();
    return true;
}

void RouletteHarness::spin_to(int pocket) {
    const std::int64_t now = clockBase + ticks / 10;
    clockBase += second_drawing(pocket, now) - now;
    press(RO_BTN_SPIN);
    if (!tick_until([&] { return g().gameState != RO_STATE_SPINNING; }, 500))
        throw std::runtime_error("the wheel never stopped");
}

void RouletteHarness::settle() {
    if (!tick_until([&] { return g().gameState == RO_STATE_BETTING || view.left || g().gameState == RO_STATE_LEVELUP; },
                    500))
        throw std::runtime_error("the settlement never ended");
}

std::int64_t RouletteHarness::saved_money() const {
    std::ifstream in(dir_ + "/lumaroMoney.dat", std::ios::binary);
    std::int64_t value = 0;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? value : -1;
}
