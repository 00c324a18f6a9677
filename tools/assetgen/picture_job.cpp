/*
 * Wraps a drawing as a job that paints a new canvas, encodes it by its file name and writes it,
 * owning copies of everything it needs.
 */
#include "tools/assetgen/picture_job.h"

#include "tools/assetgen/image_encoding.h"

namespace assetgen {

void addPicture(JobList& jobs, const std::string& name, int width, int height, Drawing draw) {
    jobs.add(name, [name, width, height, draw = std::move(draw)](OutputDir& out) {
        out.write(name, encodeForName(drawPicture(width, height, draw), name));
    });
}

Canvas drawPicture(int width, int height, const Drawing& draw) {
    Canvas canvas(width, height);
    draw(canvas);
    return canvas;
}

} // namespace assetgen
