#pragma once

#include "playtest/pilot/visitor.h"

#include <functional>

namespace cinnabar {

/// Knows the way through the scenes above ground, which never change. Each step throws when it ends
/// anywhere but where it should.
class Newcomer : public Visitor {
public:
    using Visitor::Visitor;

    /// From the intro to the tutorial on a first start, and to home on a later one. Says whether this was the
    /// first.
    bool StartGame();
    /// From the tutorial's opening to home. A gate that is open before its lesson is a fault too.
    void PassTutorial();
    /// Takes what home offers, and goes down to the first level.
    void SetOut();
    /// From the results of a run.
    void GoHome();
    /// Returns once the failure panel offers a revive after a death.
    void AwaitReviveOffer();
    /// From a death: declines the revive, and goes home from the results.
    void GiveUp();

private:
    void Reach(const std::string& scene, float seconds = 4);
    void LeapLeft(int jumps);
    void Learn(const std::string& gate, const std::function<void()>& lesson);
    void WinTheBout();
};

}  // namespace cinnabar
