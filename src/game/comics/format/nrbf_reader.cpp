/*
 * Reads a stored action's stream in one forward pass and then links up what it refers to. `Stream`
 * checks the header, hands each record to `TopLevelRecord` until the end mark, and files strings,
 * arrays and libraries under their ids. The object's strings and arrays are first noted as ids in
 * `_references`, and `ResolveReferences` fills them in once the whole stream has been read. Every
 * byte is taken through `Take`, which checks the length that is left, and a broken rule ends the
 * reading with `ComicsError`.
 */
#include <map>
#include <optional>
#include <set>

#include "game/comics/format/comics_enums.h"
#include "game/comics/format/nrbf.h"
#include "game/comics/format/nrbf_codes.h"

namespace keeneye::nrbf {
namespace {

/// Members of a class, and strings of an array.
constexpr std::int32_t kMaxCount = 64;
/// Of all strings together. References let a short stream name a long string again and again, so the stream's own
/// length is no bound.
constexpr std::size_t kMaxTextBytes = 64 * 1024;
// Five groups of seven bits make 35, enough for any 32-bit length.
constexpr int kMaxLengthBytes = 5;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw ComicsError(std::string("Bad action stream: ") + otherwise);
}

class Reader {
public:
    explicit Reader(std::string_view stream) : _rest(stream) {}

    Record Stream() {
        Require(Code<RecordType>() == RecordType::SerializedStreamHeader, "it has no header");
        _rootId = Int32();
        Int32();  // The id of the headers, which only messages have.
        // `&&` fixes the order of the two reads: the major version stands first.
        Require(Int32() == kMajorVersion && Int32() == kMinorVersion, "its version is unknown");

        for (RecordType type; (type = Code<RecordType>()) != RecordType::MessageEnd;) TopLevelRecord(type);
        Require(_rest.empty(), "it goes on after its end");
        Require(_record.has_value(), "it holds no object");
        ResolveReferences();
        return *_record;
    }

private:
    void TopLevelRecord(RecordType type) {
        switch (type) {
            case RecordType::BinaryLibrary: {
                const std::int32_t id = Int32();
                return Require(_libraries.emplace(id, Text()).second, "a library's id stands twice");
            }
            case RecordType::ClassWithMembersAndTypes: return Object();
            case RecordType::ArraySingleString: return Array();
            case RecordType::BinaryObjectString: return static_cast<void>(String());
            default: Require(false, "it holds a record that no action has");
        }
    }

    void Object() {
        // Ids can't repeat and this one must be the root's, so a second object always fails.
        // `_record` is therefore filled only once, and the pointers into its members stay good.
        Require(NewId() == _rootId, "it holds an object besides its root");
        _record.emplace().Class = Text();
        std::vector<Member>& members = _record->Members;
        // The vector gets its final size here, before `_references` takes the addresses of its
        // elements.
        members.resize(Count());
        for (Member& member : members) member.Name = Text();
        // All the kinds stand together, ahead of the further codes that primitive members have, so
        // they must be read in a loop of their own before `EmptyValue` reads on.
        std::vector<BinaryType> types(members.size());
        for (BinaryType& type : types) type = Code<BinaryType>();
        for (std::size_t i = 0; i < members.size(); ++i) members[i].Value = EmptyValue(types[i]);
        // A library is looked up at once, not at the end, so its record must come before the
        // object.
        _record->Library = Target(_libraries, Int32());

        for (Member& member : members) {
            if (auto* flag = std::get_if<bool>(&member.Value)) {
                *flag = Byte() != 0;
            } else if (auto* byte = std::get_if<std::uint8_t>(&member.Value)) {
                *byte = Byte();
            } else if (auto* number = std::get_if<std::int32_t>(&member.Value)) {
                *number = Int32();
            } else {
                // A string that stands right here is treated like a reference too: `String` files
                // it, and its id is resolved later.
                _references.emplace_back(&member, StringOrReference());
            }
        }
    }

    // The type of the empty value is what later tells `Object` how to read the member. For a
    // primitive this also takes one more code from the stream.
    decltype(Member::Value) EmptyValue(BinaryType type) {
        if (type == BinaryType::String) return std::string();
        if (type == BinaryType::StringArray) return std::vector<std::string>();
        Require(type == BinaryType::Primitive, "a member is of a kind that no action has");
        const auto primitive = Code<PrimitiveType>();
        if (primitive == PrimitiveType::Boolean) return false;
        if (primitive == PrimitiveType::Byte) return std::uint8_t{};
        Require(primitive == PrimitiveType::Int32, "a member is of a kind that no action has");
        return std::int32_t{};
    }

    // Only ids are kept here, as the strings they name may not have been read yet.
    void Array() {
        std::vector<std::int32_t>& elements = _arrays[NewId()];
        elements.resize(Count());
        for (std::int32_t& id : elements) id = StringOrReference();
    }

    /// Only these two can stand within another record, so nothing ever nests.
    std::int32_t StringOrReference() {
        const auto type = Code<RecordType>();
        if (type == RecordType::BinaryObjectString) return String();
        Require(type == RecordType::MemberReference, "a value is neither a string nor a reference");
        return Int32();
    }

    std::int32_t String() {
        const std::int32_t id = NewId();
        _strings[id] = Text();
        return id;
    }

    /// Last of all, since a reference may point ahead.
    void ResolveReferences() {
        // Counts each use of a string, not each string: one of 1000 bytes passes when named 65
        // times, but the 66th use makes 66000 and goes over the 65536 allowed.
        std::size_t textBytes = 0;
        const auto text = [&](std::int32_t id) {
            const std::string& target = Target(_strings, id);
            textBytes += target.size();
            Require(textBytes <= kMaxTextBytes, "it holds too much text");
            return target;
        };
        for (const auto& [member, id] : _references) {
            // The member's declared kind picks the map to search, so a string member whose id
            // belongs to an array is refused, and the other way round.
            if (auto* strings = std::get_if<std::vector<std::string>>(&member->Value)) {
                for (const std::int32_t element : Target(_arrays, id)) strings->push_back(text(element));
            } else {
                member->Value = text(id);
            }
        }
    }

    template <class T>
    static const T& Target(const std::map<std::int32_t, T>& known, std::int32_t id) {
        Require(known.contains(id), "a reference leads to nothing of its kind");
        return known.at(id);
    }

    // The object, strings and arrays share one set of ids, so an id can't mean two things to a
    // reference.
    std::int32_t NewId() {
        const std::int32_t id = Int32();
        Require(_ids.insert(id).second, "an object's id stands twice");
        return id;
    }

    std::size_t Count() {
        const std::int32_t count = Int32();
        Require(count >= 0 && count <= kMaxCount, "a count is out of range");
        return static_cast<std::size_t>(count);
    }

    // The length 300 comes as the bytes 0xAC 0x02: 44 from the first, plus 2 << 7 = 256 from the
    // second.
    std::string Text() {
        std::uint64_t length = 0;
        for (int at = 0;; ++at) {
            Require(at < kMaxLengthBytes, "a length is too long");
            const std::uint8_t byte = Byte();
            // `+ 0u` makes the remainder unsigned, as the braces allow no narrowing from `int`.
            length |= std::uint64_t{byte % kMoreLength + 0u} << (at * kLengthBits);
            if (byte < kMoreLength) return std::string(Take(length));
        }
    }

    // The lowest byte comes first. The bits are gathered unsigned, so that shifting into the top
    // bit is well defined.
    std::int32_t Int32() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

    template <class Enum>
    Enum Code() {
        return static_cast<Enum>(Byte());
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    // The count stays 64 bits wide until it is compared, so a huge length can't wrap round and
    // pass.
    std::string_view Take(std::uint64_t count) {
        Require(count <= _rest.size(), "it is cut short");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::string_view _rest;
    std::int32_t _rootId = 0;
    std::optional<Record> _record;
    std::set<std::int32_t> _ids;
    std::map<std::int32_t, std::string> _libraries, _strings;
    std::map<std::int32_t, std::vector<std::int32_t>> _arrays;
    // Each member that waits for its text, with the id of its string or array.
    std::vector<std::pair<Member*, std::int32_t>> _references;
};

}  // namespace

Record Read(std::string_view stream) {
    return Reader(stream).Stream();
}

}  // namespace keeneye::nrbf
