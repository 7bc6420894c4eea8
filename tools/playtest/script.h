#pragma once

#include "playtest/driver.h"

#include <iosfwd>

namespace cinnabar {

/// Plays a script, one step a line, and writes a line of JSON for each `dump`. A step that is not understood
/// or fails throws, with `name` and the line. docs/architecture.md lists the steps.
void RunScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out);

}  // namespace cinnabar
