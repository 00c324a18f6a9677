#pragma once

#include <string_view>

// Amount labels are centred on their position; to keep their right end fixed while the amount grows, the
// position moves left by about half a digit (5.5 points) per digit and half a comma (3 points) per comma.
// base is where the centre of an empty text would be; the result is the label's x.
float rightAlignedAmountX(float base, std::string_view amountText);
