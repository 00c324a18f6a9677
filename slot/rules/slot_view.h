#pragma once

#include <cstdint>

// The screen as the slot machine's rules see it. The scene implements it with the three reels and the casino
// frame; tests and the simulator with reels that stop at once or after a few ticks. Everything else the
// machine shows is in SlotLook, which the scene mirrors.
class SlotView {
public:
    virtual ~SlotView() = default;

    // Starts reel 0..2 spinning towards stop 0..16; the reel reports its stop (cb_SlotRollong_done) later,
    // never from inside this call.
    virtual void startReel(int reel, int stop) = 0;

    virtual void playSound(const char* file) = 0;

    // The casino frame.
    virtual void openPopup(int type, bool closable) = 0;
    virtual void closePopup() = 0;
    virtual bool isTopMenuEnabled() const = 0;
    virtual void setTopMenuEnabled(bool enabled) = 0;
    virtual void showMessageBar(int kind) = 0;
    virtual void refreshBalance() = 0;                                // the top bar's balance
    virtual void showWin(std::int64_t amount, std::int64_t step) = 0; // the win display and count-up
    virtual int selectedChip() const = 0;                             // the selected chip position, 0..4
    virtual void showSelectedChipText() = 0;
    virtual void buildChipRack() = 0;
    virtual void moveChipMark() = 0;
    virtual void startLevelUp() = 0;  // the level-up celebration
    virtual void applyNewGrade() = 0; // the machine takes on the new grade (captions, limits, rows)
    virtual void leaveTable() = 0;    // the frame's leaving; the next screen follows 0.4 s later
};
