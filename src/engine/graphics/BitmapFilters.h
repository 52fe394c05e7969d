#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

// Half as wide and half as tall, each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);
Bitmap Shaded(Bitmap bitmap, Shade shade);
// With its edge pixels repeated once all round, so that smoothing never reaches a neighbour in an atlas.
Bitmap Padded(const Bitmap& bitmap);

} // namespace Engine
