#pragma once

// Makes the bonus wheel's two modes known to the scene flow: Screen::BonusDaily and Screen::BonusTitle.
void register_bonus_screens();
