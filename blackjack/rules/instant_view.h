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
    void playSound(const char*) override {}
    void stopSounds() override {}
    void openPopup(int type, bool closable) override;
    void closePopup() override;
    bool isTopMenuEnabled() const override;
    void setTopMenuEnabled(bool enabled) override { menuEnabled = enabled; }
    void showMessageBar(int) override {}
    void hideMessageBar() override {}
    void refreshBalance() override {}
    void showWin(std::int64_t, std::int64_t) override {}
    int selectedChip() const override { return selected; }
    void enableChipRack(bool enable) override { rackEnabled = enable; }
    void showSelectedChipText() override {}
    void buildChipRack() override {}
    void moveChipMark() override {}
    void startLevelUp() override {}
    void applyNewGrade() override;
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
