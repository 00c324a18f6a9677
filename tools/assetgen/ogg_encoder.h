#pragma once

#include "tools/assetgen/output_dir.h"

#include <vector>

namespace assetgen {

// Encodes mono samples (-1..1) as an Ogg Vorbis file. The stream's serial number is fixed, so the same
// samples always give the same bytes.
Bytes encodeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality);

} // namespace assetgen
