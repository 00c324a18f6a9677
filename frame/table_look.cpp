#include "frame/table_look.h"

#include "engine/actions.h"
#include "engine/label.h"

#include <algorithm>

namespace {

constexpr int kBeatTag = 77;
// The value field of the "TOTAL" plate at (cx + 60), as offsets from the screen centre, less a small margin.
constexpr float kTotalFieldLeft = 36;
constexpr float kTotalFieldRight = 144;

} // namespace

void setLabel(eng::Label* label, const std::string& text) {
    if (label && label->getString() != text)
        label->setString(text);
}

void showTotalPlate(eng::Label* label, const std::string& amount, float centreX) {
    if (label->getString() == amount)
        return;
    label->setString(amount);
    // The label is centred where it stands, so it may take twice its room to the nearer end of the field.
    const float room = 2 * std::min(centreX - kTotalFieldLeft, kTotalFieldRight - centreX);
    const float width = label->getContentSize().width;
    label->setScale(width > room ? room / width : 1.f);
}

void syncButtonBeat(eng::Node* button, bool beating, bool& shown) {
    if (beating == shown)
        return;
    shown = beating;
    button->stopActionByTag(kBeatTag);
    button->setScale(1);
    if (!beating)
        return;
    // These scalings are relative and cancel out, so each beat ends at the size it began with,
    // which the reset above makes 1.
    eng::ActionPtr beat = eng::repeatForever(eng::sequence(eng::scaleBy(0.2f, 1.05f), eng::scaleBy(0.2f, 1 / 1.05f)));
    beat->setTag(kBeatTag);
    button->runAction(std::move(beat));
}
