#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/job_list.h"

#include <functional>
#include <string>

namespace assetgen {

using Drawing = std::function<void(const Canvas&)>;

// A job that draws one picture of the given size and writes it under `name` (WebP or PNG by extension).
void addPicture(JobList& jobs, const std::string& name, int width, int height, Drawing draw);

// Draws a picture into a new canvas of the given size.
Canvas drawPicture(int width, int height, const Drawing& draw);

} // namespace assetgen
