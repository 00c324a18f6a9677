/*
 * Mirrors values onto labels and buttons, acting only when something differs from what is shown,
 * so the functions can be called on every look update.
 */
#include "frame/table_look.h"

#include "engine/actions.h"
#include "engine/label.h"

namespace {

constexpr int kBeatTag = 77;
constexpr float kTotalFieldWidth = 108; // the value field of the "TOTAL" plate

} // namespace

void setLabel(eng::Label* label, const std::string& text) {
    if (label && label->getString() != text)
        label->setString(text);
}

void showTotalPlate(eng::Label* label, const std::string& amount) {
    if (label->getString() == amount)
        return;
    label->setString(amount);
    const float width = label->getContentSize().width;
    // A text 135 wide is scaled by 108 / 135 = 0.8; a shorter one returns to full size.
    label->setScale(width > kTotalFieldWidth ? kTotalFieldWidth / width : 1.f);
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
