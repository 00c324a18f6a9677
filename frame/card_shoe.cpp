/*
 * Rocks a card in an endless action that is found again by its tag when it has to stop.
 */
#include "frame/card_shoe.h"

#include "app/sound.h"
#include "engine/actions.h"
#include "engine/node.h"

#include <utility>

namespace {

// Other actions on the same card must not use this tag, or stopShoeRock could stop them instead.
constexpr int kRockTag = 91;

} // namespace

void startShoeRock(eng::Node* card, eng::Vec2 mouth, std::function<bool()> reshuffling, std::function<void()> step) {
    using namespace eng;
    ActionPtr loop = repeatForever(sequence(callFunc([reshuffling = std::move(reshuffling)] {
                                                if (reshuffling())
                                                    playEffect("snd/shuffle.ogg");
                                            }),
                                            moveBy(0.1f, {-5, -5}), callFunc([card, mouth, step = std::move(step)] {
                                                // Setting the position outright, not moving back by
                                                // the opposite offset, keeps small errors from
                                                // adding up.
                                                card->setPosition(mouth);
                                                step();
                                            })));
    loop->setTag(kRockTag);
    card->runAction(std::move(loop));
}

void stopShoeRock(eng::Node* card) {
    card->stopActionByTag(kRockTag);
}
