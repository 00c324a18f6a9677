/*
 * Gives the tests two concrete screens, one directly on the casino base and one on the game base.
 * Each overrides the hooks that its base calls and records what arrives, so a test can tell what
 * the base handled itself from what it passed on. The using-declarations lift inherited members
 * into the public part, which lets tests read and set them without any change to the bases.
 */
#pragma once

#include "frame/casino_base_layer.h"
#include "frame/game_base_layer.h"

#include <vector>

// A lobby-like screen on the casino base: it records what the base passes on and celebrates grade rises
// the way the title and select screens do.
class ProbeCasinoLayer : public CasinoBaseLayer {
public:
    // Setup runs in init and not in the constructor, since a virtual call made during construction
    // would not yet reach the overrides of the finished object. Tests hand the returned pointer
    // straight to show.
    static ProbeCasinoLayer* make(bool table, bool more) {
        auto* layer = new ProbeCasinoLayer();
        layer->init(table, more);
        return layer;
    }
    const char* screenName() const override { return "ProbeCasinoLayer"; }
    // Only stores the tag. An empty list after a button press therefore means that the base dealt
    // with the button alone.
    void popupbtn_touched(int tag) override { passedTags.push_back(tag); }
    // Counts first and then starts the celebration, so a test can check both how often a rise was
    // reported and what it looks like.
    void lvlChangeProc() override {
        ++gradeRises;
        celebrateGradeRise();
    }
    void lvlbtn_touched() override {
        // The base's own handling still runs; the probe only adds the count after it.
        CasinoBaseLayer::lvlbtn_touched();
        ++dismissals;
    }

    std::vector<int> passedTags;
    int gradeRises = 0;
    int dismissals = 0;

    using CasinoBaseLayer::bottom;
    using CasinoBaseLayer::cx;
    using CasinoBaseLayer::cy;
    using CasinoBaseLayer::left;
    using CasinoBaseLayer::m_checkMark;
    using CasinoBaseLayer::m_chipRowButtons;
    using CasinoBaseLayer::m_chipRowCovers;
    using CasinoBaseLayer::m_chipRowMenu;
    using CasinoBaseLayer::m_classInfoTitle;
    using CasinoBaseLayer::m_classRows;
    using CasinoBaseLayer::m_closeButton;
    using CasinoBaseLayer::m_cState;
    using CasinoBaseLayer::m_cTableKind;
    using CasinoBaseLayer::m_dimmer;
    using CasinoBaseLayer::m_gradeBadges;
    using CasinoBaseLayer::m_gradeMoneyLabels;
    using CasinoBaseLayer::m_lvlBannerA;
    using CasinoBaseLayer::m_lvlBannerB;
    using CasinoBaseLayer::m_lvlMenu;
    using CasinoBaseLayer::m_lvlNewGrade;
    using CasinoBaseLayer::m_lvlOkButton;
    using CasinoBaseLayer::m_lvlOldGrade;
    using CasinoBaseLayer::m_maxBetLabel;
    using CasinoBaseLayer::m_minBetLabel;
    using CasinoBaseLayer::m_moneyLabel;
    using CasinoBaseLayer::m_moreMenu;
    using CasinoBaseLayer::m_msgBar;
    using CasinoBaseLayer::m_msgBarMaxBet;
    using CasinoBaseLayer::m_msgBarText;
    using CasinoBaseLayer::m_nextSign;
    using CasinoBaseLayer::m_noButton;
    using CasinoBaseLayer::m_nowMarker;
    using CasinoBaseLayer::m_okButton;
    using CasinoBaseLayer::m_optionMenu;
    using CasinoBaseLayer::m_popupText;
    using CasinoBaseLayer::m_popupWindow;
    using CasinoBaseLayer::m_privacyButton;
    using CasinoBaseLayer::m_selectBetPanel;
    using CasinoBaseLayer::m_shareButton;
    using CasinoBaseLayer::m_shopButtons;
    using CasinoBaseLayer::m_shopMenu;
    using CasinoBaseLayer::m_shopPrices;
    using CasinoBaseLayer::m_shopTitle;
    using CasinoBaseLayer::m_shortcutMenu;
    using CasinoBaseLayer::m_soundOffButton;
    using CasinoBaseLayer::m_soundOnButton;
    using CasinoBaseLayer::m_topMenu;
    using CasinoBaseLayer::m_userIdLabel;
    using CasinoBaseLayer::m_yesButton;
    using CasinoBaseLayer::m_yesNoMenu;
    using CasinoBaseLayer::right;
    using CasinoBaseLayer::showCapturedSprite;
    using CasinoBaseLayer::top;
};

// A table on the game base with the rack built as baccarat builds it.
class ProbeTableLayer : public GameBaseLayer {
public:
    // Follows the same two steps as the casino probe, construction and then init.
    static ProbeTableLayer* make() {
        auto* layer = new ProbeTableLayer();
        layer->init(true);
        return layer;
    }
    const char* screenName() const override { return "ProbeTableLayer"; }
    void popupbtn_touched(int tag) override { passedTags.push_back(tag); }

    // Kept separately from the casino probe's list, as the two classes share no code of their own
    // here.
    std::vector<int> passedTags;

    using GameBaseLayer::bottom;
    using GameBaseLayer::cx;
    using GameBaseLayer::cy;
    using GameBaseLayer::left;
    using GameBaseLayer::m_checkMark;
    using GameBaseLayer::m_chipRack;
    using GameBaseLayer::m_chipRowButtons;
    using GameBaseLayer::m_cState;
    using GameBaseLayer::m_gradeMoneyLabels;
    using GameBaseLayer::m_moneyLabel;
    using GameBaseLayer::m_nCountStep;
    using GameBaseLayer::m_topMenu;
    using GameBaseLayer::m_winChipsA;
    using GameBaseLayer::m_winChipsB;
    using GameBaseLayer::m_winLabel;
    using GameBaseLayer::top;
};
