/*
 * Builds both marks from plain colour layers around the node's position: four strips about a
 * rectangle, or one band behind a label. The constructors create the child layers with no size;
 * setFrameSize and setText then resize and move those same children. The left-out flag is only
 * stored here, and neither create checks it.
 */
#include "frame/coach_marks.h"

#include "engine/label.h"

namespace {

bool g_coachLeftOut = false;

constexpr eng::Color4B kBand{20, 12, 4, 200};
constexpr float kBandMargin = 5;

} // namespace

void set_coach_left_out(bool leftOut) {
    g_coachLeftOut = leftOut;
}

bool coach_left_out() {
    return g_coachLeftOut;
}

CoachFrame* CoachFrame::create(eng::Size size, float thickness) {
    CoachFrame* frame = new CoachFrame(thickness);
    frame->setFrameSize(size);
    return frame;
}

CoachFrame::CoachFrame(float thickness) : thickness_(thickness) {
    for (eng::LayerColor*& side : sides_) {
        side = eng::LayerColor::create(kCoachGold, 0, 0);
        addChild(side);
    }
}

// A size of 100 x 40 with thickness 3 gives bottom and top strips of 106 x 3 at (-53, -23) and
// (-53, 20), and side strips of 3 x 40 at x -53 and 50.
void CoachFrame::setFrameSize(eng::Size size) {
    const float t = thickness_;
    const float w = size.width / 2;
    const float h = size.height / 2;
    // Bottom and top run the full width, the sides fill between them.
    sides_[0]->setContentSize({size.width + 2 * t, t});
    sides_[0]->setPosition(-w - t, -h - t);
    sides_[1]->setContentSize({size.width + 2 * t, t});
    sides_[1]->setPosition(-w - t, h);
    sides_[2]->setContentSize({t, size.height});
    sides_[2]->setPosition(-w - t, -h);
    sides_[3]->setContentSize({t, size.height});
    sides_[3]->setPosition(w, -h);
}

CoachCaption* CoachCaption::create(float fontSize) {
    return new CoachCaption(fontSize);
}

CoachCaption::CoachCaption(float fontSize) {
    band_ = eng::LayerColor::create(kBand, 0, 0);
    addChild(band_);
    label_ = eng::Label::createWithTTF("", "fonts/arial.ttf", fontSize);
    label_->setTextColor(kCoachGold);
    addChild(label_, 1);
}

void CoachCaption::setText(const std::string& text) {
    if (text == label_->getString())
        return;
    label_->setString(text);
    const eng::Size size = label_->getLayoutSize();
    // The margin is whole at left and right but halved above and below: text of 80 x 20 gets a
    // band of 90 x 25 at (-45, -12.5).
    band_->setContentSize({size.width + 2 * kBandMargin, size.height + kBandMargin});
    band_->setPosition(-size.width / 2 - kBandMargin, -size.height / 2 - kBandMargin / 2);
}

const std::string& CoachCaption::text() const {
    return label_->getString();
}
