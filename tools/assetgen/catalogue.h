#pragma once

#include "tools/assetgen/job_list.h"

namespace assetgen {

// Every resource of the game, each group registered by the file that draws or makes it.
void addAllJobs(JobList& jobs);

void addMusic(JobList& jobs);         // music.cpp
void addSoundEffects(JobList& jobs);  // sounds.cpp
void addFonts(JobList& jobs);         // fonts.cpp
void addParticles(JobList& jobs);     // particles.cpp
void addChipSheet(JobList& jobs);     // chips.cpp
void addCardSheets(JobList& jobs);    // cards.cpp
void addSlotSymbols(JobList& jobs);   // slot_symbols.cpp
void addCommonArt(JobList& jobs);     // common_art.cpp
void addPopupArt(JobList& jobs);      // popup_art.cpp
void addClassArt(JobList& jobs);      // class_art.cpp
void addShopArt(JobList& jobs);       // shop_art.cpp
void addTitleArt(JobList& jobs);      // title_art.cpp
void addSelectArt(JobList& jobs);     // select_art.cpp
void addAllinArt(JobList& jobs);      // allin_art.cpp
void addBlackjackArt(JobList& jobs);  // blackjack_art.cpp
void addSeatArt(JobList& jobs);       // seat_art.cpp
void addDealerArt(JobList& jobs);     // dealer_art.cpp
void addBonusArt(JobList& jobs);      // bonus_art.cpp
void addSlotArt(JobList& jobs);       // slot_art.cpp
void addVideoPokerArt(JobList& jobs); // video_art.cpp
void addBaccaratArt(JobList& jobs);   // baccarat_art.cpp
void addRouletteArt(JobList& jobs);   // roulette_art.cpp
void addAppIcon(JobList& jobs);       // app_icon.cpp: the program's icon (desktop menus, window)

// Not a resource of the game: the sample more-games catalogue the desktop serves to it (sample_catalogue.cpp).
void addSampleCatalogue(JobList& jobs);

} // namespace assetgen
