#pragma once

#include "state/grades.h"
#include "state/player_state.h"

#include <cstdint>

// The casino frame of a view without pictures, for tests and simulations: the frame's popups only set
// ex_cPopupType and tell the rules; the class-select popup (classSelectPopup) lowers the chip row to one the
// balance affords, with the machines' third-chip test where thirdChipTest; a new grade sets the table limits;
// everything else the frame shows is dropped. Each table's instant view adds its own flights and animations.
template <class View, class Rules, int classSelectPopup, bool thirdChipTest> class InstantTableView : public View {
public:
    void attach(Rules& rules) { rules_ = &rules; }

    void playSound(const char*) override {}
    void openPopup(int type, bool) override {
        ex_cPopupType = static_cast<std::int8_t>(type);
        if (type == classSelectPopup)
            lower_chip_row_for_popup(thirdChipTest);
        rules_->popup_opened();
    }
    void closePopup() override {
        ex_cPopupType = 0;
        rules_->popup_closed();
    }
    bool isTopMenuEnabled() const override { return menuEnabled && ex_cPopupType == 0; }
    void setTopMenuEnabled(bool enabled) override { menuEnabled = enabled; }
    void showMessageBar(int) override {}
    void refreshBalance() override {}
    void showWin(std::int64_t, std::int64_t) override {}
    int selectedChip() const override { return selected; }
    void showSelectedChipText() override {}
    void buildChipRack() override {}
    void moveChipMark() override {}
    void startLevelUp() override {}
    void applyNewGrade() override { set_minmax_bet(); }
    void leaveTable() override { left = true; }

    int selected = 2; // the middle chip of the row
    bool menuEnabled = false;
    bool left = false;

protected:
    Rules& rules() { return *rules_; }
    Rules* rules_ = nullptr;
};
