#pragma once

#include <string>

// Every amount the player sees is written with a comma before each group of three digits.
// Amounts of 999,999,999,999 and more are shown as that (the top bar has room for no more).

// Big enough for "-999,999,999,999" and its terminator.
inline constexpr int kCommaNumberBufferSize = 20;

// Writes value into buffer (at least kCommaNumberBufferSize chars) and returns the length written.
// Negative values never reach the screen in play; they are written with a leading minus sign and the same
// cap on their size rather than as garbage.
int getCommaNumber(long long value, char* buffer);

std::string commaNumber(long long value);
