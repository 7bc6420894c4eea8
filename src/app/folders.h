#pragma once

#include <string>
#include <vector>

namespace cinnabar {

/// What the designers wrote, and what the build baked from it.
std::vector<std::string> ContentFolders();

}  // namespace cinnabar
