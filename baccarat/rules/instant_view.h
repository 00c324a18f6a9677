#pragma once

#include "baccarat/rules/baccarat_rules.h"

#include <deque>

// A view without pictures for tests and simulations: every flight lands once the call that started it has
// returned (deliver), or after a fixed number of ticks (advance); the frame's popups only set ex_cPopupType.
class InstantBaccaratView : public BaccaratView {
public:
    void attach(BaccaratRules& rules) { rules_ = &rules; }
    int landingTicks = 0;

    void flyCard(const BaccaratCardFlight& flight) override;
    void flyChips(const BaccaratChipFlight& flight) override;
    void moveHistoryBoard(bool open) override;
    void startShuffleLoop() override { shuffleRunning = true; }
    void stopShuffleLoop() override { shuffleRunning = false; }
    void prepareCards(const std::int8_t*) override {}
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
    BaccaratRules& rules() { return *rules_; }
    // Called for each chip flight as it lands at its end, before the rules hear of it.
    virtual void chipsLanding(const BaccaratChipFlight&) {}

private:
    struct Pending {
        enum Kind { Card, Chips, Board } kind;
        BaccaratCardFlight card{};
        BaccaratChipFlight chips{};
        bool boardOpen = false;
        int ticksLeft = 0;
    };
    void land(const Pending& flight);

    BaccaratRules* rules_ = nullptr;
    std::deque<Pending> pending_;
};
