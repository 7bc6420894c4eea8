#include "app/folders.h"

#include <filesystem>

namespace cinnabar {

std::vector<std::string> ContentFolders() {
    // An installed program finds its content in the same place beside it wherever the prefix lies; one in
    // the build tree uses the tree's own.
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto installed = program.parent_path() / INSTALLED_DATA;
    if (!error && std::filesystem::is_directory(installed / "content", error))
        return {installed / "content", installed / "baked"};
    return {CONTENT_FOLDER, BAKED_FOLDER};
}

}  // namespace cinnabar
