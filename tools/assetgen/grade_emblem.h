#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"

#include <string>

namespace assetgen {

constexpr int gradeCount = 6;
// D, C, B, A, S, SS for grades 0..5.
const std::string& gradeLetter(int grade);
// Each grade's own colour: bronze, silver, green, blue, purple, red.
Color gradeColor(int grade);

// The grade's emblem: a gold-rimmed shield in the grade's colour with its letter, `size` high, centred.
void drawGradeEmblem(const Canvas& canvas, double cx, double cy, double size, int grade);

} // namespace assetgen
