#pragma once

#include "../support/table_scene_test.h"
#include "blackjack/scene/blackjack_layer.h"

// The real blackjack table in a running scene.
class BlackjackLayerTest : public TableSceneTest<BlackjackLayer> {
protected:
    BlackjackTable& t() { return table->rules().table(); }
    // From entering to the first game's betting: the class popup confirmed and the players found.
    void open_table() {
        table->popupbtn_touched(kPopupOk);
        ASSERT_TRUE(until([&] { return t().gameState == BJ_STATE_BETTING; }, 5));
    }
};
