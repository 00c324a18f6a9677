#pragma once

#include "host/host_backend.h"
#include "recording_host.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// The shared game state one table's rules run on in a test: a fresh player state of the given balance, grade
// and chip row, a save directory of its own, a recording host and a game clock that moves one second every
// ten ticks from clockBase.
class FreshGameState {
public:
    // Without save files the balance is never written (nor reported to the host): for long runs.
    FreshGameState(std::int64_t money, int grade, int chipRow, bool saveFiles) {
        char pattern[] = "/tmp/lumaro-table-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        set_writable_directory(dir_ + "/");
        reset_career();
        if (saveFiles) {
            infoRead(); // nothing to read: builds the paths the writes use
            moneyInfoRead();
            careerRead();
        }
        host = std::make_shared<RecordingHost>();
        set_host_backend(host);
        set_game_clock({[this] { return now(); }, {}});

        const std::int8_t info[8] = {0, 1, 0, static_cast<std::int8_t>(grade), static_cast<std::int8_t>(chipRow),
                                     0, 0, 0};
        std::memcpy(ex_cInfo, info, sizeof info);
        stakes_dealt(); // no stake of an earlier table is held
        ex_lMyMoney = money;
        ex_lTmpMyMoney = money;
        ex_cPopupType = 0;
        ex_bCall = 0;
        ex_cCharge = 0;
        ex_bNextGame = 0;
        ex_cTmpGradeOffset = static_cast<std::int8_t>(grade);
        ex_cTmpChipOffset = static_cast<std::int8_t>(chipRow);
        set_minmax_bet();
    }
    ~FreshGameState() {
        set_host_backend(nullptr);
        set_game_clock({});
        ex_cPopupType = 0;
        stakes_dealt();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    FreshGameState(const FreshGameState&) = delete;
    FreshGameState& operator=(const FreshGameState&) = delete;

    std::time_t now() const { return clockBase + static_cast<std::time_t>(ticks / 10); }
    // The balance in "lumaroMoney.dat"; -1 when there is none.
    std::int64_t saved_money() const {
        std::ifstream in(dir_ + "/lumaroMoney.dat", std::ios::binary);
        std::int64_t value = 0;
        in.read(reinterpret_cast<char*>(&value), sizeof value);
        return in ? value : -1;
    }

    std::shared_ptr<RecordingHost> host;
    std::int64_t ticks = 0;
    std::time_t clockBase = 1700000000;

private:
    std::string dir_;
};

// A table's rules and their instant view on a FreshGameState: a tick advances the view's flights, runs the
// rules' timer `Timer` and delivers what landed; a press or a popup answer is delivered at once.
template <typename View, typename Rules, void (Rules::*Timer)()> class RulesHarness : public FreshGameState {
public:
    explicit RulesHarness(std::int64_t money = 100000, int grade = 0, int chipRow = 1, bool saveFiles = true)
        : FreshGameState(money, grade, chipRow, saveFiles) {
        view.attach(rules);
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            view.advance();
            (rules.*Timer)();
            view.deliver();
        }
    }
    bool tick_until(const std::function<bool()>& reached, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (reached())
                return true;
            tick();
        }
        return reached();
    }
    void press(int tag) {
        rules.cb_gamebtn_touched(tag);
        view.deliver();
    }
    void answer(int button) {
        rules.popupbtn_touched(button);
        view.deliver();
    }
    // Enters the table and answers its class popup with `ok`.
    void enter_with(int ok) {
        rules.enter_table();
        view.deliver();
        answer(ok);
    }

    View view;
    Rules rules{view};
};
