#pragma once

#include "frame/casino_base_layer.h"
#include "frame/chip_rack.h"

// The base of the five game tables: the casino base built as a table, the "+ amount" display and the
// balance count-up after a win, the chip stacks that show amounts lying on the table, the chip rack and the
// class-select popup's answers, and the grade check when the table is left.
//
// A win, at every table: ex_lTmpMyMoney = balance; balance += win; moneyInfoWrite(); setPlusMoney(win);
// then m_nCountStep = win / 10 (moneyCountStep).
class GameBaseLayer : public CasinoBaseLayer {
public:
    using CasinoBaseLayer::init;
    // The casino base as a table (no more-games button), then the table defaults: state 1 (waiting for the
    // class-select popup), chip row remembered, chip 2 selected.
    virtual bool init(bool table);

    // Leaving starts here: from now on the table takes no touch and no key at all, also during the delay before
    // the next screen, so nothing can be staked or opened on a table that is going away.
    void pre_replaceScene() override;
    bool isLeaving() const { return m_bLeaving; }
    void dumpScreen(Json::Value& out) const override;

    // The yellow grade thresholds under the class-select popup's badges.
    void setLvlMoneyTxt();
    // Starts the win display for `amount` and the 0.05 s money timer.
    void setPlusMoney(std::int64_t amount);
    void cb_moneyPlusTimer(float dt);
    bool isMoneyTimerRunning() const;

    // Replaces the stack in `slot` by a stack for `amount` at (x, y), z-order z. True when the amount gave
    // no chip (below 10): the slot is then empty.
    bool reset_betChip_Money(eng::Sprite*& slot, long long amount, int z, float x, float y);
    // Replaces the stack in `target` by a copy of the stack in `source` at (x, y), z-order 4.
    void copy_betChip(eng::Sprite*& source, eng::Sprite*& target, float x, float y);
    // A new stack for `amount` at `at`, z-order z, to fly somewhere. Too few chips to show give an empty
    // carrier instead: it still makes the trip, so its landing is reported.
    eng::Node* makeChipStack(std::int64_t amount, eng::Vec2 at, int z);

    // The chip rack (see ChipRack). A table sets its kind, z-order, ring and caption on m_chipRack before the
    // first setBettingChip; these four keep the tables' names.
    void setBettingChip() { m_chipRack.setBettingChip(); }
    void reset_betChip_btn(bool enable) { m_chipRack.reset_betChip_btn(enable); }
    void cb_chipbtn_touched(eng::UIButton* sender, eng::TouchPhase phase) {
        m_chipRack.cb_chipbtn_touched(sender, phase);
    }
    void view_selectbetChipTxt() { m_chipRack.view_selectbetChipTxt(); }

    // The class-select popup's Close at a table: the row chosen before it opened comes back.
    void classPopupClose();
    // Its OK: closes; on the table's first entry (state 1) or a changed row the rack is rebuilt and
    // "lumaro.dat" written; then the rack's grade and row are recorded. True when the rack was rebuilt.
    bool classPopupConfirm();

protected:
    GameBaseLayer();

    ChipRack m_chipRack;
    std::int64_t m_nCountStep = 0; // balance added per tick of the count-up, set by the table after setPlusMoney
    int m_nMoneyTick = 0;          // ticks of the money timer since setPlusMoney
    eng::Sprite* m_winChipsA = nullptr;
    eng::Sprite* m_winChipsB = nullptr;
    eng::Label* m_winLabel = nullptr;

private:
    float winStartY() const { return top() - 144; }

    bool m_bLeaving = false;
};
