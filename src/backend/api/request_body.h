#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace keeneye::backend {

/// The JSON object of a POST. A field that is missing or of the wrong type is an `HttpError`.
class RequestBody {
public:
    explicit RequestBody(const std::string& text);

    /// A whole number that fits 32 bits.
    int Int(const char* key) const;
    double Number(const char* key) const;
    bool Bool(const char* key) const;
    std::string Text(const char* key) const;

    // For these, a field may also be missing or null.
    std::optional<std::string> OptionalText(const char* key) const;
    std::optional<int> OptionalInt(const char* key) const;
    std::vector<int> IntList(const char* key) const;

    /// Checks the types of fields that the server has no use for.
    void AllowInts(std::initializer_list<const char*> keys) const;
    void AllowIntLists(std::initializer_list<const char*> keys) const;
    void AllowTexts(std::initializer_list<const char*> keys) const;
    void AllowObject(const char* key) const;

private:
    const nlohmann::json& Field(const char* key) const;

    nlohmann::json _object;
};

}  // namespace keeneye::backend
