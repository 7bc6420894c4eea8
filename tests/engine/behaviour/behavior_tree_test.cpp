/*
 * Grows behaviour trees from short template texts, steps them by frames and compares the text that
 * their tasks leave in `diary`. Say, Hold and Push are small tasks registered under their names,
 * and Play puts a dot after each frame, so a string such as "x..y." shows both the order and the
 * frame of an event. The diary is shared by the whole file, so it has to be emptied between trees.
 * The last test runs the content check on a faulty tree instead of playing it.
 */
#include "engine/behaviour/behavior_tree.h"

#include "engine/animation/animator.h"
#include "engine/modules.h"
#include "engine/scene/content_check.h"
#include "support/world_test.h"

#include <algorithm>

namespace cinnabar {
namespace {

// Global because the tasks are created by name through the registry and hold no reference to the
// fixture.
std::string diary;

// It finishes in the frame in which it starts, so a Sequence moves straight on. Being Shared, the
// text can be a literal or a variable such as $word.
struct Say : Task {
    static void Describe(Type<Say>& type) { type.Field("text", &Say::text); }
    void OnStart() override { diary += text.Get(); }

    Shared<std::string> text;
};

/// Runs for ever, and notes its start, pauses and end.
struct Hold : Task {
    void OnStart() override { diary += "("; }
    Status OnUpdate() override { return Status::Running; }
    void OnPause(bool paused) override { diary += paused ? "-" : "+"; }
    // Hold does not finish by itself, so the closing bracket marks an end imposed from outside: an
    // interruption, a restart, or the end of its Parallel.
    void OnEnd() override { diary += ")"; }
};

struct Push : Task {
    static void Describe(Type<Push>& type) { type.Field("target", &Push::target).Field("by", &Push::by); }
    Status OnUpdate() override { return Status::Running; }
    // Target and step are read anew at each physics step, so a variable changed while the task
    // runs takes effect without a restart.
    void OnFixedUpdate() override { target->SetPosition(target->Position() + by.Get()); }

    Shared<Ref<GameObject>> target;
    Shared<Vec2> by;
};

class Trees : public WorldTest {
protected:
    Trees() {
        // Needed for the trees that use PlayState or name an Animator.
        RegisterAnimation(registry);
        RegisterBehaviour(registry);
        registry.Add<Say>("Say").Add<Hold>("Hold").Add<Push>("Push");
        diary.clear();
    }

    // Gives the trees a common set of variables to read. The text ends with a newline so that a
    // caller can append further keys, such as children.
    static std::string TemplateWith(const std::string& root) {
        return "BehaviorTree: {tree: {variables: {a: false, b: false, n: 2, word: hi}, root: " + root +
               "}}\n";
    }
    Ref<BehaviorTree> Grow(const std::string& root) { return Make(TemplateWith(root))->Get<BehaviorTree>(); }
    /// What the tasks note in the next frames, with a dot after each frame.
    std::string Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            diary += ".";
        }
        std::string written = std::move(diary);
        // A moved-from string has unspecified content, so it is cleared explicitly before the next
        // frames write to it.
        diary.clear();
        return written;
    }
};

TEST_F(Trees, TasksRunInTheRightFrames) {
    // A tree that finishes starts over in the next frame, which is why many cases repeat, and a
    // trailing Idle or Hold prevents that. In "x..y.x." the Wait of 0.03333 seconds starts in
    // frame 1 and is over two frames later, in frame 3, and frame 4 begins the next round. In
    // "x.(..)x." the cooldown of 0.04 seconds blocks frames 2 and 3, where Hold runs, and breaks
    // in on Hold in frame 4.
    const std::pair<std::string, std::string> cases[] = {
        {"{Sequence: [{Say: x}, {Say: $word}, {If: $a}, {Say: y}]}", "xhi.xhi.xhi.xhi."},
        {"{Selector: [{If: $n > 2}, {Sequence: [{If: [not $a, $word == hi]}, {Say: x}]}, {Say: y}]}",
         "x.x.x.x."},
        {"{Sequence: [{Say: x}, {Wait: 0.03333}, {Say: y}]}", "x..y.x."},
        {"{Sequence: [{Wait: [0.02, 0.03]}, {Say: y}]}", "..y.."},
        {"{Sequence: [{Invert: {If: $a}}, {Succeed: {If: $a}}, {Say: x}, Idle]}", "x...."},
        {"{Sequence: [{Set: {$a: true, $b: $a, $word: z}}, {If: $b}, {Say: $word}, Idle]}", "z...."},
        {"{Sequence: [{Repeat: {times: $n, do: {Say: x}}}, {Say: y}, Idle]}", "xxy...."},
        {"{Repeat: {UntilFailure: {Say: x}}}", "x.x.x.x."},
        {"{Repeat: {Say: x}}", "x.x.x.x."},
        {"{Repeat: {Sequence: [{Say: x}, {Wait: 0.03}]}}", "x..x.."},
        {"{Sequence: [{UntilFailure: {Sequence: [{If: not $a}, {Set: {$a: true}}]}}, Hold]}", ".(..."},
        {"{Sequence: [{Parallel: [{Say: x}, {Wait: 0.03}]}, Hold]}", "x..(.."},
        {"{Parallel: {any: true, do: [Hold, {Wait: 0.03}]}}", "(..).(."},
        {"{Parallel: [Hold, {If: $a}]}", "().().().()."},
        {"{Selector: [{When: {is: not $a, do: {Cooldown: {seconds: 0.04, do: {Say: x}}}}}, Hold]}",
         "x.(..)x."},
        {"{Selector: [{When: {is: {If: not $a}, do: {Invert: {Say: x}}}}, Hold]}", "x(...."},
        {"{Parallel: [Hold, {Sequence: [Destroy, {Say: x}]}]}", "()...."},
        {"{Parallel: [Hold, {Sequence: [{Call: BehaviorTree.Restart}, {Say: x}]}]}", "().().().()."},
    };
    for (const auto& [root, expected] : cases) {
        const auto tree = Grow(root);
        EXPECT_EQ(Play(4), expected) << root;
        // One case destroys its own object, so the reference may be empty by now.
        if (tree) Destroy(tree->Owner());
        // Destroying a tree that is still running Hold writes its closing bracket, which must not
        // leak into the next case.
        diary.clear();
    }
}

TEST_F(Trees, GuardsInterruptByPriorityAlsoFromASubtree) {
    // The asset has to exist before the tree that names it by key is grown. The expected "hi"
    // shows that the outer tree's word takes precedence over the subtree's own.
    Begin(R"(
asset: BehaviorTree
key: stagger
variables: {getHit: false, word: ignored}
root: {When: {is: $getHit, do: {Sequence: [{Set: {$getHit: false}}, {Say: $word}, {Wait: 0.03}]}}})");
    const auto tree =
        Grow("{Selector: [{Subtree: stagger}, {While: {is: $a, do: Hold}}, {Repeat: {Say: z}}]}");
    EXPECT_EQ(Play(1), "z.");
    tree->Set("a", true);
    EXPECT_EQ(Play(2), "(..");
    EXPECT_EQ(tree->RunningTask(), "Selector > While $a > Hold");
    tree->Set("getHit", true);
    // The guard ends Hold and says "hi" in the first frame, the wait lasts until the third, and
    // Hold returns in the fourth. The subtree resets getHit at once, yet its sequence runs to the
    // end: When is no longer asked once its task is under way.
    EXPECT_EQ(Play(4), ")hi...(.");
    tree->Set("a", false);
    // While does keep asking, so clearing $a ends the running Hold and lets the last branch speak
    // in the same frame.
    EXPECT_EQ(Play(1), ")z.");
}

TEST_F(Trees, PausesKeepThePlaceAndDeactivatingStartsOver) {
    // The wait of 0.05 seconds needs three frames of running time. One passes before the pause,
    // none while the tree is disabled or time stands still, and the other two after the scale
    // returns to 1, hence ".x.".
    const auto tree = Grow("{Parallel: [Hold, {Sequence: [{Wait: 0.05}, {Say: x}]}]}");
    EXPECT_EQ(Play(2), "(..");
    tree->SetEnabled(false);
    EXPECT_EQ(Play(4), "-....");
    tree->SetEnabled(true);
    Time::SetScale(0);
    EXPECT_EQ(Play(4), "+....");
    Time::SetScale(1);
    EXPECT_EQ(Play(2), ".x.");
    // Unlike a pause, deactivating the object ends the running tasks, so Hold closes and opens
    // anew.
    tree->Owner().SetActive(false);
    tree->Owner().SetActive(true);
    EXPECT_EQ(Play(1), ")(.");
}

TEST_F(Trees, VariablesAreOverriddenSharedAndTyped) {
    // The component's step and crate replace the defaults of the tree, while count keeps its 3.
    const auto object = Make(R"(
BehaviorTree:
  variables: {step: [2, 0], crate: Crate}
  tree: {variables: {step: [1, 0], crate: ~, count: 3}, root: {Push: {target: $crate, by: $step}}}
children: {Crate: {}})");
    const auto tree = object->Get<BehaviorTree>();
    Frames(3);
    // Three frames give two pushes of 2, as none happens in the frame in which the task starts.
    EXPECT_EQ(object->Find("Crate")->Position().x, 4);

    // A component is accepted for an object variable and stands for its owner, which is then the
    // one pushed.
    tree->Set("crate", tree);
    tree->Variable<Vec2>("step").Set({0, 5});
    Frames(1);
    EXPECT_EQ(object->Position().y, 5);
    EXPECT_EQ(tree->Get<int>("count"), 3);
    EXPECT_THROW(tree->Set("cuont", 1), ContentError);
    // The type is fixed by the declared value: true is refused for a number, not converted to 1.
    EXPECT_THROW(tree->Set("count", true), ContentError);
}

TEST_F(Trees, RandomChoiceFollowsItsWeights) {
    // The last option has the largest weight but fails, and a choice among the others then
    // follows, so a frame still yields one letter. Between x and y, 3 to 1 makes 750 of 1000. The
    // tolerance of 50 is over three standard deviations of about 14. z, with weight 0, must not
    // appear.
    Grow("{RandomChoice: {do: [{Say: x}, {Say: y}, {Say: z}, {If: $a}], weights: [3, 1, 0, 9]}}");
    const std::string said = Play(1000);
    EXPECT_NEAR(std::ranges::count(said, 'x'), 750, 50);
    EXPECT_EQ(std::ranges::count(said, 'x') + std::ranges::count(said, 'y'), 1000);
}

TEST_F(Trees, PlayStateWaitsForTheEnd) {
    const auto object =
        Make(TemplateWith("{Sequence: [{PlayState: {state: Bow, wait: true}}, Hold]}") +
             "children: {Body: {Animator: {controller: {states: {Rest: {}, Bow: {length: 3, fps: 60}}}}}}");
    // Bow lasts 3 frames at 60 a second, so Hold starts in the fourth. Bow names no next state, so
    // the animator remains in it.
    EXPECT_EQ(Play(4), "...(.");
    EXPECT_EQ(object->GetInChildren<Animator>()->State(), "Bow");
}

TEST_F(Trees, TheCheckFindsEveryFaultOfATree) {
    const std::pair<std::string, std::string> cases[] = {
        {"Dance", "unknown task 'Dance'"},
        {"Animator", "'Animator' is no type that can stand here"},
        {"{Wait: 1, Say: x}", "expected one task"},
        {"{Wait: $long}", "the tree has no variable 'long'"},
        {"{Wait: $a}", "'$a' holds true or false, not a number"},
        {"{If: $a < 1}", "'$a' holds true or false, not a number"},
        {"{Set: {$a: 7}}", "expected"},
        {"{When: {is: $a}}", "expected a task to run"},
        {"{PlayState: Fly}", "expected a known state"},
        {"{RandomChoice: {do: [Idle], weights: [1, 2]}}", "expected one weight for each task"},
        {"{Subtree: faulty}", "this tree contains itself"},
    };
    std::string text = "asset: BehaviorTree\nvariables: {a: false}\nroot:\n  Sequence:\n";
    for (const auto& [task, error] : cases) text += "    - " + task + "\n";
    library.AddText("faulty.yaml", text);
    Begin("BehaviorTree: {tree: faulty, variables: {c: 1}}");
    // One run must report the faults together: a broken task may not hide those after it, and each
    // message is expected exactly once.
    ContentCheck::Run();

    int line = 5;
    for (const auto& [task, error] : cases)
        EXPECT_EQ(log.TakeErrors(fmt::format("faulty.yaml:{}: {}", line++, error)), 1) << task;
    EXPECT_EQ(log.TakeErrors("the tree has no variable 'c'"), 1);
}

}  // namespace
}  // namespace cinnabar
