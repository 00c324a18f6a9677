#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/output_dir.h"

#include <string>

namespace assetgen {

// Lossless WebP of the picture (the alpha channel kept exactly).
Bytes encodeWebp(const Canvas& picture);
// PNG of the picture.
Bytes encodePng(const Canvas& picture);
// WebP for a ".webp" name, PNG for a ".png" name; any other name is an error.
Bytes encodeForName(const Canvas& picture, const std::string& name);

} // namespace assetgen
