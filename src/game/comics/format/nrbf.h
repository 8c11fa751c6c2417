#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The part of the binary format [MS-NRBF] that actions are stored in: one object of a class, whose members are
/// flags, bytes, whole numbers, strings and arrays of strings.
namespace keeneye::nrbf {

struct Member {
    std::string Name;
    std::variant<bool, std::uint8_t, std::int32_t, std::string, std::vector<std::string>> Value;

    bool operator==(const Member&) const = default;
};

struct Record {
    std::string Library, Class;
    std::vector<Member> Members;

    bool operator==(const Record&) const = default;
};

std::string Write(const Record& record);

/// Throws `ComicsError` for a stream that is damaged or holds anything else, such as an object within the object.
/// What it answers is plain data of a bounded size.
Record Read(std::string_view stream);

}  // namespace keeneye::nrbf
