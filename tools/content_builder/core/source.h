#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace keeneye::builder {

using Json = nlohmann::ordered_json;

/// A value in a JSON source that knows where it stands, so that a mistake reads
/// "content/scenes/park.json: objects[3].size: expected a number". Cheap to copy, and safe to capture in a job.
class Source {
public:
    /// Fails on bad syntax and on a key that stands twice in one object.
    static Source Parse(std::string file, std::string_view text);

    bool Has(const std::string& key) const;
    Source operator[](const std::string& key) const;
    Source operator[](size_t index) const;
    std::vector<Source> Items() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Source>> Members() const;
    /// The items of a list that may be left out.
    std::vector<Source> Items(const std::string& key) const;

    std::string Text() const;
    double Number() const;
    int Integer() const;
    bool Flag() const;
    std::vector<double> Numbers(size_t count) const;

    // Members that may be left out.
    std::string Text(const std::string& key, const std::string& fallback) const;
    double Number(const std::string& key, double fallback) const;
    int Integer(const std::string& key, int fallback) const;
    bool Flag(const std::string& key, bool fallback) const;

    /// Catches a misspelt key, which would otherwise pass for one left out.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const Json& Raw() const { return *_value; }
    /// The value as text, for a job's inputs.
    std::string Dump() const;
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Source(std::shared_ptr<const Json> value, std::string file, std::string path);
    void Expect(bool holds, std::string_view what) const;

    std::shared_ptr<const Json> _value;
    std::string _file;
    std::string _path;
};

/// The content folder. Paths are relative to it.
class SourceFolder {
public:
    explicit SourceFolder(std::filesystem::path root) : _root(std::move(root)) {}

    /// The files at any depth below `folder` that end in `extension`, sorted. A missing folder has none.
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;
    bool Has(const std::string& path) const;
    std::string Read(const std::string& path) const;
    Source ReadJson(const std::string& path) const;
    /// How messages name the file.
    std::string Place(const std::string& path) const;

private:
    std::filesystem::path _root;
};

std::string ReadFile(const std::filesystem::path& path);

/// The file's name without folder and extension.
std::string Stem(const std::string& path);

}  // namespace keeneye::builder
