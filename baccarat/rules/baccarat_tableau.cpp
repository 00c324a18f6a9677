/*
 * Plays a coup as a small state machine driven by the number of cards landed. Tableau::land files
 * each point by that number and refreshes the side's total; after the fourth card, and after a
 * player's third, it asks the free functions who draws next. next_side and next_index read the
 * same state, so they have to be asked before land moves the step on.
 */
#include "baccarat/rules/baccarat_tableau.h"

// The rank is code % 13 with the ace at 0: code 8 is worth 9, while code 22 has rank 9, a ten, and
// is worth 0.
std::int8_t card_point(int code) {
    const int rank = code % 13;
    return static_cast<std::int8_t>(rank <= 8 ? rank + 1 : 0);
}

std::int8_t hand_total(int a, int b) {
    return static_cast<std::int8_t>((a + b) % 10);
}

FourCardStep after_four_cards(int p, int b) {
    if (p <= 5 && b <= 7)
        return FourCardStep::PlayerDraws;
    // Here b <= 5 leaves p at 6 or 7, as a lower p has already returned.
    if (p <= 7 && b <= 5)
        return FourCardStep::BankerDraws;
    return FourCardStep::Decided;
}

bool banker_draws_after_player(int b, int p3) {
    switch (b) {
        case 0:
        case 1:
        case 2:
            return true;
        case 3:
            return p3 != 8;
        case 4:
            return p3 >= 2 && p3 <= 7;
        case 5:
            return p3 >= 4 && p3 <= 7;
        case 6:
            return p3 == 6 || p3 == 7;
        default:
            return false;
    }
}

int Tableau::next_side() const {
    if (step < 4)
        return step % 2;
    return step == 4 && playerDrew ? 0 : 1;
}

int Tableau::next_index() const {
    return step < 4 ? step / 2 : 2;
}

void Tableau::land(std::int8_t point) {
    const int s = step;
    step = static_cast<std::int8_t>(s + 1);
    switch (s) {
        case 0:
            player[0] = point;
            playerTotal = point;
            break;
        case 1:
            banker[0] = point;
            bankerTotal = point;
            break;
        case 2:
            player[1] = point;
            playerTotal = hand_total(player[0], point);
            break;
        case 3:
            banker[1] = point;
            bankerTotal = hand_total(banker[0], point);
            switch (after_four_cards(playerTotal, bankerTotal)) {
                case FourCardStep::PlayerDraws:
                    playerDrew = true;
                    break;
                // Nothing to record: playerDrew and decided stay false, and that sends the fifth
                // card to the banker.
                case FourCardStep::BankerDraws:
                    break;
                case FourCardStep::Decided:
                    decided = true;
                    break;
            }
            break;
        case 4:
            if (playerDrew) {
                player[2] = point;
                playerTotal = hand_total(playerTotal, point);
                // bankerTotal is still the two-card total here, which the rule needs.
                decided = !banker_draws_after_player(bankerTotal, point);
            } else {
                banker[2] = point;
                bankerTotal = hand_total(bankerTotal, point);
                decided = true;
            }
            break;
        default:
            banker[2] = point;
            bankerTotal = hand_total(bankerTotal, point);
            decided = true;
            break;
    }
}

std::int8_t Tableau::winner() const {
    if (!decided)
        return 0;
    if (playerTotal > bankerTotal)
        return 1;
    return playerTotal < bankerTotal ? 2 : 3;
}
