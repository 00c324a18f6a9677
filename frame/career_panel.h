#pragma once

#include "state/career_record.h"

#include <string>
#include <vector>

// What the career screen writes in a table's panel and how its small balance chart is drawn; no engine.

// The panel's lines under the table's name: the games, the chips, the best of them, the table's own counts
// and the record since the last restart.
std::vector<std::string> career_panel_lines(CareerTable table, const CareerTableRecord& record);

// The chart's bars, one per game charted (oldest first): each bar's height in [minHeight, height] from the
// lowest to the highest balance shown; all bars half high when every balance is the same.
std::vector<float> career_chart_bars(const CareerTableRecord& record, float height, float minHeight);
