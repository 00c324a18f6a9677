#pragma once

#include <cstdint>

// A card turning over: its picture `from` turns away and `to` turns in (a card code, or kCardPlaceBack).
// The view reports the end of every turn it was asked for (cb_card_turned), after the call that started it
// returned.
struct CardTurn {
    enum Phase : std::int8_t { Deal, Draw, Down } phase;
    std::int8_t hand;
    std::int8_t pos;
    std::int8_t from;
    std::int8_t to;
};

// The screen as the video poker rules see it. The scene implements it with engine actions and the casino
// frame; tests and the simulator with turns that end at once or after a few ticks. Everything else the
// machine shows is in VideoPokerLook, which the scene mirrors.
class VideoPokerView {
public:
    virtual ~VideoPokerView() = default;

    virtual void turnCard(const CardTurn& turn) = 0;
    virtual void playSound(const char* file) = 0;

    // The casino frame.
    virtual void openPopup(int type, bool closable) = 0;
    virtual void closePopup() = 0;
    virtual bool isTopMenuEnabled() const = 0;
    virtual void setTopMenuEnabled(bool enabled) = 0;
    virtual void showMessageBar(int kind) = 0;
    virtual void refreshBalance() = 0;
    virtual void showWin(std::int64_t amount, std::int64_t step) = 0; // the win display and count-up
    virtual int selectedChip() const = 0;                             // the rack's selection, 0..4
    virtual void showSelectedChipText() = 0;
    virtual void buildChipRack() = 0;
    virtual void moveChipMark() = 0;
    virtual void startLevelUp() = 0;  // the level-up celebration
    virtual void applyNewGrade() = 0; // captions, limits and the maximum-bet label of the new grade
    virtual void leaveTable() = 0;    // the frame's leaving; the next screen follows 0.4 s later
};
