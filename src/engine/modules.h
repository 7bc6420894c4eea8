#pragma once

namespace cinnabar {

class Registry;

/// The engine's modules. Each needs `RegisterScene` and those above it that it builds on.
void RegisterPhysics(Registry& registry);
void RegisterRender(Registry& registry);
void RegisterAnimation(Registry& registry);
void RegisterAudio(Registry& registry);
void RegisterInput(Registry& registry);
void RegisterUi(Registry& registry);
void RegisterStorage(Registry& registry);
void RegisterCharacter(Registry& registry);
void RegisterCameraRig(Registry& registry);
void RegisterBehaviour(Registry& registry);
void RegisterLevel(Registry& registry);
void RegisterDialogue(Registry& registry);
void RegisterConsole(Registry& registry);

}  // namespace cinnabar
