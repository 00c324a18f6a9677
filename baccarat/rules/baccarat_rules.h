#pragma once

#include "baccarat/rules/baccarat_table.h"
#include "baccarat/rules/baccarat_view.h"

#include <cstdint>

// The baccarat table's rules and coup sequence, apart from any picture: the state of BaccaratTable and the
// table's own operations, driven by the 0.1 s tick (cb_BaccaratTimer), by the user's input and by the view's
// reports that a flight has landed. The scene, the tests and the simulator run the same object.
//
// The view must report every popup opening or closing (popup_opened / popup_closed) and deliver every landing
// callback of a flight it was asked to fly, after the call that started it returned.
class BaccaratRules {
public:
    explicit BaccaratRules(BaccaratView& view);

    BaccaratTable& table() { return t_; }
    const BaccaratTable& table() const { return t_; }

    // Entering the table: the shoe, the name deck, the class-select popup. Call once, after the frame's init.
    void enter_table();
    // Leaving (the scene's pre_replaceScene): bets still in betting go back to the balance; from the deal on,
    // the coup's cards are fixed and what they bring the user is paid at once.
    void pre_replaceScene();

    // The 0.1 s tick.
    void cb_BaccaratTimer();

    // Input.
    void zone_touched(int zone);       // a touch ended on a betting zone
    void history_touched();            // a touch ended on the history board's handle or strip
    void cb_gamebtn_touched(int tag);  // Rebet and Deal
    void popupbtn_touched(int button); // answers of popups 1 and 3
    void lvlbtn_touched();             // the level-up panel dismissed
    void popup_opened();
    void popup_closed();

    // Reports from the view.
    void cb_remainCardNum_view();
    void cb_cardShoe_done(const BaccaratCardFlight& flight);
    void cb_chipmove_user_zone(const BaccaratChipFlight& flight);
    void cb_chipmove_zone_user(const BaccaratChipFlight& flight);
    void cb_chipmove_zone_dealer(const BaccaratChipFlight& flight);
    void cb_chipmove_dealer_zone(const BaccaratChipFlight& flight);
    void cb_historyMove_done(bool collapsed);
    void cb_shuffle_ing();

    // The game's operations.
    void game_init();
    void card_first_get_6();
    void set_user_bettingMoney(int seat, int zone, std::int64_t amount);
    void set_others_betting(int k, int t);
    void setHurryup(int seat);
    void rebetproc();
    void win_history_write();
    bool dealer_win_proc();
    bool push_proc();
    bool user_win_proc();
    void resultAfterProc();
    void otherInfo_init(int seat, std::int8_t nameIndex);

    // The shoe card the k-th card of this coup is.
    std::int8_t coup_card(int k) const;
    std::int64_t user_bets() const;
    // What the coup still owes the user: credits in the air and, once the cards decided, the bets' returns.
    std::int64_t user_owed() const;
    // Whether the coup's outcome is fixed: from the deal on, its cards are.
    bool coup_decided() const;
    // The coup played to its end with its own cards, from what has landed so far.
    Tableau coup_outcome() const;

private:
    // The cycle (baccarat_cycle.cpp).
    void state_search();
    void state_betting();
    void state_dealing();
    void state_result();
    void state_history();
    void state_reshuffle();
    void next_coup();
    void leave_table();
    void answer_class_select_ok();
    bool settlement_owed() const;

    // Bets (baccarat_betting.cpp).
    void deal_pressed();
    void start_dealing();
    void user_bet_landed();
    void replace_leaving_players();
    void run_betting_hurryup();

    // The deal and the result (baccarat_deal.cpp).
    void throw_card();
    void show_result();
    void report_result(int winner);

    // Settlement (baccarat_settlement.cpp).
    void credit_user(std::int64_t amount);

    // Flights and the look (baccarat_rules.cpp).
    void fly_chips(const BaccaratChipFlight& flight);
    void chip_flight_done();
    void set_button(int tag, BacButtonMode mode, bool enabled);
    void reset_betChip_btn(bool enable);
    void refresh_bet_label(int seat);
    void clear_table_look();
    void clear_bubbles();
    void gameview_disable();
    void open_popup(int type, bool closable) { view_.openPopup(type, closable); }
    void play(const char* file) { view_.playSound(file); }
    std::int64_t seat_bets(int seat) const;

    BaccaratView& view_;
    BaccaratTable t_;
};
