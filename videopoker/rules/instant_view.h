#pragma once

#include "videopoker/rules/videopoker_rules.h"

#include <deque>

// A view without pictures for tests and simulations: every card turn ends once the call that started it has
// returned (deliver), or after a fixed number of ticks (advance), and the frame's popups only set
// ex_cPopupType.
class InstantVideoPokerView : public VideoPokerView {
public:
    void attach(VideoPokerRules& rules) { rules_ = &rules; }
    int turnTicks = 0;

    void turnCard(const CardTurn& turn) override;
    void playSound(const char*) override {}
    void openPopup(int type, bool closable) override;
    void closePopup() override;
    bool isTopMenuEnabled() const override { return menuEnabled && ex_popup() == 0; }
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

    // Ends every turn that is due, including those the ends start.
    void deliver();
    // One tick: turns waiting for ticks count down and end when due.
    void advance();
    bool idle() const { return pending_.empty(); }

    int selected = 2;
    bool menuEnabled = false;
    bool left = false;

private:
    static int ex_popup();
    struct Pending {
        CardTurn turn;
        int ticksLeft;
    };
    VideoPokerRules* rules_ = nullptr;
    std::deque<Pending> pending_;
};
