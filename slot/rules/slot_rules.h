#pragma once

#include "slot/rules/slot_machine.h"
#include "slot/rules/slot_view.h"

#include <cstdint>

// The slot machine's rules and game cycle, apart from any picture: the state of SlotMachine and the machine's
// own operations, driven by the 0.1 s tick (cb_SlotmachineTimer), the player's buttons and the reels' stop
// reports. The scene, the tests and the simulator run the same object.
//
// The view must report every popup opening or closing (popup_opened / popup_closed), whoever opened it.
class SlotRules {
public:
    explicit SlotRules(SlotView& view);

    SlotMachine& machine() { return m_; }
    const SlotMachine& machine() const { return m_; }

    // Entering the machine: disabled, the balance shown, the class-select popup open. Call once, after the
    // frame's init (which leaves the machine in state 1).
    void enter_table();
    // Leaving (the scene's pre_replaceScene): stakes still in betting go back to the balance, a spin's win not
    // yet credited is paid, and the balance is saved.
    void pre_replaceScene();

    // The 0.1 s tick.
    void cb_SlotmachineTimer();

    // Input.
    void cb_gamebtn_touched(int tag);  // the six machine buttons
    void popupbtn_touched(int button); // answers of popups 1 and 3
    void lvlbtn_touched();             // the level-up panel dismissed
    void popup_opened();
    void popup_closed();

    // A reel (0..2) came to rest.
    void cb_SlotRollong_done(int reel);

    // The game's operations.
    void game_init();
    void gameinit_betting_reset();
    void game_result();
    void betLineView();
    void gamebtn_enable();
    void gamebtn_all_disable();
    void gameview_disable();
    void gradeChangeAfterPopup();
    void bettingClickAfterProc();

    // The bet unit: the selected chip of the current grade and row.
    std::int64_t bet_unit() const;
    std::int64_t total_bet() const;
    // Whether Bet+ may add a line now, and whether Double may act now.
    bool add_line_allowed() const;
    bool double_allowed() const;
    // Whether line 1..5 (index line - 1) is doubled: its bet above the bet unit.
    bool line_doubled(int lineIndex) const;

private:
    // Betting (slot_betting.cpp).
    void bet_plus();
    void bet_minus();
    void double_bets();
    void switch_auto(bool on);
    void clear_stakes();
    void return_stakes();

    // The cycle (slot_cycle.cpp).
    void spin(bool automatic);
    void state_betting();
    void state_starting();
    void state_result();
    void credit_payout();
    void result_blink();
    void end_checks();
    void lead_on();
    void leave_table();
    void answer_class_select_ok();

    void set_button(int tag, SlotButtonMode mode) { m_.look.buttons[tag] = mode; }
    void show_auto_switch(bool live);
    void play(const char* file) { view_.playSound(file); }

    SlotView& view_;
    SlotMachine m_;
};
