/*
 * Parses the body of a POST and hands out its fields with their types checked. The constructor
 * takes only well-formed UTF-8 that holds a JSON object. The readers fetch a value through Field,
 * which gives null for a missing key, so a required reader refuses missing and null alike while an
 * optional one accepts both. A failed check throws an HttpError with BadRequest, which names the
 * field when one is at fault.
 */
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

// A number written as 1.0 is a float to the parser and is refused. The range is compared as
// double, which holds every int exactly and also takes 64-bit values: 2147483648 is refused and
// not cut down.
bool IsInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

/// Well-formed UTF-8: no stray or missing continuation bytes, no longer form than needed, no surrogates.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte tells the length. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1
        // could only begin a form longer than needed, and from 0xF5 on the code would pass
        // 0x10FFFF: all of these give 0.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // The second test refuses a character cut off by the end of the text, and keeps the loop
        // below from reading past it.
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the lead's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each further byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, by length. E0 80 80 decodes to 0, which is
        // below 0x800, and is refused.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace

RequestBody::RequestBody(const std::string& text) {
    if (!IsUtf8(text)) throw HttpError{HttpStatus::BadRequest, "The body is not valid UTF-8"};
    // With exceptions turned off, a text that does not parse gives a discarded value. That is not
    // an object either, so the next check catches both cases.
    _object = json::parse(text, nullptr, false);
    if (!_object.is_object()) throw HttpError{HttpStatus::BadRequest, "The body must be a JSON object"};
}

int RequestBody::Int(const char* key) const {
    Expect(IsInt(Field(key)), key, "a whole number");
    // The check has to come first: the conversion alone would quietly cut down a fraction or a
    // number that is too large.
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
    // Only null and missing are let off. A value of another type goes on to Text, which throws.
    return Field(key).is_null() ? std::nullopt : std::optional{Text(key)};
}

std::optional<int> RequestBody::OptionalInt(const char* key) const {
    return Field(key).is_null() ? std::nullopt : std::optional{Int(key)};
}

std::vector<int> RequestBody::IntList(const char* key) const {
    const json& list = Field(key);
    if (list.is_null()) return {};
    // An empty array passes, as all_of holds for no elements.
    Expect(list.is_array() && std::all_of(list.begin(), list.end(), IsInt), key, "a list of whole numbers");
    return list;
}

void RequestBody::AllowInts(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        // Called for its check alone; the number is dropped.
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
    // Returned by reference, so it has to outlive the call. Other results point into _object and
    // last as long as the body does.
    static const json kMissing;
    const auto found = _object.find(key);
    return found == _object.end() ? kMissing : *found;
}

}  // namespace keeneye::backend
