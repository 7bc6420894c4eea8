#pragma once

#include "engine/scene/read.h"

namespace cinnabar {

/// Loads every document and builds every template and scene without waking them. Whatever is wrong is logged
/// as an error with its file and line. The other functions do nothing outside such a check.
class ContentCheck {
public:
    /// Returns the registered types and offered names that no content uses.
    static std::vector<std::string> Run();
    static bool IsRunning();

    /// Content uses the type or the offered name.
    static void Used(std::string_view name);
    /// Content could use this name, which is not a registered type: a buff, say.
    static void Offered(std::string_view name);
    /// Fails unless the text in `value`, or each text in a list, is empty or a word of the vocabulary.
    static void Word(std::string_view vocabulary, const Value& value, Ref<GameObject> target = {});
    /// Whether content writes the word where a word of the vocabulary belongs. Whole once every document
    /// has been read, as it has when the further checks of the `Registry` run.
    static bool IsWritten(std::string_view vocabulary, std::string_view word);
    /// Words meant for an object are only looked up now, when its fields have been read.
    static void SettleWords();
    /// A template was written in place, so no document will lead to it.
    static void Inline(const Value& body);
};

}  // namespace cinnabar
