/*
 * Collects the tables that static SimTable objects announce and hands them to a visitor in that
 * order.
 */
#include "sim/sim_registry.h"

#include <string>
#include <utility>
#include <vector>

namespace {

struct Entry {
    const char* name;
    const char* description;
    SimTable::Setup setup;
};

std::vector<Entry>& entries() {
    // Built on first use, so a SimTable in another file can register before this file's statics
    // are initialised.
    static std::vector<Entry> all;
    return all;
}

} // namespace

SimTable::SimTable(const char* name, const char* description, Setup setup) {
    entries().push_back({name, description, std::move(setup)});
}

void for_each_sim_table(const std::function<void(const char*, const char*, const SimTable::Setup&)>& visit) {
    for (const Entry& e : entries()) {
        visit(e.name, e.description, e.setup);
    }
}
