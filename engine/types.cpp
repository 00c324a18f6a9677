#include "engine/types.h"

#include <limits>

namespace eng {

Affine Affine::inverted() const {
    const float det = a * d - b * c;
    if (det == 0) {
        // A collapsed transform (scale 0) has no inverse: map every point to NaN so that no hit test
        // against the collapsed box can succeed.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    const float inv = 1.0f / det;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace eng
