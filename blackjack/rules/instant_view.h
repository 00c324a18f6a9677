#pragma once

#include "blackjack/rules/blackjack_rules.h"

#include <deque>

// A view without pictures for simulations: every flight lands once the call that started it has returned
// (deliver), or after a fixed number of ticks (advance), and the frame's popups only set ex_cPopupType.
class InstantBlackjackView : public BlackjackView {
public:
    void attach(BlackjackRules& rules) { rules_ = &rules; }
    int landingTicks = 0;

    void flyCard(const CardFlight& flight) override;
    void flyChips(const ChipFlight& flight) override;
    void peekHoleCard() override;
    void startShuffleLoop() override { shuffleRunning = true; }
    void stopShuffleLoop() override { shuffleRunning = false; }
    void removeAllCards() override {}
    void hideAllCards() override {}
    void moveSplitCard(int, int, int) override {}
    void seatChanged(int) override {}
    void playEffect(const char*) override {}
    void stopEffect() override {}
    void popup_visible(int type, bool closable) override;
    void popup_disable() override;
    bool isTopMenuEnabled() const override;
    void setTopMenuEnabled(bool enabled) override { menuEnabled = enabled; }
    void setMessageBar(int) override {}
    void hideMessageBar() override {}
    void showBalance() override {}
    void setPlusMoney(std::int32_t, std::int32_t) override {}
    int selectedChip() const override { return selected; }
    void reset_betChip_btn(bool enable) override { rackEnabled = enable; }
    void view_selectbetChipTxt() override {}
    void setBettingChip() override {}
    void setChipMark() override {}
    void setLvlUp() override {}
    void gradeChangeAfterPopup() override;
    void rebuildDealer() override {}
    void leaveTable() override { left = true; }

    // Delivers every landing that is due, including those the landings start.
    void deliver();
    // One tick: flights waiting for ticks count down and land when due; the shuffle loop takes a step.
    void advance();
    bool idle() const { return pending_.empty(); }

    int selected = 2;
    bool rackEnabled = false;
    bool menuEnabled = false;
    bool shuffleRunning = false;
    bool left = false;

protected:
    BlackjackRules& rules() { return *rules_; }
    // Called for each chip flight as it lands, before the rules hear of it.
    virtual void chipsLanding(const ChipFlight&) {}

private:
    struct Pending {
        enum Kind { Card, Chips, Peek } kind;
        CardFlight card{};
        ChipFlight chips{};
        int ticksLeft = 0;
    };
    void land(const Pending& flight);

    BlackjackRules* rules_ = nullptr;
    std::deque<Pending> pending_;
};
