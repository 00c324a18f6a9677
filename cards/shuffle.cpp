#include "cards/shuffle.h"

#include "cards/card.h"
#include "state/game_clock.h"

#include <cstdlib>
#include <vector>

short Shuffle_Card(signed char* out, short count, bool reseed) {
    // An odd count would leave the last list place unset by the riffles.
    if (out == nullptr || count < 2 || count % 2 != 0)
        return 0;

    const int half = count / 2;
    std::vector<short> a(count);
    std::vector<short> b(count);

    // Cut the ordered pack in two halves and interleave them perfectly, the first half's first card on top...
    for (int j = 0; j < half; ++j) {
        a[2 * j] = b[2 * j] = static_cast<short>(j);
        a[2 * j + 1] = b[2 * j + 1] = static_cast<short>(half + j);
    }
    // ...then riffle that result the same way once more.
    for (int j = 0; j < half; ++j) {
        a[2 * j] = b[j];
        a[2 * j + 1] = b[half + j];
    }

    if (reseed)
        std::srand(static_cast<unsigned>(game_time()));

    // One rand() per card, the last one included; the drawn element leaves the list, which keeps its order.
    for (int i = 0; i < count; ++i) {
        const int k = std::rand() % (count - i);
        out[i] = static_cast<signed char>(a[k] % kCardsPerDeck);
        a.erase(a.begin() + k);
    }
    return count;
}
