#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

// Random play at the machine through its real rules at an instant view: lines, doubles, auto, spins, popups
// from the top bar and from returns to the foreground, chip-row changes, purchases while a popup is open and
// leaving at every state, visit after visit. After every step every chip must be accounted for (the balance
// plus the stakes held equals what was brought, bought and won less what the spins took), the stakes held must
// be exactly the stakes on the lines while betting, and the machine must keep spinning. It owns the player
// state and the game clock while it runs, and saves nothing.
class SlotSoak {
public:
    explicit SlotSoak(unsigned seed);
    ~SlotSoak();
    SlotSoak(const SlotSoak&) = delete;
    SlotSoak& operator=(const SlotSoak&) = delete;

    // Plays until `spins` spins have started or a check fails (false; why() says which, with the spin number
    // and the seed). `progress` hears the spin count after every spin.
    bool run(std::int64_t spins, const std::function<void(std::int64_t)>& progress = {});

    const std::string& why() const { return why_; }
    std::int64_t spins() const { return spins_; }
    std::int64_t visits() const { return visits_; }
    std::int64_t wins() const { return wins_; }

private:
    struct Visit;

    int pick(int n);
    bool chance(int percent) { return pick(100) < percent; }
    void enter();
    void tick();
    void answer_popup();
    void step();
    bool check();
    void fail(const std::string& why);

    std::mt19937 rng_;
    unsigned seed_;
    std::unique_ptr<Visit> visit_;
    std::int64_t ticks_ = 0;
    std::int64_t start_ = 0;
    std::int64_t purchases_ = 0;
    std::int64_t credited_ = 0;
    std::int64_t spent_ = 0;
    std::int64_t careerStart_ = 0; // the record's payouts less stakes when the soak began
    std::int64_t spins_ = 0;
    std::int64_t visits_ = 0;
    std::int64_t wins_ = 0;
    std::int64_t sinceProgress_ = 0;
    std::string why_;
};
