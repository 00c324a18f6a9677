#pragma once

#include "videopoker/rules/videopoker_machine.h"
#include "videopoker/rules/videopoker_view.h"

#include <cstdint>

// The video poker machine's rules and game cycle, apart from any picture: jacks or better on a main hand and
// up to four extra hands with decks of their own, driven by the 0.1 s tick (cb_VideoPokerTimer), by the
// user's input and by the view's reports that a card has turned. The scene, the tests and the simulator run
// the same object.
//
// The view must report a popup opening or closing (popup_opened / popup_closed) whoever opened it.
class VideoPokerRules {
public:
    explicit VideoPokerRules(VideoPokerView& view);

    VideoPokerMachine& machine() { return m_; }
    const VideoPokerMachine& machine() const { return m_; }

    // Entering the machine: disabled, the balance shown, the class-select popup open. Call once, after the
    // frame's init (which leaves the machine in state 1).
    void enter_table();
    // Leaving (the scene's pre_replaceScene): stakes still in betting go back to the balance; once the draw
    // has begun every hand is settled and paid first.
    void pre_replaceScene();

    // The 0.1 s tick.
    void cb_VideoPokerTimer();

    // Input.
    void cb_gamebtn_touched(int tag);     // 0 Bet+, 1 Bet-, 2 Rebet, 3 Deal, 4 Change, 5 Ok
    void cb_moredealbtn_touched(int tag); // buys extra hand tag + 1
    void cb_holdbtn_touched(int pos);     // the hold button under main card pos
    void card_touched(int pos);           // a touch that began and ended on main card pos
    void bought_hand_touched(int hand);   // a touch that began and ended on bought extra hand 1..4
    void popupbtn_touched(int button);    // answers of popups 1 and 3
    void lvlbtn_touched();                // the level-up panel dismissed
    void popup_opened();
    void popup_closed();

    // Reports from the view.
    void cb_card_turned(const CardTurn& turn);

    // The game's operations.
    void game_init();
    void gameinit_betting_reset();
    void gamebtn_enable();
    void gamebtn_all_disable();
    void gameview_disable();
    void holdProc(int pos);
    void ok_clickProc();
    void game_result(int hand);
    void moredeal_enable(int extra, bool on);

    // The bet unit (the selected chip of the grade and chip row), the stake of every active hand, and their sum.
    std::int64_t bet_unit() const;
    std::int64_t hand_stake() const { return bet_unit() * m_.betLevel; }
    std::int64_t bet_sum() const;
    int active_hands() const;
    bool may_buy() const; // whether one more extra hand could be bought now

private:
    // Betting (videopoker_betting.cpp).
    void bet_plus();
    void bet_minus();
    void rebet();
    void restake();
    void deal();
    void clear_bets();

    // Deal, holds and draw (videopoker_play.cpp).
    void turn(CardTurn::Phase phase, int hand, int pos, std::int8_t from, std::int8_t to);
    void deal_turned();
    void draw();
    void draw_next(int hand);
    void down_next(int hand);
    void show_holds();
    void show_hint();
    void hide_hint();

    // The cycle (videopoker_cycle.cpp).
    void state_betting();
    void state_holding();
    void state_result();
    void payout();
    void end_of_game();
    void start_next_game();
    void class_popup_answered();
    void leave_table();

    // The look (videopoker_rules.cpp).
    void set_control(ControlLook& look, bool& saved, Control mode, bool enabled);
    void set_game(int tag, Control mode, bool enabled);
    void set_hold_buttons(Control mode, bool enabled);
    void set_touches(bool enabled);
    void set_all(Control mode, bool enabled);
    void refresh_money_look();
    void hide_ranks();
    void open_popup(int type, bool closable);
    void play(const char* file) { view_.playSound(file); }

    VideoPokerView& view_;
    VideoPokerMachine m_;
};
