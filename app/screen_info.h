#pragma once

#include <json/value.h>

// What the desktop harness can learn about the screen in front: its layer class name, its state machine
// and any keys of its own. Every screen layer implements it.
class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // The layer's class name, e.g. "TitleLayer".
    virtual const char* screenName() const = 0;
    virtual int screenState() const { return 0; }
    virtual int screenTick() const { return 0; }
    // Adds the screen's own keys (a table's cards, stakes, ...).
    virtual void dumpScreen(Json::Value& out) const { (void)out; }
};
