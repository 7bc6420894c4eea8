/*
 * Runs the content through the normal loading code while collecting what it offers, uses and
 * writes. Run opens `findings`, checks the documents, the templates written in place and the
 * registered checks, then compares the offered names with the used ones. Meanwhile the loading
 * code reports back through Used, Word and Inline. Building an object queues words that depend on
 * it, and SettleWords looks them up once its fields are read.
 */
#include "engine/scene/content_check.h"

#include "engine/scene/asset_store.h"
#include "engine/scene/builder.h"
#include "engine/scene/library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace cinnabar {
namespace {

// Gathered during one run. `written` maps a vocabulary to the words found for it; the names in
// `offered` but not in `used` become the result.
struct Findings {
    std::set<std::string, std::less<>> offered;
    std::set<std::string, std::less<>> used;
    std::vector<Template> inlineTemplates;
    std::vector<std::function<void()>> unsettledWords;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> written;
};

// Holds a value only while Run is at work, which is what IsRunning tests.
std::optional<Findings> findings;

void CheckTemplate(const Template& source) {
    Builder builder;
    builder.Add(source, Stage());
    builder.CheckAndDiscard();
}

void CheckDocument(const Document& document) {
    const AssetKind* kind = World::Current().Types().FindKind(document.kind);
    if (!kind || !kind->read) document.body.Fail(fmt::format("unknown kind of asset '{}'", document.kind));
    if (document.kind == "Template" && document.body.AsMap().empty())
        document.body.Fail("expected a template to hold something: a component, a child or what it extends");
    // Abstract documents have their kind checked, and templates that they hold something, but they
    // are not made into assets.
    if (document.isAbstract) return;

    // Goes through the store's cache, so a document that another one already referred to is not
    // read again.
    const auto asset = AssetStore::Get().Make(*kind, document.body, document.key);
    if (document.kind == "Template") CheckTemplate(*std::static_pointer_cast<Template>(asset));
    if (document.kind == "Scene") {
        Builder builder;
        builder.AddRoots(std::static_pointer_cast<Scene>(asset)->body);
        builder.CheckAndDiscard();
    }
}

void UseBases(const TypeInfo& type, const std::map<const TypeInfo*, std::string>& names) {
    for (const TypeInfo* base : type.bases) {
        // A base without a registered name is not recorded, but its own bases are still visited.
        if (const auto named = names.find(base); named != names.end()) findings->used.insert(named->second);
        UseBases(*base, names);
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Run() {
    const World& world = World::Current();
    findings.emplace();
    // What is already loaded was read without these checks.
    AssetStore::Get().ForgetAll();
    for (const auto& [name, type] : world.Types().types) {
        // Types that cannot be created are not offered, so they are never reported as unused.
        if (type->create) Offered(name);
    }

    const auto checkInlineTemplates = [] {
        while (!findings->inlineTemplates.empty()) {
            // Checking a template may call Inline and add more. The batch is moved out so that the
            // loop does not walk a growing vector, and the outer loop goes on until no new ones
            // appear.
            const std::vector<Template> sources = std::move(findings->inlineTemplates);
            findings->inlineTemplates.clear();
            for (const Template& source : sources) {
                Guarded(Stage(), [&] { CheckTemplate(source); });
            }
        }
    };
    for (const Document& document : world.Content().Documents())
        Guarded(Stage(), [&] { CheckDocument(document); });
    // The further checks may ask what content has written anywhere.
    checkInlineTemplates();
    for (const auto& check : world.Types().checks) Guarded(Stage(), check);
    // The registered checks may have brought in further templates.
    checkInlineTemplates();

    // A base class's own code runs in every object of a class derived from it.
    std::map<const TypeInfo*, std::string> names;
    for (const auto& [name, type] : world.Types().types) names.emplace(type, name);
    // Walks a copy because UseBases inserts into the set. If content names only Lantern, which
    // derives from Light, Light counts as used too. Offered names that are not types are not found
    // and are skipped.
    for (const std::string& name : std::set(findings->used)) {
        if (const TypeInfo* type = world.Types().Find(name)) UseBases(*type, names);
    }

    std::vector<std::string> unused;
    for (const std::string& name : findings->offered) {
        if (!findings->used.contains(name)) unused.push_back(name);
    }
    findings.reset();
    return unused;
}

bool ContentCheck::IsRunning() {
    return findings.has_value();
}

void ContentCheck::Used(std::string_view name) {
    if (findings) findings->used.emplace(name);
}

void ContentCheck::Offered(std::string_view name) {
    if (findings) findings->offered.emplace(name);
}

void ContentCheck::Word(std::string_view vocabulary, const Value& value, Ref<GameObject> target) {
    if (!findings) return;
    if (vocabulary.empty()) return;
    if (value.IsList()) {
        for (const Value& item : value.AsList()) Word(vocabulary, item, target);
    }
    // "$name" stands for a variable, whose value is only known in play.
    if (!value.IsScalar()) return;
    if (value.AsString().empty()) return;
    if (value.AsString().starts_with('$')) return;

    // Recorded before the lookup, so an unknown word counts as written too.
    findings->written[std::string(vocabulary)].insert(value.AsString());
    const auto& vocabularies = World::Current().Types().vocabularies;
    const auto knows = vocabularies.find(vocabulary);
    if (knows == vocabularies.end()) value.Fail(fmt::format("no module has the vocabulary '{}'", vocabulary));
    // Copies the value and the target because it may run after this call has returned.
    const auto lookUp = [knows, value, target] {
        if (!knows->second(value.AsString(), target)) value.Expected("a known " + knows->first);
    };
    // Without a target the lookup runs now and a failure reaches the caller. With one it waits for
    // SettleWords, since the answer may depend on fields not read yet.
    if (!target) return lookUp();
    findings->unsettledWords.push_back(lookUp);
}

bool ContentCheck::IsWritten(std::string_view vocabulary, std::string_view word) {
    if (!findings) return false;
    const auto words = findings->written.find(vocabulary);
    return words != findings->written.end() && words->second.contains(word);
}

void ContentCheck::SettleWords() {
    // Each lookup is guarded by itself, so one unknown word does not hide the next.
    const std::vector<std::function<void()>> lookUps = std::move(findings->unsettledWords);
    findings->unsettledWords.clear();
    for (const auto& lookUp : lookUps) Guarded(Stage(), lookUp);
}

void ContentCheck::Inline(const Value& body) {
    // The empty key makes Builder::Add name the object "Object", unless the body gives a name.
    if (findings) findings->inlineTemplates.push_back({"", body});
}

}  // namespace cinnabar
