#include "backend/api/request_body.h"

#include <limits>

#include <fmt/format.h>

#include "backend/api/message.h"

namespace keeneye::backend {
namespace {

using nlohmann::json;

void Expect(bool holds, const char* key, const char* kind) {
    if (!holds) throw HttpError{HttpStatus::BadRequest, fmt::format("\"{}\" must be {}", key, kind)};
}

bool IsInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

}  // namespace

RequestBody::RequestBody(const std::string& text) : _object(json::parse(text, nullptr, false)) {
    if (!_object.is_object()) throw HttpError{HttpStatus::BadRequest, "The body must be a JSON object"};
}

int RequestBody::Int(const char* key) const {
    Expect(IsInt(Field(key)), key, "a whole number");
    return Field(key);
}

double RequestBody::Number(const char* key) const {
    Expect(Field(key).is_number(), key, "a number");
    return Field(key);
}

bool RequestBody::Bool(const char* key) const {
    Expect(Field(key).is_boolean(), key, "true or false");
    return Field(key);
}

std::string RequestBody::Text(const char* key) const {
    Expect(Field(key).is_string(), key, "a text");
    return Field(key);
}

std::optional<std::string> RequestBody::OptionalText(const char* key) const {
    return Field(key).is_null() ? std::nullopt : std::optional{Text(key)};
}

std::optional<int> RequestBody::OptionalInt(const char* key) const {
    return Field(key).is_null() ? std::nullopt : std::optional{Int(key)};
}

std::vector<int> RequestBody::IntList(const char* key) const {
    const json& list = Field(key);
    if (list.is_null()) return {};
    Expect(list.is_array() && std::all_of(list.begin(), list.end(), IsInt), key, "a list of whole numbers");
    return list;
}

void RequestBody::AllowInts(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        if (!Field(key).is_null()) Int(key);
    }
}

void RequestBody::AllowIntLists(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) IntList(key);
}

void RequestBody::AllowTexts(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) OptionalText(key);
}

void RequestBody::AllowObject(const char* key) const {
    Expect(Field(key).is_null() || Field(key).is_object(), key, "an object");
}

const json& RequestBody::Field(const char* key) const {
    static const json kMissing;
    const auto found = _object.find(key);
    return found == _object.end() ? kMissing : *found;
}

}  // namespace keeneye::backend
