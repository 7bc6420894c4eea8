#pragma once

#include "bake/files.h"

namespace cinnabar::bake {

struct Report {
    int baked = 0;
    /// Each with its file and line.
    std::vector<std::string> errors;
    /// Of every source looked at, baked now or before.
    Outputs outputs;
};

/// Bakes the sources that have changed, on all cores, and removes the results of those that are gone. With
/// `only`, looks at no source whose path lacks that text.
Report BakeFolder(const fs::path& content, const fs::path& baked, const std::string& only = "");

}  // namespace cinnabar::bake
