#pragma once

#include "../support/table_scene_test.h"
#include "baccarat/scene/baccarat_layer.h"

// The real baccarat table in a running scene.
class BaccaratLayerTest : public TableSceneTest<BaccaratLayer> {
protected:
    BaccaratTable& t() { return table->rules().table(); }
    // From entering to the first coup's betting: the class popup confirmed and the players found.
    void open_table() {
        table->popupbtn_touched(kBacPopupOk);
        ASSERT_TRUE(until([&] { return t().gameState == BAC_STATE_BETTING; }, 5));
    }
};
