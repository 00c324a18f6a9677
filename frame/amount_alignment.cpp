/*
 * Works out a centred label's x from its digits and commas: "1,234" with base 111 gives 86.
 */
#include "frame/amount_alignment.h"

float rightAlignedAmountX(float base, std::string_view amountText) {
    int digits = 0;
    int commas = 0;
    // Other characters, such as a minus sign, shift nothing.
    for (char c : amountText) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == ',')
            ++commas;
    }
    return base - 5.5f * static_cast<float>(digits) - 3.0f * static_cast<float>(commas);
}
