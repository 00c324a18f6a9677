/*
 * Toggles two window features by lower-case letter; a capital 'H' does nothing.
 */
#include "desktop/window_keys.h"

#include "frame/career_layer.h"
#include "state/coach_setting.h"

void window_letter_key(char letter) {
    if (letter == 'h')
        set_coach_on(!coach_on());
    else if (letter == 's')
        CareerLayer::toggle();
}
