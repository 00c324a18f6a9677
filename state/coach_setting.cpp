#include "state/coach_setting.h"

#include <utility>
#include <vector>

namespace {

struct Listener {
    CoachListenerId id;
    std::function<void(bool)> call;
};

bool g_coachOn = false;
CoachListenerId g_nextListenerId = 1;
std::vector<Listener>& listeners() {
    static std::vector<Listener> list;
    return list;
}

} // namespace

bool coach_on() {
    return g_coachOn;
}

void set_coach_on(bool on) {
    if (on == g_coachOn)
        return;
    g_coachOn = on;
    // A listener may add or remove listeners while it is told: the ones present now are told, from a copy.
    const std::vector<Listener> told = listeners();
    for (const Listener& listener : told)
        listener.call(on);
}

CoachListenerId add_coach_listener(std::function<void(bool on)> listener) {
    const CoachListenerId id = g_nextListenerId++;
    listeners().push_back({id, std::move(listener)});
    return id;
}

void remove_coach_listener(CoachListenerId id) {
    std::erase_if(listeners(), [id](const Listener& l) { return l.id == id; });
}
