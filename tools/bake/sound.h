#pragma once

#include "bake/files.h"

namespace cinnabar::bake {

/// These write Ogg files and the documents that describe them.
Outputs BakeTune(const Source& source);
Outputs BakeRecipe(const Source& source);

}  // namespace cinnabar::bake
