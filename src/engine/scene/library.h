#pragma once

#include "engine/base/value.h"

#include <map>

namespace cinnabar {

/// One YAML document of the content.
struct Document {
    /// Its `asset:` entry; "Template" when it has none.
    std::string kind;
    /// Its `key:` entry, else its path without the ending.
    std::string key;
    std::vector<std::string> labels;
    /// Set by `abstract: true`: only there to be extended, so it is not checked on its own.
    bool isAbstract = false;
    /// Everything else.
    Value body;
};

/// All content, parsed once. It holds no loaded assets, so any number of worlds can use it in turn.
class Library {
public:
    /// Turns the text of a file into documents, as `ParseYaml` does.
    using Importer = std::vector<Value> (*)(const std::string& text, std::string file);

    /// Makes the folders added from now on yield the files with this ending too.
    void AddImporter(const std::string& ending, Importer importer) { importers[ending] = importer; }
    /// Parses every YAML file below `folder`, but for the pose files, which are the baker's.
    void AddFolder(const std::string& folder);
    /// Adds the documents of a text as if it stood in `file`.
    void AddText(const std::string& file, const std::string& text);

    const Document* Find(std::string_view kind, std::string_view key) const;
    std::span<const Document> Documents() const { return documents; }
    /// Where `file` is on disk, in the first folder that has it. Throws when none has.
    std::string PathOf(std::string_view file) const;
    /// What could not be parsed, each with its file and line.
    std::span<const std::string> Problems() const { return problems; }

private:
    struct Parsed;
    void Add(const Parsed& parsed);
    void AddDocument(const Value& value, const std::string& pathKey);

    std::map<std::string, Importer> importers{{".yaml", ParseYaml}};
    std::vector<std::string> folders;
    std::vector<Document> documents;
    std::multimap<std::string, std::size_t, std::less<>> byKey;
    std::vector<std::string> problems;
};

}  // namespace cinnabar
