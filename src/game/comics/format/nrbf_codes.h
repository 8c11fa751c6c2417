#pragma once

#include <cstdint>

/// The format's own numbers, shared by the reader and the writer.
namespace keeneye::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, StringArray = 6 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Byte = 2, Int32 = 8 };

inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;

/// The length of a string comes seven bits at a time, the lowest first; the eighth says that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kMoreLength = 0x80;

}  // namespace keeneye::nrbf
