#pragma once

#include <string>

// Where the more-games catalogue is served from: the base address the catalogue's paths are appended to
// ("http://127.0.0.1:8123/"). It is configuration given by the program that runs the game; empty (the
// default) means there is no server, nothing is requested and the more-games screen is never offered.
void set_catalogue_address(const std::string& base);
const std::string& catalogue_address();
