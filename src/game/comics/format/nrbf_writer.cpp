/*
 * Writes one record as a stream, in the order that the reader in this namespace expects: header,
 * library, class description, member values, arrays, end mark. `Value` has an overload for each
 * type a member can hold. Strings are written in place, while arrays leave a reference and wait in
 * `_arrays` until the object is complete.
 */
#include <optional>

#include "game/comics/format/nrbf.h"
#include "game/comics/format/nrbf_codes.h"

namespace keeneye::nrbf {
namespace {

// The root and the library have fixed ids. Strings and arrays are numbered from 3 on.
constexpr std::int32_t kRootId = 1, kLibraryId = 2, kNoHeaders = -1;

using Strings = std::vector<std::string>;

std::optional<PrimitiveType> PrimitiveOf(const Member& member) {
    if (std::holds_alternative<bool>(member.Value)) return PrimitiveType::Boolean;
    if (std::holds_alternative<std::uint8_t>(member.Value)) return PrimitiveType::Byte;
    if (std::holds_alternative<std::int32_t>(member.Value)) return PrimitiveType::Int32;
    return std::nullopt;
}

BinaryType TypeOf(const Member& member) {
    if (PrimitiveOf(member)) return BinaryType::Primitive;
    return std::holds_alternative<Strings>(member.Value) ? BinaryType::StringArray : BinaryType::String;
}

class Writer {
public:
    std::string Stream(const Record& record) {
        Byte(RecordType::SerializedStreamHeader);
        for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int32(field);
        Byte(RecordType::BinaryLibrary);
        Int32(kLibraryId);
        Text(record.Library);

        Class(record);
        for (const Member& member : record.Members)
            std::visit([this](const auto& value) { Value(value); }, member.Value);

        // An array got its id when it was referred to, and its strings get theirs only now. With
        // members "a" and {"b"}, "a" is 3, the array 4 and "b" 5.
        for (const auto& [id, strings] : _arrays) {
            Byte(RecordType::ArraySingleString);
            Int32(id);
            Int32(static_cast<std::int32_t>(strings->size()));
            for (const std::string& text : *strings) Value(text);
        }
        Byte(RecordType::MessageEnd);
        return _bytes;
    }

private:
    void Class(const Record& record) {
        Byte(RecordType::ClassWithMembersAndTypes);
        Int32(kRootId);
        Text(record.Class);
        Int32(static_cast<std::int32_t>(record.Members.size()));
        for (const Member& member : record.Members) Text(member.Name);
        for (const Member& member : record.Members) Byte(TypeOf(member));
        // Only primitives have this second code, and it must follow the kinds of all members.
        for (const Member& member : record.Members) {
            if (const auto primitive = PrimitiveOf(member)) Byte(*primitive);
        }
        Int32(kLibraryId);
    }

    void Value(bool flag) { Byte(flag); }
    void Value(std::uint8_t byte) { Byte(byte); }
    void Value(std::int32_t number) { Int32(number); }
    void Value(const std::string& text) {
        Byte(RecordType::BinaryObjectString);
        Int32(++_lastId);
        Text(text);
    }
    /// An array may not stand within an object: it is referred to, and follows it.
    void Value(const Strings& strings) {
        Byte(RecordType::MemberReference);
        Int32(++_lastId);
        // The pointer leads into the caller's record, which must outlive `Stream`.
        _arrays.emplace_back(_lastId, &strings);
    }

    void Byte(auto value) { _bytes += static_cast<char>(value); }
    void Int32(std::int32_t number) {
        // The cast in `Byte` keeps the low eight bits, so the lowest byte goes first.
        for (int shift = 0; shift < 32; shift += 8) Byte(number >> shift);
    }
    void Text(const std::string& text) {
        std::size_t length = text.size();
        // 300 goes out as 0xAC, with the top bit set because more follows, and then 0x02.
        for (; length >= kMoreLength; length >>= kLengthBits) Byte(length | kMoreLength);
        Byte(length);
        _bytes += text;
    }

    std::string _bytes;
    std::int32_t _lastId = kLibraryId;
    std::vector<std::pair<std::int32_t, const Strings*>> _arrays;
};

}  // namespace

std::string Write(const Record& record) {
    return Writer().Stream(record);
}

}  // namespace keeneye::nrbf
