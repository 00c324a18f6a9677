#pragma once

#include "slot/rules/slot_rules.h"

#include <deque>

// A view without pictures for tests and simulations: a started reel stops once the call that started it has
// returned (deliver), or after reelTicks ticks (advance); the frame's popups only set ex_cPopupType.
class InstantSlotView : public SlotView {
public:
    void attach(SlotRules& rules) { rules_ = &rules; }
    int reelTicks = 0;

    void startReel(int reel, int stop) override;
    void playSound(const char*) override {}
    void openPopup(int type, bool closable) override;
    void closePopup() override;
    bool isTopMenuEnabled() const override;
    void setTopMenuEnabled(bool enabled) override { menuEnabled = enabled; }
    void showMessageBar(int) override {}
    void refreshBalance() override {}
    void showWin(std::int64_t, std::int64_t) override {}
    int selectedChip() const override { return selected; }
    void showSelectedChipText() override {}
    void buildChipRack() override {}
    void moveChipMark() override {}
    void startLevelUp() override {}
    void applyNewGrade() override;
    void leaveTable() override { left = true; }

    // Stops every reel that is due.
    void deliver();
    // One tick: reels waiting for ticks count down and stop when due.
    void advance();
    bool idle() const { return pending_.empty(); }

    int selected = kSlotSelectedChip;
    bool menuEnabled = false;
    bool left = false;

private:
    struct Pending {
        int reel = 0;
        int ticksLeft = 0;
    };
    SlotRules* rules_ = nullptr;
    std::deque<Pending> pending_;
};
