/*
 * Holds one base address for the whole process, empty until set and replaced by each later call.
 */
#include "app/catalogue_address.h"

namespace {

std::string& address() {
    static std::string base;
    return base;
}

} // namespace

void set_catalogue_address(const std::string& base) {
    address() = base;
}

const std::string& catalogue_address() {
    return address();
}
