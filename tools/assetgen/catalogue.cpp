/*
 * Queues the game's resource groups on one job list by calling each group's function in turn; jobs
 * enter the list in the order written here, and the sample catalogue is declared beside them but
 * not added.
 */
#include "tools/assetgen/catalogue.h"

namespace assetgen {

void addAllJobs(JobList& jobs) {
    // The slowest jobs first, so the threads finish together.
    addMusic(jobs);
    addSoundEffects(jobs);
    addCardSheets(jobs);
    addChipSheet(jobs);
    addBlackjackArt(jobs);
    addTitleArt(jobs);
    addBonusArt(jobs);
    addCommonArt(jobs);
    addSelectArt(jobs);
    addAllinArt(jobs);
    addPopupArt(jobs);
    addSeatArt(jobs);
    addDealerArt(jobs);
    addSlotSymbols(jobs);
    addSlotArt(jobs);
    addVideoPokerArt(jobs);
    addBaccaratArt(jobs);
    addRouletteArt(jobs);
    addParticles(jobs);
    addFonts(jobs);
    addClassArt(jobs);
    addShopArt(jobs);
    addAppIcon(jobs);
}

} // namespace assetgen
