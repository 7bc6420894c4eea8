/*
 * Builds objects from template texts and checks both what comes out and what the content check
 * says of faulty texts. Texts enter the library under a file name before Begin, Make or the check
 * uses them. ContentCheck::Run goes through the library, whether or not the world uses a file,
 * logs faults with file and line, and returns the names of component types that no content uses.
 * The tests take expected errors out of the log and count them, so a fault reported twice fails as
 * well.
 */
#include "engine/scene/content_check.h"
#include "engine/scene/probe.h"

namespace cinnabar {
namespace {

using Content = ProbeTest;

TEST_F(Content, TemplatesExtendNestAndKeepTheirOwnFolders) {
    library.AddText("things/spark.yaml", "Probe: {number: 9}");
    // The path ./spark is meant from the folder of this file. The object made below is written
    // elsewhere, so it finds the spark only if the path keeps the folder of the text that holds
    // it.
    library.AddText("things/base.yaml", R"(
key: Base
Probe: {number: 1, spawn: ./spark, onPoke: [Arm/Probe.Note(poked), Arm/GameObject.SetActive(false)]}
children: {Arm: {Probe: {number: 2, other: ..}}, Tail: {}})");
    // Lays changes over Base: number becomes 5 while spawn and onPoke stay, Arm gains a position
    // and keeps its Probe, and Tail goes. Leg#2 is a second child that is also called Leg, so the
    // children are Arm, Leg, Leg in that order.
    const auto object = Make(R"(
extends: Base
Probe: {number: 5}
children: {Arm: {position: [1, 0]}, Tail: remove, Leg: {extends: things/spark}, Leg#2: {}})");

    const auto probe = object->Get<Probe>();
    EXPECT_EQ(probe->number, 5);
    EXPECT_EQ(Instantiate(probe->spawn)->Name(), "spark");
    EXPECT_EQ(object->Find("Arm")->Get<Probe>()->other, probe);
    EXPECT_EQ(object->Find("Leg")->Get<Probe>()->number, 9);
    EXPECT_EQ(object->Child(2)->Name(), "Leg");
    EXPECT_FALSE(object->Find("Tail"));

    // Empties the diary of the waking entries, so that only what the poke causes is compared.
    TakeDiary();
    probe->onPoke.Invoke();
    // The calls run in list order: Arm notes the poke first and is switched off after.
    EXPECT_THAT(TakeDiary(), testing::ElementsAre("Arm.poked", "Arm.OnDisable"));
}

TEST_F(Content, TheCheckNamesFileLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"Prob: {}", "unknown component 'Prob'"},
        {"Probe: {numbr: 1}", "unknown field 'numbr'; expected one of"},
        {"Probe: {number: 1.5}", "expected a whole number, found '1.5'"},
        {"Probe: {other: Nobody}", "expected the path of an object"},
        {"Probe: {scene: Atlantis}", "expected a known scene"},
        {"Probe: {spawn: nothing}", "there is no Template with the key 'nothing'"},
        {"Probe: {spawn: {Ghost: {}}}", "unknown component 'Ghost'"},
        {"Probe: {onPoke: Probe.Jump}", "Probe has no method 'Jump'"},
        {"Probe: {onPoke: Probe.Note}", "expected 1 argument(s)"},
        {"Probe: {share: -0.5}", "expected a number from 0 to 1, found '-0.5'"},
        {"Probe: {share: 1e30}", "expected a number from 0 to 1, found '1e30'"},
        {"layer: Attic", "expected the name of a layer"},
        {"active: true", "'active' stands twice"},
        {"position: [1, 2}", "illegal flow end"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        library.AddText(fmt::format("case{}.yaml", i), "active: true\n" + cases[i].first);
    }
    // The text given to Begin goes by the name test, so this template extends itself.
    Begin("extends: test");
    ContentCheck::Run();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(log.TakeErrors(fmt::format("case{}.yaml:2: {}", i, cases[i].second)), 1) << cases[i].first;
    }
    EXPECT_EQ(log.TakeErrors("test.yaml:1: this Template contains itself"), 1);
    EXPECT_TRUE(TakeDiary().empty()) << "checking wakes nothing";
}

TEST_F(Content, TruncatedAndGarbledFilesAreNamedAndTheRestLoads) {
    // In turn: a mapping cut short, a quote left open, bytes that are not UTF-8, a tab as
    // indentation, and well-formed text with a list where a number belongs.
    const std::string damaged[] = {"Probe: {number: 1, oth", "Probe: {number: \"1",
                                   "Probe: {number: 1}\n\x80\x81\xfe: \x01", "Probe:\n\tnumber: 1",
                                   "Probe: {number: [1, 2]}"};
    for (std::size_t i = 0; i < std::size(damaged); ++i)
        library.AddText(fmt::format("broken{}.yaml", i), std::string(damaged[i]) + "\n");
    library.AddText("sound.yaml", "Probe: {number: 4}");
    Begin("extends: sound");
    ContentCheck::Run();

    for (std::size_t i = 0; i < std::size(damaged); ++i)
        EXPECT_EQ(log.TakeErrors(fmt::format("broken{}.yaml:", i)), 1) << damaged[i];
    EXPECT_EQ(Make("extends: sound")->Get<Probe>()->number, 4);
}

TEST_F(Content, AnEmptiedFileOrTemplateIsNamedWhereItIsWritten) {
    library.AddText("emptied.yaml", "# all that was here is gone\n");
    library.AddText("hollow.yaml", "key: Hollow\nabstract: true\n");
    // Hollow is extended here, yet the error must name hollow.yaml, where the empty template is
    // written.
    Begin("children: {Inside: {extends: Hollow}}");
    ContentCheck::Run();

    EXPECT_EQ(log.TakeErrors("emptied.yaml:1: expected a document, found none"), 1);
    EXPECT_EQ(log.TakeErrors("hollow.yaml:1: expected a template to hold something"), 1);
}

TEST_F(Content, TheCheckListsWhatNoContentUses) {
    Begin("name: Empty");
    EXPECT_THAT(ContentCheck::Run(), testing::Contains("Probe"));
}

TEST_F(Content, ATypeNamedInACallOrAPathIsUsed) {
    // A base that content names only to reach whichever of its kinds stands there.
    registry.Add<Probe>("CalledProbe").Add<Probe>("FoundProbe");
    // CalledProbe stands only in a call and FoundProbe only in a path. Neither is a component of
    // an object here, and both must still count as used.
    Begin("Probe: {onPoke: CalledProbe.Note(x), other: ./FoundProbe}");
    const auto unused = ContentCheck::Run();
    EXPECT_THAT(unused, testing::AllOf(testing::Not(testing::Contains("CalledProbe")),
                                       testing::Not(testing::Contains("FoundProbe"))));
}

struct LoudProbe : Probe {
    static void Describe(Type<LoudProbe>& type) { type.Base<Probe>(); }
};

TEST_F(Content, ABaseIsUsedByWhatDerivesFromIt) {
    registry.Add<LoudProbe>("LoudProbe");
    // Only LoudProbe is named in content. Its declared base must count as used with it, or Probe
    // would be listed although its fields are in use.
    library.AddText("loud.yaml", "LoudProbe: {number: 1}");
    Begin("name: Empty");
    EXPECT_THAT(ContentCheck::Run(), testing::Not(testing::Contains("Probe")));
}

}  // namespace
}  // namespace cinnabar
