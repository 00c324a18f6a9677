#include "slot/rules/slot_rules.h"

#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "table/table_popups.h"

SlotRules::SlotRules(SlotView& view) : view_(view) {}

std::int64_t SlotRules::bet_unit() const {
    return current_chip(view_.selectedChip());
}

std::int64_t SlotRules::total_bet() const {
    std::int64_t total = 0;
    for (std::int64_t bet : m_.lineBet)
        total += bet;
    return total;
}

bool SlotRules::line_doubled(int lineIndex) const {
    return m_.lineBet[lineIndex] > bet_unit();
}

void SlotRules::enter_table() {
    m_.gameState = SLOT_STATE_CLASS_SELECT;
    m_.tick = 0;
    m_.lightCounter = 0;
    ex_bNextGame = 0;
    gameview_disable();
    view_.refreshBalance();
    view_.openPopup(kSlotPopupClassSelect, false);
}

void SlotRules::pre_replaceScene() {
    if (m_.leaving)
        return; // the machine is left once
    // Stakes not yet spun go back to the balance; after a spin they are spent, but the stops were drawn with it:
    // reels still turning end where they were going, and what the spin wins is paid now, once. The balance is
    // saved in every state, so an automatic spin (which does not save) never leaves the file behind the balance.
    if (m_.gameState == SLOT_STATE_BETTING)
        return_stakes();
    if (m_.gameState == SLOT_STATE_STARTING || m_.gameState == SLOT_STATE_RUNNING)
        game_result();
    if (m_.payoutOwed) {
        m_.payoutOwed = false;
        m_.leavePaid = m_.payoutTotal;
        change_money(m_.payoutTotal);
        career_pay(CareerTable::Slot, m_.payoutTotal);
    }
    moneyInfoWrite();
    career_game_over(CareerTable::Slot); // after a spin, leaving ends it
    m_.leaving = true;
    m_.look.spinPulse = false;
    m_.look.menuEnabled = false;
}

void SlotRules::leave_table() {
    if (m_.leaving)
        return;
    pre_replaceScene();
    view_.leaveTable();
}

void SlotRules::betLineView() {
    for (int line = 0; line < kLineCount; ++line) {
        const bool staked = line < m_.lines;
        m_.look.markerLit[line] = staked;
        m_.look.markerDoubled[line] = staked && line_doubled(line);
    }
}

void SlotRules::show_auto_switch(bool live) {
    const SlotButtonMode mode = live ? SlotButtonMode::Live : SlotButtonMode::Grey;
    set_button(SLOT_BTN_AUTO_OFF, m_.autoOn ? mode : SlotButtonMode::Hidden);
    set_button(SLOT_BTN_AUTO_ON, m_.autoOn ? SlotButtonMode::Hidden : mode);
}

void SlotRules::gamebtn_enable() {
    const auto live = [](bool on) { return on ? SlotButtonMode::Live : SlotButtonMode::Grey; };
    const bool any = m_.lines > 0;
    if (!any)
        set_button(SLOT_BTN_BET_PLUS, live(ex_lMyMoney >= bet_unit()));
    else
        set_button(SLOT_BTN_BET_PLUS, live(m_.lines < kLineCount && add_line_allowed()));
    set_button(SLOT_BTN_BET_MINUS, live(any));
    set_button(SLOT_BTN_DOUBLE, live(any && double_allowed()));
    set_button(SLOT_BTN_SPIN, live(any));
    show_auto_switch(true);
    m_.controlsLocked = false;
    // The pulse waits for 5 s of Spin on offer, counted from now.
    m_.look.spinPulse = false;
    m_.idle = any ? 0 : kIdleOff;
}

void SlotRules::gamebtn_all_disable() {
    for (int tag : {SLOT_BTN_BET_PLUS, SLOT_BTN_BET_MINUS, SLOT_BTN_DOUBLE, SLOT_BTN_SPIN})
        set_button(tag, SlotButtonMode::Grey);
    m_.controlsLocked = true;
    m_.look.spinPulse = false;
    m_.idle = kIdleOff;
}

void SlotRules::gameview_disable() {
    gamebtn_all_disable();
    m_.autoOn = false;
    show_auto_switch(false);
    clear_stakes();
    m_.lineResult = {};
    betLineView();
    m_.look.totalBet = 0;
}

void SlotRules::gradeChangeAfterPopup() {
    m_.autoOn = false;
    clear_stakes();
    betLineView();
    m_.look.totalBet = 0;
}

void SlotRules::popup_opened() {
    m_.popupOpen = true;
}

void SlotRules::popup_closed() {
    m_.popupOpen = false;
    // The end checks' class popup closed some other way (the shop shortcut): the game still goes on.
    if (m_.endCheckPopup && ex_cPopupType == 0) {
        m_.endCheckPopup = false;
        lead_on();
    }
}

void SlotRules::popupbtn_touched(int button) {
    if (m_.leaving)
        return;
    if (ex_cPopupType == kSlotPopupLeaveTable) {
        if (answer_leave_popup(view_, button, kSlotPopupYes, kSlotPopupNo))
            leave_table();
        return;
    }
    if (button == kSlotPopupClose && m_.gameState == SLOT_STATE_CLASS_SELECT) {
        // The opening popup offers no Close; should one arrive, the old row stands and the game starts.
        keep_chip_row(view_);
        answer_class_select_ok();
    } else if (button == kSlotPopupClose) {
        const bool leadOn = m_.endCheckPopup;
        m_.endCheckPopup = false;
        keep_chip_row(view_);
        view_.closePopup();
        if (leadOn)
            lead_on();
    } else if (button == kSlotPopupOk) {
        answer_class_select_ok();
    }
}

void SlotRules::answer_class_select_ok() {
    const bool leadOn = m_.endCheckPopup;
    m_.endCheckPopup = false;
    view_.closePopup();
    const std::int8_t oldRow = ex_cTmpChipOffset;
    const std::int8_t oldGrade = ex_cTmpGradeOffset;
    const bool rowChanged = oldRow != ex_cInfo[kInfoChipRow];
    if (m_.gameState == SLOT_STATE_CLASS_SELECT || rowChanged) {
        view_.buildChipRack();
        infoWrite();
    }
    if (m_.gameState == SLOT_STATE_CLASS_SELECT) {
        view_.showSelectedChipText();
        m_.look.menuEnabled = true;
        view_.setTopMenuEnabled(true);
        game_init();
        play("snd/start.ogg");
        ex_bNextGame = 0;
    } else if (leadOn) {
        // The machine was disabled and its stakes cleared when the popup opened; the next game follows below.
        view_.showSelectedChipText();
    } else if (m_.gameState == SLOT_STATE_BETTING) {
        if (rowChanged) {
            return_stakes();
            view_.showSelectedChipText();
            if (m_.autoOn && m_.controlsLocked)
                m_.autoOn = false; // an automatic game without stakes has nothing to spin
            bettingClickAfterProc();
        }
    } else if (m_.gameState == SLOT_STATE_RESULT) {
        // A spin still being settled finishes first: the choice clears the stakes at its end checks, after
        // any win has been credited.
        const bool gradeFell = current_grade() < oldGrade;
        const int oldRowThirdChip = current_grade() * 15 + oldRow * 5 + 2;
        const bool belowRow = ex_lMyMoney < ex_nChipInfo[oldRowThirdChip];
        if (gradeFell || belowRow || rowChanged)
            m_.betReset = true;
    } else if (rowChanged) {
        m_.betReset = true;
    }
    take_class_choice();
    if (leadOn)
        lead_on();
}

void SlotRules::lead_on() {
    if (m_.leaving)
        return;
    if (ex_lMyMoney < ex_nChipInfo[view_.selectedChip()])
        leave_table();
    else
        game_init();
}

void SlotRules::lvlbtn_touched() {
    if (m_.gameState != SLOT_STATE_LEVELUP || m_.leaving)
        return;
    m_.tick = 0;
    m_.gameState = SLOT_STATE_CLASS_SELECT;
    gradeChangeAfterPopup();
    view_.applyNewGrade();
    view_.moveChipMark();
    m_.look.menuEnabled = false;
    view_.setTopMenuEnabled(false);
    view_.openPopup(kSlotPopupClassSelect, false);
}
