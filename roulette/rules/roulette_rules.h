#pragma once

#include "roulette/rules/roulette_game.h"
#include "roulette/rules/roulette_view.h"

#include <cstdint>

// The roulette table's rules and spin cycle, apart from any picture: bets on the 154 spots, the spin's draw,
// settlement, auto mode and the history, driven by the 0.1 s tick (cb_RouletteTimer), by the user's touches
// and by the wheel layer's reports. The scene and the tests run the same object.
//
// Money: a chip dropped on a spot leaves the balance at once and is held (state/money.h) until the spin; auto
// mode's repeated stakes reach the board only together with their money; leaving during betting returns
// exactly what lies on the board.
class RouletteRules {
public:
    explicit RouletteRules(RouletteView& view);

    RouletteGame& game() { return g_; }
    const RouletteGame& game() const { return g_; }

    // Entering the table: state 1 and the class-select popup. Call once, after the frame's init.
    void enter_table();
    // Leaving (the scene's pre_replaceScene): stakes still in betting go back to the balance and are saved.
    void pre_replaceScene();

    // The 0.1 s tick.
    void cb_RouletteTimer();

    // Input.
    bool pick_up(int chip);         // a touch began on rack chip 0..4: true when it is picked up for dragging
    void drag_to(float x, float y); // the dragged chip moved; (x, y) is the finger
    void drop_at(float x, float y); // the finger was lifted
    void cb_gamebtn_touched(int tag);
    void popupbtn_touched(int button);
    void lvlbtn_touched();
    void popup_opened();
    void popup_closed();
    void info_touched();    // the information button: its popup opens while the button is shown
    void touch_ended();     // any touch end closes the information popup
    void history_touched(); // the history strip was tapped: it slides open or closed

    // Reports from the view.
    void cb_tableMove_done();
    void cb_rouletteTable_call(int event);
    void cb_historyMove_done();

    // The game's operations.
    std::int16_t spot_under(float x, float y) const; // the spot a chip dragged at finger (x, y) aims at
    bool isGetBetting(int spot);
    void spin_start();
    void rebetproc();
    void game_init();
    void resultAfterProc();

    // The money the table holds on the board now (stakes not yet settled).
    std::int64_t board_total() const;

private:
    void state_betting();
    void state_settlement();
    void state_history();
    void settle_spots();
    void pay_winners();
    void credit_winnings();
    void add_history();
    void auto_place();
    void auto_off();
    bool place_saved_stakes();
    void leave_table();
    void answer_class_select_ok();
    void start_betting_after_confirm();
    void refresh_rack();
    void set_button(int tag, RoButtonMode mode, bool enabled);
    void set_bet_buttons(bool usable);
    void set_auto_buttons(bool usable);
    void show_auto_picture();
    void close_history_strip();
    void play(const char* file) { view_.playSound(file); }

    RouletteView& view_;
    RouletteGame g_;
};
