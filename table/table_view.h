#pragma once

#include <cstdint>

// The casino frame as every table's rules see it: sounds, popups, the top menu and bar, the win display, the
// chip rack, the level-up and leaving. Each table's view adds its own flights and animations; the scene
// implements them with engine actions, tests and the simulator with an instant view.
class TableView {
public:
    virtual ~TableView() = default;

    virtual void playSound(const char* file) = 0;

    virtual void openPopup(int type, bool closable) = 0;
    virtual void closePopup() = 0;
    virtual bool isTopMenuEnabled() const = 0;
    virtual void setTopMenuEnabled(bool enabled) = 0;
    virtual void showMessageBar(int kind) = 0;
    virtual void refreshBalance() = 0;                                // the top bar's balance
    virtual void showWin(std::int64_t amount, std::int64_t step) = 0; // the win display and count-up
    virtual int selectedChip() const = 0;                             // the rack's selection, 0..4
    virtual void showSelectedChipText() = 0;
    virtual void buildChipRack() = 0;
    virtual void moveChipMark() = 0;
    virtual void startLevelUp() = 0;  // the level-up celebration
    virtual void applyNewGrade() = 0; // the table takes on the new grade (captions, limits, rows)
    virtual void leaveTable() = 0;    // the frame's leaving; the next screen follows 0.4 s later
};
