#pragma once

#include "playtest/driver.h"

namespace cinnabar {

/// Writes a contact sheet of every sprite sheet's clips, a picture of every template labelled "Room", and a
/// line-up of random skins. Returns the files.
std::vector<std::string> WriteGallery(Driver& driver, const std::string& folder);

}  // namespace cinnabar
