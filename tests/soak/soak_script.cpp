/*
 * Writes the script of one random visit: taps, drags, back presses, trips to the background and
 * calls from the host, drawn from a seeded generator. tap_spots_from_scripts gathers tap places
 * from existing scripts, and soak_script draws many of its taps from them. It inserts marked dumps
 * along the way and returns their count and the closing purchase with the script, so that the
 * visit can be judged against them.
 */
#include "soak_script.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <utility>

std::vector<TapSpot> tap_spots_from_scripts(const std::string& folder) {
    // The set filters out repeats while the vector keeps the order of discovery. soak_script picks
    // by index, so a seed gives the same script only for the same list in the same order.
    std::set<std::pair<float, float>> seen;
    std::vector<TapSpot> spots;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".script")
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string op;
            float x = 0, y = 0;
            if (words >> op >> x >> y && op == "tap" && seen.insert({x, y}).second)
                spots.push_back({x, y});
        }
    }
    return spots;
}

namespace {

// The game select screen's five tables, so that every table is visited often.
constexpr TapSpot kTableButtons[] = {{80, 531}, {240, 531}, {400, 531}, {160, 243}, {320, 243}};

const char* const kLanguages[][2] = {{"ko", "ko_KR"}, {"ja", "ja_JP"}, {"en", "en_US"}, {"zh", "zh_TW"},
                                     {"in", "in_ID"}, {"th", "th_TH"}, {"hi", "hi_IN"}, {"de", "de_DE"}};

} // namespace

SoakPlan soak_script(unsigned seed, int actions, const std::vector<TapSpot>& spots) {
    std::mt19937 rng(seed);
    // Returns 0 to n - 1; n must be above 0, as it is the divisor of a remainder.
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto coordinate = [&rng](float span) { return static_cast<float>(rng() % static_cast<unsigned>(span)); };
    std::ostringstream s;
    s << "# random play, seed " << seed << "\n";
    if (seed % 2 == 1)
        s << "host setCoach 1\n";
    SoakPlan plan;
    for (int a = 0; a < actions; ++a) {
        const int kind = pick(100);
        // Without spots, kinds 0 to 44 fall through to the table buttons, which then take 55 of
        // 100 actions rather than 10.
        if (kind < 45 && !spots.empty()) {
            const TapSpot& spot = spots[static_cast<std::size_t>(pick(static_cast<int>(spots.size())))];
            s << "tap " << spot.x << " " << spot.y << "\n";
        } else if (kind < 55) {
            const TapSpot& spot = kTableButtons[pick(5)];
            s << "tap " << spot.x << " " << spot.y << "\n";
        } else if (kind < 68) {
            s << "tap " << coordinate(480) << " " << coordinate(800) << "\n";
        } else if (kind < 76) {
            // A drag, as a chip is carried across a board.
            float x = coordinate(480), y = coordinate(800);
            s << "touch-down " << x << " " << y << "\n";
            for (int step = 0; step < 3; ++step) {
                x = coordinate(480);
                y = coordinate(800);
                s << "wait 0.05\ntouch-move " << x << " " << y << "\n";
            }
            // x and y still hold the last move, so the finger lifts where the drag ended.
            s << "touch-up " << x << " " << y << "\n";
        } else if (kind < 84) {
            s << "back\n";
        } else if (kind < 87) {
            s << "background\n";
            if (pick(2) == 0)
                s << "host setCharge " << 1000 * (1 + pick(100)) << "\n";
            s << "wait " << 0.1 * (1 + pick(20)) << "\nforeground\n";
        } else {
            switch (pick(6)) {
                case 0:
                    s << "host setCharge " << 1000 * (1 + pick(100)) << "\n";
                    break;
                case 1:
                    s << "host setCharge -" << 1000 * (1 + pick(50)) << "\n";
                    break;
                case 2:
                    // pick(30) can be 0, so a reward of nothing is played too.
                    s << "host setRewardAd " << 500 * pick(30) << "\n";
                    break;
                case 3:
                    s << "host setGooPlayMessage 103 " << pick(2) << "\n";
                    break;
                case 4: {
                    const auto& language = kLanguages[pick(8)];
                    s << "host setCountryLang " << language[0] << " " << language[1] << "\n";
                    break;
                }
                default:
                    s << "host setReward " << 100 * pick(50) << "\n";
                    break;
            }
        }
        s << "wait " << 0.05 * (1 + pick(30)) << "\n";
        // Dumps follow every twelfth action and the last one: 40 actions give them after actions
        // 12, 24, 36 and 40. setPushFlag marks the host log right before each dump, and
        // soak_findings pairs markers with dumps by position.
        if (a % 12 == 11 || a + 1 == actions) {
            s << "wait 2\nhost setPushFlag 1\ndump soak_" << plan.dumps++ << ".json\n";
        }
    }
    // Ranges from 1,000 to 100,000 and is never 0, because soak_findings skips its check of the
    // closing purchase at 0.
    plan.endCredit = 1000 * (1 + pick(100));
    s << "background\nhost setCharge " << plan.endCredit << "\nquit\n";
    plan.script = s.str();
    return plan;
}
