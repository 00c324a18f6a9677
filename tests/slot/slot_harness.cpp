#include "slot_harness.h"

#include "slot/rules/slot_reels.h"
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

void SlotTestView::startReel(int reel, int stop) {
    reelStarts.emplace_back(reel, stop);
    InstantSlotView::startReel(reel, stop);
}

void SlotTestView::openPopup(int type, bool closable) {
    popups.push_back(type);
    InstantSlotView::openPopup(type, closable);
}

void SlotTestView::showWin(std::int64_t amount, std::int64_t step) {
    wins.push_back(amount);
    winSteps.push_back(step);
}

bool SlotTestView::played(const std::string& file) const {
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

SlotHarness::SlotHarness(std::int64_t money, int grade, int chipRow, bool saveFiles) {
    char pattern[] = "/tmp/lumaro-slot-XXXXXX";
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
    set_game_clock({[this] { return now(); }, {}});

    const std::int8_t info[8] = {0, 1, 0, static_cast<std::int8_t>(grade), static_cast<std::int8_t>(chipRow), 0, 0, 0};
    std::memcpy(ex_cInfo, info, sizeof info);
    stakes_dealt(); // no stake of an earlier machine is held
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

SlotHarness::~SlotHarness() {
    set_host_backend(nullptr);
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::time_t SlotHarness::now() const {
    return clockBase + static_cast<std::time_t>(ticks / 10);
}

void SlotHarness::tick(int n) {
    for (int i = 0; i < n; ++i) {
        ++ticks;
        view.advance();
        rules.cb_SlotmachineTimer();
        view.deliver();
    }
}

bool SlotHarness::tick_until(const std::function<bool()>& reached, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (reached())
            return true;
        tick();
    }
    return reached();
}

void SlotHarness::press(int tag) {
    rules.cb_gamebtn_touched(tag);
    view.deliver();
}

void SlotHarness::answer(int button) {
    rules.popupbtn_touched(button);
    view.deliver();
}

void SlotHarness::open_table() {
    rules.enter_table();
    view.deliver();
    answer(kSlotPopupOk);
    if (m().gameState != SLOT_STATE_BETTING)
        throw std::runtime_error("the machine did not open for betting");
}

void SlotHarness::arrange_stops(int a, int b, int c) {
    const SlotStops wanted{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c)};
    for (std::time_t t = now(); t < now() + 1000000; ++t) {
        std::srand(static_cast<unsigned>(t));
        if (draw_stops() == wanted) {
            clockBase += t - now();
            return;
        }
    }
    throw std::runtime_error("no second draws these stops");
}

void SlotHarness::stake_lines(int lines) {
    for (int i = 0; i < lines; ++i)
        press(SLOT_BTN_BET_PLUS);
}

void SlotHarness::spin_and_settle(int resultTicks) {
    press(SLOT_BTN_SPIN);
    if (!tick_until([&] { return m().gameState == SLOT_STATE_RESULT; }, 200))
        throw std::runtime_error("the reels never stopped");
    tick(resultTicks);
}

std::int64_t SlotHarness::saved_money() const {
    std::ifstream in(dir_ + "/lumaroMoney.dat", std::ios::binary);
    std::int64_t value = -1;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? value : -1;
}
