#pragma once

// Fills out[0..count-1] with a shuffled shoe of count / 52 decks and returns count. With reseed the C library
// generator is first reseeded from the game clock in whole seconds; otherwise the draws continue its running
// sequence. Exactly one rand() is drawn per card, so a given generator state always yields the same shoe.
// count is a positive even number (52 for one deck, 312 for six); any other count fills nothing and returns 0.
short Shuffle_Card(signed char* out, short count, bool reseed);
