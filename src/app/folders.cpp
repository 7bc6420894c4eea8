#include "app/folders.h"

namespace cinnabar {

std::vector<std::string> ContentFolders() {
    return {CONTENT_FOLDER, BAKED_FOLDER};
}

}  // namespace cinnabar
