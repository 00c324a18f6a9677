#pragma once

#include <string_view>

// Splits the host's price text ("$0.99|$1.99|...") into six zero-terminated captions of at most 15 characters.
// A field that is empty or too long leaves its slot empty and the search position where it was.
void parse_charge_prices(std::string_view text, char slots[6][16]);
