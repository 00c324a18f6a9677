#pragma once

#include "blackjack/rules/blackjack_table.h"
#include "blackjack/rules/blackjack_view.h"

#include <cstdint>

// The blackjack table's rules and game cycle, apart from any picture: the state of BlackjackTable and the
// table's own operations, driven by the 0.1 s tick (cb_BlackjackTimer), by the user's input and by the
// view's reports that a flight has landed. The scene and the tests run the same object.
//
// The view must report a popup opening or closing (popup_opened / popup_closed) whoever opened it, and must
// deliver every landing callback of a flight it was asked to fly, after the call that started it returned.
class BlackjackRules {
public:
    explicit BlackjackRules(BlackjackView& view);

    BlackjackTable& table() { return t_; }
    const BlackjackTable& table() const { return t_; }

    // Entering the table: the shoe, the name deck, the class-select popup. Call once, after the frame's
    // init (which leaves the table in state 1).
    void enter_table();
    // Leaving (the scene's pre_replaceScene): a stake still in betting goes back to the balance.
    void pre_replaceScene();

    // The 0.1 s tick.
    void cb_BlackjackTimer();

    // Input.
    void user_bet_touched();           // the user's betting circle (chip rack tag 5), on touch end
    void cb_gamebtn_touched(int tag);  // the seven table buttons
    void popupbtn_touched(int button); // answers of popups 1, 3 and 21
    void lvlbtn_touched();             // the level-up panel dismissed: a table chosen
    void popup_opened();
    void popup_closed();

    // Reports from the view.
    void cb_remainCardNum_view();
    void cb_cardShoe_first_done();
    void cb_cardShoe_player_done();
    void cb_chipmove_user_zone(const ChipFlight& flight);
    void cb_chipmove_zone_user(const ChipFlight& flight);
    void cb_chipmove_zone_dealer(const ChipFlight& flight);
    void cb_chipmove_dealer_zone(const ChipFlight& flight);
    void cb_resultView_disable(int seat);
    void cb_cardHiddenView_done();
    void cb_shuffle_ing();

    // The game's operations.
    void game_init();
    void card_first_get_12();
    void card_throw_animation();
    void set_user_bettingMoney(int seat, int hand, int slot, std::int32_t amount, bool rebuild);
    void rebetproc();
    void card_split(int place);
    void cardplay_next();
    void bust_proc();
    bool dealer_win_proc();
    bool push_proc();
    bool user_win_proc();
    void card_other_proc();
    void otherInfo_init(int seat, std::int8_t nameIndex);
    void gameview_disable();

    // Whether the user may double or split the current hand now.
    bool user_may_double() const;
    bool user_may_split() const;

private:
    // Cycle (blackjack_cycle.cpp).
    void state_search();
    void state_betting();
    void state_dealing();
    void state_insurance();
    void state_peek();
    void state_play();
    void state_settlement();
    void state_reshuffle();
    void user_turn_tick();
    void end_of_game();
    void start_reshuffle();
    void leave_table();
    void answer_class_select_ok();

    // Betting (blackjack_betting.cpp).
    void automatic_rebet();
    void deal_pressed();
    void start_dealing();
    void user_stake_landed();

    // The user's turn (blackjack_user_turn.cpp).
    void offer_user_actions();
    void user_action(int tag);
    void user_insurance_decision();
    void user_insurance_answer(bool yes);

    // Computer players (blackjack_other_play.cpp).
    void replace_leaving_players();
    void other_betting_turn(int seat, bool lastTick);
    void other_insurance_decision(int seat);
    void other_turn_step();
    void other_double();

    // The dealer and settlement (blackjack_settlement.cpp).
    void dealer_step();
    bool every_hand_over_21() const;
    void pay_blackjack();
    void peek_result();
    void credit_user(std::int64_t amount);
    bool collect_lost_insurance();

    // Deal (blackjack_deal.cpp).
    void throw_first_deal_card();
    void throw_play_card();
    void first_deal_done();
    void hit_user_card_landed(std::int8_t count);
    std::int8_t shoe_card(int offset) const;

    // Flights out and back (blackjack_rules.cpp): the play waits for its cards and a game ends only when
    // every chip has arrived.
    void fly_card(const CardFlight& flight);
    void fly_chips(const ChipFlight& flight);
    void card_flight_done();
    void chip_flight_done();

    // The look (blackjack_rules.cpp).
    void set_button(int tag, ButtonMode mode, bool enabled);
    void set_buttons(int first, int last, ButtonMode mode, bool enabled);
    void show_marker(Marker marker, int seat, int hand);
    void hide_marker(Marker marker);
    bool marker_shown(Marker marker) const;
    void set_hand_label(int seat, int hand, const char* text);
    void refresh_stake_label(int seat);
    void reset_betChip_btn(bool enable);
    void clear_table_look();
    void clear_bubbles();
    void clear_hurry_words();
    void open_popup(int type, bool closable);
    void play(const char* file) { view_.playSound(file); }
    std::int32_t stake_sum(int seat) const;
    std::int8_t count_hand(int seat, int hand, int count, bool resolve, char* text) const;

    BlackjackView& view_;
    BlackjackTable t_;
};
