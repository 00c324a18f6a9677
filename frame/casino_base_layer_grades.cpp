// The grade pictures of the casino base layer: the top-bar grade button, the class-information rows and the
// class-select popup's badges, next-grade sign, chip-row buttons and check mark.

#include "frame/casino_base_layer.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/chip_pictures.h"
#include "frame/popup_rules.h"
#include "state/grades.h"
#include "state/player_state.h"

namespace {

// The pressed look of a chip-row button: a grey part of the chip picture (57 x 60 from its corner when
// the sheet stores it upright).
eng::Sprite* greyChipCrop(const std::string& frameName) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frameName);
    // The crop applies only to an upright frame at least 57 wide and 60 high. A rotated or smaller
    // one keeps its whole picture, because the fixed rectangle would not match its area in the
    // sheet.
    if (eng::SpriteFrame* frame = sprite->getSpriteFrame(); frame && !frame->isRotated()) {
        const eng::Rect r = frame->getRect();
        if (r.size.width >= 57 && r.size.height >= 60)
            sprite->setTextureRect(eng::Rect(r.origin.x, r.origin.y, 57, 60));
    }
    sprite->setColor(eng::colors::Gray);
    return sprite;
}

} // namespace

// Replaces the grade button and all class rows instead of updating them, so it has to run again
// whenever the grade changes. m_topMenu must already exist, while the old button, the rows and the
// marker may still be null.
void CasinoBaseLayer::setUIGrade() {
    const int grade = current_grade();
    if (m_gradeButton)
        m_gradeButton->removeFromParent();
    m_gradeButton =
        makeButton(gradePicture("common", grade), kTopBarGrade, [this](eng::MenuItem* s) { cb_topuibtn_touched(s); });
    m_gradeButton->setPosition(left() + 100, top() - 104);
    m_topMenu->addChild(m_gradeButton);

    // Rows rebuilt while the class-information popup is open stay on screen; otherwise they start
    // hidden until setClassInfoVisible shows them.
    const bool shown = ex_cPopupType == kPopupClassInfo;
    for (int i = 0; i < kGradeCount; ++i) {
        if (m_classRows[i])
            m_classRows[i]->removeFromParent();
        const bool current = i == grade;
        // The lowest row has its own pair of backgrounds, and in both pairs the player's grade
        // gets the highlighted one. At grade 2, row 0 uses Class2, row 2 uses Class1 and the other
        // rows use Class0.
        const char* background = i == 0 ? (current ? "class/Class3.webp" : "class/Class2.webp")
                                        : (current ? "class/Class1.webp" : "class/Class0.webp");
        eng::Sprite* row = namedSprite(background);
        // Rows stack upwards from the lowest grade, 70 apart: row 3 sits 200 + 210 = 410 above the
        // bottom edge.
        row->setPosition(cx(), bottom() + 200 + 70.0f * static_cast<float>(i));
        const eng::Size size = row->getContentSize();
        eng::Sprite* badge = namedSprite(gradePicture("class", i));
        badge->setPosition(size.width * 0.28f, size.height * 0.5f);
        row->addChild(badge);
        if (i > 0) {
            eng::Label* caption = eng::Label::createWithTTF(grade_caption(i), "fonts/arial.ttf", 20);
            caption->setPosition(size.width * 0.75f, size.height * 0.5f);
            row->addChild(caption);
        }
        // Badge and caption are children of the row, so hiding or removing the row takes them
        // along.
        row->setVisible(shown);
        addChild(row, 52);
        m_classRows[i] = row;
    }
    // The marker sits 20 above the centre of the current row, for grade 3 at 200 + 210 + 20 = 430
    // above the bottom. The height is kept in a field because showClassInfoContent places the
    // marker again on opening.
    m_fNowMarkerY = bottom() + 200 + 70.0f * static_cast<float>(grade) + 20;
    if (m_nowMarker)
        m_nowMarker->setPosition(left() + 96, m_fNowMarkerY);
}

// Rebuilds the badge pair of the class-select popup: the current grade on the left and the
// following one on the right. At the top grade the right slot stays null, so users of the array
// must test it.
void CasinoBaseLayer::setGrade() {
    const int grade = current_grade();
    const bool shown = ex_cPopupType == kPopupClassSelect;
    // The loop variable is a reference to the array slot, so the null is written into the member.
    // Without it slot 1 would keep pointing to a removed badge once the top grade is reached.
    for (eng::Sprite*& badge : m_gradeBadges) {
        if (badge)
            badge->removeFromParent();
        badge = nullptr;
    }
    m_gradeBadges[0] = namedSprite(gradePicture("class", grade));
    m_gradeBadges[0]->setPosition(cx() - 73.75f, cy() + 105);
    if (grade < kTopGrade) {
        m_gradeBadges[1] = namedSprite(gradePicture("class", grade + 1));
        m_gradeBadges[1]->setPosition(cx() + 93.75f, cy() + 105);
    }
    for (eng::Sprite* badge : m_gradeBadges) {
        if (!badge)
            continue;
        badge->setVisible(shown);
        // Layer 53 puts the badges in front of the next-grade sign, which is added at 52 and
        // overlaps the right badge.
        addChild(badge, 53);
    }
}

// Swaps the sign behind the right badge: the end picture at the top grade, the next picture below
// it.
void CasinoBaseLayer::setNextBackGroud() {
    if (m_nextSign)
        m_nextSign->removeFromParent();
    m_nextSign = namedSprite(current_grade() >= kTopGrade ? "class/End.webp" : "class/Next.webp");
    m_nextSign->setPosition(cx() + 83.75f, cy() + 105);
    m_nextSign->setVisible(ex_cPopupType == kPopupClassSelect);
    addChild(m_nextSign, 52);
}

// Builds one button per chip row for the current grade. The choice of rows depends on the grade,
// so a grade change needs a new call.
void CasinoBaseLayer::setPopupBettingChip() {
    const bool shown = ex_cPopupType == kPopupClassSelect;
    if (m_chipRowMenu)
        m_chipRowMenu->removeFromParent();
    // The buttons leave together with their menu, but the covers are children of the layer and
    // have to be removed one by one.
    for (eng::Sprite*& cover : m_chipRowCovers) {
        if (cover)
            cover->removeFromParent();
        cover = nullptr;
    }
    m_chipRowMenu = eng::Menu::create();
    const int grade = current_grade();
    for (int row = 0; row < kChipRows; ++row) {
        // The table holds 15 entries per grade and 5 per row, and the third entry stands for the
        // row. Grade 2, row 1 reads index 30 + 5 + 2 = 37.
        const ChipPicture* picture = chipPictureFor(ex_nChipInfo[grade * 15 + row * 5 + 2]);
        const std::string frame = picture ? picture->frame : "";
        eng::MenuItemImage* button =
            eng::MenuItemImage::createWithSprites(eng::Sprite::createWithSpriteFrameName(frame), greyChipCrop(frame),
                                                  nullptr, [this](eng::MenuItem* s) { cb_popupbtn_touched(s); });
        // cb_popupbtn_touched subtracts kTagChipRowFirst again to get the row, so the tags must
        // stay consecutive.
        button->setTag(kTagChipRowFirst + row);
        button->setPosition(cx() - 100 + 100.0f * static_cast<float>(row), cy() - 124);
        m_chipRowMenu->addChild(button);
        m_chipRowButtons[row] = button;
        // Row 0 never gets a cover and its slot stays null. The cover lies at 54, above the button
        // at 53, and stays hidden until showClassSelectContent finds the row unaffordable.
        if (row > 0) {
            eng::Sprite* cover = eng::Sprite::createWithSpriteFrameName(frame);
            cover->setColor(eng::colors::Gray);
            cover->setPosition(button->getPosition());
            cover->setVisible(false);
            addChild(cover, 54);
            m_chipRowCovers[row] = cover;
        }
    }
    m_chipRowMenu->setVisible(shown);
    addChild(m_chipRowMenu, 53);
}

void CasinoBaseLayer::setChipMark() {
    if (!m_checkMark)
        return;
    // Uses the same column formula as the chip-row buttons, so both must change together. Row 2
    // gives cx() + 100, and the mark sits 34 above the button's centre.
    m_checkMark->setPosition(cx() - 100 + 100.0f * static_cast<float>(current_chip_row()), cy() - 90);
}

// Null entries are skipped because the right badge and its money label are absent at the top
// grade.
void CasinoBaseLayer::setClassSelectVisible(bool visible) {
    for (eng::Node* n : std::initializer_list<eng::Node*>{
             m_selectBetPanel, m_nowSign, m_nextSign, m_gradeBadges[0], m_gradeBadges[1], m_gradeMoneyLabels[0],
             m_gradeMoneyLabels[1], m_maxBetFrame, m_chipRowMenu, m_checkMark, m_arrow})
        if (n)
            n->setVisible(visible);
    // Covers are only hidden here, never shown: which of them belong on screen depends on the
    // player's chips, and showClassSelectContent decides that after this call.
    if (!visible) {
        for (eng::Sprite* cover : m_chipRowCovers)
            if (cover)
                cover->setVisible(false);
    }
}

void CasinoBaseLayer::setClassInfoVisible(bool visible) {
    for (eng::Sprite* row : m_classRows)
        if (row)
            row->setVisible(visible);
    for (eng::Node* n : std::initializer_list<eng::Node*>{m_classInfoTitle, m_nowMarker, m_shortcutMenu})
        if (n)
            n->setVisible(visible);
}

void CasinoBaseLayer::nowMarkerBlink() {
    if (ex_cPopupType != kPopupClassInfo || !m_nowMarker)
        return;
    ++m_nNowBlink;
    // A cycle lasts six ticks, three lit and three dark. Counting from the reset to 0, ticks 1 and
    // 2 are lit, 3 to 5 dark and 6 to 8 lit again.
    m_nowMarker->setVisible(m_nNowBlink % 6 < 3);
}
