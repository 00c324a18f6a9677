#include "soak_check.h"

#include <set>

namespace {

const std::set<std::string> kTables = {"BlackjackLayer", "BaccaratLayer", "RouletteLayer", "VideoPokerLayer",
                                       "SlotmachineLayer"};
// The states every table shares: the class popup, the search for players, the level-up, the betting.
const std::set<int> kWaitingStates = {1, 2, 3, 11};

} // namespace

std::vector<std::string> soak_findings(const SoakVisit& visit) {
    std::vector<std::string> findings;
    // The balance last reported before each quiet moment's marker.
    std::vector<long long> reportedAtMarker;
    long long lastReport = -1;
    for (const Json::Value& entry : visit.hostLog) {
        const std::string name = entry["name"].asString();
        if (entry["dir"].asString() == "call" && name == "doMyMoney" && entry["args"].size() == 1)
            lastReport = entry["args"][0].asInt64();
        else if (entry["dir"].asString() == "callback" && name == "setPushFlag")
            reportedAtMarker.push_back(lastReport);
    }
    if (reportedAtMarker.size() != visit.dumps.size())
        findings.push_back("quiet moments marked " + std::to_string(reportedAtMarker.size()) + ", dumps " +
                           std::to_string(visit.dumps.size()));
    for (std::size_t k = 0; k < visit.dumps.size(); ++k) {
        const Json::Value& d = visit.dumps[k];
        const long long balance = d["ex_lMyMoney"].asInt64();
        const long long held = d["heldStakes"].asInt64();
        const std::string where = "quiet moment " + std::to_string(k) + " (" + d["scene"].asString() + " state " +
                                  std::to_string(d["state"].asInt()) + " tick " + std::to_string(d["tick"].asInt()) +
                                  ")";
        if (balance < 0 || held < 0)
            findings.push_back(where + ": negative balance " + std::to_string(balance) + " or stakes " +
                               std::to_string(held));
        // The slot's automatic spin saves when its reels stop, not when they start: while they run, the file
        // still holds the spin's stakes.
        const Json::Value& slot = d["slot"];
        const bool automaticReels = d["scene"].asString() == "SlotmachineLayer" && slot["auto"].asBool() &&
                                    (d["state"].asInt() == 12 || d["state"].asInt() == 13);
        const long long spinStakes = automaticReels ? slot["totalBet"].asInt64() : 0;
        if (k < reportedAtMarker.size() && reportedAtMarker[k] >= 0 && reportedAtMarker[k] != balance + held &&
            reportedAtMarker[k] != balance + held + spinStakes)
            findings.push_back(where + ": balance " + std::to_string(balance) + " + stakes held " +
                               std::to_string(held) + " but saved and reported " + std::to_string(reportedAtMarker[k]));
        if (k > 0) {
            const Json::Value& before = visit.dumps[k - 1];
            const std::string scene = d["scene"].asString();
            // Automatic play passes the same state and tick again in a later round; a table that stands still
            // keeps its balance too.
            const bool sameMoment = before["scene"] == d["scene"] && before["state"] == d["state"] &&
                                    before["tick"] == d["tick"] && before["popup"] == d["popup"] &&
                                    before["ex_lMyMoney"] == d["ex_lMyMoney"];
            if (kTables.count(scene) && sameMoment && d["popup"].asInt() == 0 &&
                !kWaitingStates.count(d["state"].asInt()))
                findings.push_back(where + ": the table stands still since the quiet moment before");
        }
    }
    // The process ends in the background right after a purchase there: the purchase is in the file. The last
    // quiet moment was saved as its balance and held stakes, or as reported (an automatic spin's stakes are
    // taken without a save).
    if (visit.endCredit != 0 && !visit.dumps.empty() && reportedAtMarker.size() == visit.dumps.size()) {
        const Json::Value& last = visit.dumps.back();
        const long long atLast = last["ex_lMyMoney"].asInt64() + last["heldStakes"].asInt64();
        if (visit.savedBalance != atLast + visit.endCredit &&
            visit.savedBalance != reportedAtMarker.back() + visit.endCredit)
            findings.push_back("the save file ends at " + std::to_string(visit.savedBalance) + ", not " +
                               std::to_string(atLast) + " + " + std::to_string(visit.endCredit) +
                               " chips bought in the background before the end");
    }
    if (lastReport >= 0 && visit.savedBalance != lastReport)
        findings.push_back("the save file ends at " + std::to_string(visit.savedBalance) + " but the last report was " +
                           std::to_string(lastReport));
    return findings;
}
