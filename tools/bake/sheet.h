#pragma once

#include "bake/files.h"
#include "bake/palette.h"

namespace cinnabar::bake {

/// Turns a drawing, or a painted sheet, and its poses into a PNG and the document that describes it.
Outputs BakeSheet(const Source& source, const Palette& palette);

}  // namespace cinnabar::bake
