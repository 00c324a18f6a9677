#pragma once

#include "engine/node.h"
#include "frame/screen_listeners.h"

#include <vector>

// The career screen: one panel per table with its record and a small chart of the balance after its last
// games, laid over whatever screen is in front. While it is open the screen under it stands still (its
// timers, actions and input are held) and the back key or a tap closes it; closed, nothing of it is left.
class CareerLayer : public eng::Layer {
public:
    static CareerLayer* create();

    // Opens it over the running scene; closes it when it is open. False when there is no scene to show it on.
    static bool toggle();
    static bool isOpen();
    void close();

    ~CareerLayer() override;

private:
    CareerLayer() = default;
    void init();
    void buildPanel(int table, float centreY);
    void holdScene(eng::Scene* scene);
    void releaseScene();

    ScreenListeners m_listeners;
    std::vector<eng::Node*> m_held;      // nodes of the screen below this layer paused (each retained)
    std::vector<eng::Node*> m_heldInput; // the screen's layers whose input this layer holds (retained)
};
