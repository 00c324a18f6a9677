/*
 * Writes an amount with comma groups by producing its digits backwards and then turning them
 * round.
 */
#include "frame/comma_number.h"

namespace {

constexpr long long kLargestShown = 999999999999LL;

} // namespace

int getCommaNumber(long long value, char* buffer) {
    const bool negative = value < 0;
    // Work on the magnitude capped first, so that the most negative value cannot overflow.
    unsigned long long magnitude;
    if (negative)
        magnitude = value <= -kLargestShown ? kLargestShown : static_cast<unsigned long long>(-value);
    else
        magnitude = value >= kLargestShown ? kLargestShown : static_cast<unsigned long long>(value);

    char reversed[kCommaNumberBufferSize];
    int n = 0;
    int digits = 0;
    // The comma goes in before the next digit, so 100 gets none, while 1234567 is collected as
    // "765,432,1". Running the body at least once gives "0" for zero.
    do {
        if (digits > 0 && digits % 3 == 0)
            reversed[n++] = ',';
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative)
        reversed[n++] = '-';

    for (int i = 0; i < n; ++i)
        buffer[i] = reversed[n - 1 - i];
    // The terminator is not part of the returned length; the longest text takes 16 characters plus
    // this one.
    buffer[n] = '\0';
    return n;
}

std::string commaNumber(long long value) {
    char buffer[kCommaNumberBufferSize];
    const int length = getCommaNumber(value, buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}
