#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cinnabar::bake {

namespace fs = std::filesystem;

/// One drawing or sound, and where its results go.
struct Source {
    /// Its path below the content folder, by which errors name it.
    fs::path name;
    fs::path content, baked;

    fs::path Path() const { return content / name; }
    /// The pose file's name, or nothing.
    fs::path Poses() const;
};

/// The names of the files written, below the baked folder.
using Outputs = std::vector<std::string>;

/// Empty when the file cannot be read.
std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);
/// Runs a program without a shell and returns what it printed; throws that when it fails.
std::string Run(const std::vector<std::string>& command);

}  // namespace cinnabar::bake
