#pragma once

// The desktop window's letter keys: H turns the coach on or off, S opens or closes the career screen. Other
// letters do nothing.
void window_letter_key(char letter);
