/*
 * Turns content files into documents that are found by kind and key. An importer fills a `Parsed`
 * for each file, then `Add` and `AddDocument` store its documents; only the parsing is spread over
 * threads, since the shared lists have no lock. Content errors met on the way are collected in
 * `problems` instead of ending the load, so one run can report many of them.
 */
#include "engine/scene/library.h"

#include "engine/scene/asset.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace cinnabar {

namespace fs = std::filesystem;

// One file's way through parsing. A single thread fills it, and an error travels in `problem`
// until `Add` collects it.
struct Library::Parsed {
    void Parse(const std::string& text) {
        try {
            values = importer(text, file);
        } catch (const ContentError& error) {
            problem = error.what();
        }
    }
    void ParseFile(const fs::path& path) {
        const std::ifstream stream(path);
        std::ostringstream text;
        text << stream.rdbuf();
        // `stream` tells whether the file could be opened. An empty file sets the fail state of
        // `text` only, so it is parsed as empty text.
        if (stream) Parse(text.str());
        if (!stream) problem = file + ": cannot be read";
    }

    std::string file;
    Importer importer = ParseYaml;
    std::vector<Value> values{};
    std::string problem{};
};

void Library::AddFolder(const std::string& folder) {
    folders.push_back(folder);
    std::vector<Parsed> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // Relative, with forward slashes, because keys are made from it: "maps/cave.yaml" becomes
        // "maps/cave".
        const std::string file = entry.path().lexically_relative(folder).generic_string();
        const auto importer = importers.find(entry.path().extension());
        if (importer != importers.end() && !file.ends_with("poses.yaml"))
            files.push_back({file, importer->second});
    }
    if (error) problems.push_back(fmt::format("{}: {}", folder, error.message()));
    // Directory order is unspecified; sorting keeps the order of documents, and which of two
    // clashing ones is reported, the same on every run.
    std::ranges::sort(files, {}, &Parsed::file);

    // Parsing is most of the start-up time, so it is spread over the cores.
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0, and at least one parser is needed.
    std::vector<std::jthread> parsers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& parser : parsers) {
        parser = std::jthread([&] {
            // The atomic counter gives each index to one thread only, and `files` does not change
            // size meanwhile.
            for (std::size_t i = next++; i < files.size(); i = next++)
                files[i].ParseFile(fs::path(folder) / files[i].file);
        });
    }
    // Destroying the threads joins them, so every file is parsed before `Add` reads it.
    parsers.clear();
    for (const Parsed& parsed : files) Add(parsed);
}

void Library::AddText(const std::string& file, const std::string& text) {
    Parsed parsed{file};
    parsed.Parse(text);
    Add(parsed);
}

// Documents of different kinds may share a key, so all entries under it are tried. The pointer
// holds only until more documents are added, as the vector may reallocate.
const Document* Library::Find(std::string_view kind, std::string_view key) const {
    for (auto [entry, end] = byKey.equal_range(key); entry != end; ++entry) {
        if (documents[entry->second].kind == kind) return &documents[entry->second];
    }
    return nullptr;
}

std::string Library::PathOf(std::string_view file) const {
    for (const std::string& folder : folders) {
        std::error_code error;
        if (const fs::path path = fs::path(folder) / file; fs::is_regular_file(path, error)) return path;
    }
    throw ContentError(fmt::format("there is no file '{}'", file));
}

void Library::Add(const Parsed& parsed) {
    if (!parsed.problem.empty()) problems.push_back(parsed.problem);
    // A YAML file emptied by mistake would otherwise show only where its key is used. Other files, such as
    // maps, need not hold documents.
    if (parsed.importer == ParseYaml && parsed.problem.empty() && parsed.values.empty())
        problems.push_back(fmt::format("{}:1: expected a document, found none", parsed.file));
    // Only a file's first document is known by the file's path.
    std::string pathKey = fs::path(parsed.file).replace_extension().generic_string();
    for (const Value& value : parsed.values) {
        try {
            // The path's key is used up before `AddDocument` can throw, so a faulty first document
            // does not leave it to the second.
            const std::string key = std::move(pathKey);
            pathKey.clear();
            AddDocument(value, key);
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        }
    }
}

void Library::AddDocument(const Value& value, const std::string& pathKey) {
    Document document{.kind = "Template", .key = pathKey, .labels = {}, .body = {}};
    std::vector<Value::Entry> body;
    for (const Value::Entry& entry : value.AsMap()) {
        if (entry.key == "asset") {
            document.kind = entry.value.AsString();
        } else if (entry.key == "key") {
            document.key = Assets::KeyFrom(entry.value);
        } else if (entry.key == "abstract") {
            document.isAbstract = entry.value.AsBool();
        } else if (entry.key == "labels") {
            for (const Value& label : entry.value.AsList()) document.labels.push_back(label.AsString());
        } else {
            body.push_back(entry);
        }
    }
    if (document.key.empty()) value.Fail("expected a 'key' in every document after a file's first");
    document.body = Value::Map(std::move(body), value.Where());

    // A file's first document with a `key` of its own is known by both: "maps/cave.yaml" with the
    // key "Cave" answers to "Cave" and "maps/cave".
    std::vector keys{document.key};
    if (!pathKey.empty() && pathKey != document.key) keys.push_back(pathKey);
    // All keys are checked before one is stored, so a clash leaves the library as it was.
    for (const std::string& key : keys) {
        if (const Document* other = Find(document.kind, key)) {
            value.Fail(fmt::format("the key '{}' is already taken by {}", key, *other->body.Where().file));
        }
    }
    // The present size is the index that the document gets on the next line, so this has to come
    // first.
    for (const std::string& key : keys) byKey.emplace(key, documents.size());
    documents.push_back(std::move(document));
}

}  // namespace cinnabar
