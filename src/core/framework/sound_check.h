#pragma once

namespace cinnabar {

/// Logs an error, where it is written, for each sound list that lacks a sound the rules play, and for each
/// name in it that neither the rules nor content play.
void CheckSoundLists();

}  // namespace cinnabar
