/*
 * Checks how a story action is made from a row of text cells and from a binary stream of numbered
 * records, and how it is written back. One valid stream is joined from constants, and the tests
 * swap single pieces of it and expect the same action or a ComicsError. Lengths, counts and record
 * numbers must agree across the constants, so a change to one has to be carried into the others
 * and into the patterns the tests search for.
 */
#include <gmock/gmock.h>

#include "game/comics/format/comics_database.h"
#include "game/comics/format/serialize_extention.h"

namespace keeneye {
namespace {

using namespace std::string_literals;
using SerializeExtention::DeserializeAction;
using SerializeExtention::SerializeObject;
using testing::HasSubstr;
using testing::ThrowsMessage;

ComicsRow Row(std::string_view cellsText) {
    return cells::Split(cellsText, "|");
}

// Put together by hand from the format's grammar, record by record.
const std::string kHeader = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s;
const std::string kLibrary = "\x0C\x02\0\0\0\x0E"s + "KeenEye.Comics";
const std::string kClass = "\x05\x01\0\0\0\x1F"s + "Comics.Actions.HideObjectAction" + "\x05\0\0\0"s +
                           "\x03_id\x05_type\x05_info\x04Slot\x06Ground" +
                           "\x01\x00\x06\x00\x00"s +  // A string, a primitive, an array of strings, two primitives.
                           "\x02\x08\x02" +           // The primitives: a byte, a whole number, a byte.
                           "\x02\0\0\0"s;
// The values follow the order of the names in kClass, and the array is only a reference to record
// 4, which kArray supplies. Literals are split before a 5 or an F because a hex escape swallows
// every hex digit after it, and the s suffix keeps the zero bytes.
const std::string kValues = "\x06\x03\0\0\0\x01"s + "5" + "\x02" + "\x09\x04\0\0\0"s + "\x02\0\0\0"s + "\x01";
const std::string kArray = "\x11\x04\0\0\0\x04\0\0\0"s + "\x06\x05\0\0\0\x06"s + "3.2.5." + "\x06\x06\0\0\0\x0B"s +
                           "HIDE_OBJECT" + "\x06\x07\0\0\0\x01"s + "2" + "\x06\x08\0\0\0\x0A"s + "FOREGROUND";
const std::string kStream = kHeader + kLibrary + kClass + kValues + kArray + "\x0B";

// Replaces the first match only. A pattern that is not in the stream makes replace throw
// out_of_range, so an outdated case cannot pass unnoticed.
std::string With(const std::string& from, const std::string& to, std::string stream = kStream) {
    return stream.replace(stream.find(from), from.size(), to);
}

TEST(ActionStream, IsWrittenAndReadAsTheFormatPrescribes) {
    EXPECT_EQ(SerializeObject(*MakeAction(Row("3.2.5.|HIDE_OBJECT|2|FOREGROUND"))), kStream);

    // Another writer may name a string before it comes, and put the array first.
    const std::string referring = With("\x06\x03\0\0\0\x01"s + "5", "\x09\x03\0\0\0"s, kValues);
    // Record 4 now comes before the reference to it and record 3 after, so references have to
    // resolve in both directions.
    const std::string reordered = kHeader + kLibrary + kArray + kClass + referring + "\x06\x03\0\0\0\x01"s + "5\x0B";
    for (const std::string& stream : {kStream, reordered}) {
        const auto action = SerializeExtention::DeserializeObject<HideObjectAction>(stream);
        EXPECT_EQ(action->ID(), 5);
        EXPECT_EQ(action->Slot, 2);
        EXPECT_EQ(action->Ground, GROUND_TYPE::FOREGROUND);
    }
    EXPECT_THROW(SerializeExtention::DeserializeObject<GlobalAction>(kStream), ComicsError);

    const nrbf::Record longText{"L", "C", {{"text", std::string(300, 'a')}}};
    // Lengths are written seven bits at a time, lowest first: 300 is 2 * 128 + 44, which gives 44
    // + 0x80 = 0xAC and then 2.
    EXPECT_THAT(nrbf::Write(longText), HasSubstr("\xAC\x02"s + "aaa"));
    EXPECT_EQ(nrbf::Read(nrbf::Write(longText)), longText);
}

TEST(ActionStream, SaysWhatIsWrongWithIt) {
    // The three length bytes give 64 + 56 * 128 + 2 * 16384 = 40,000. The case below names this
    // record twice, so the cells come to 80,000 characters from a stream about half as long.
    const std::string longString = "\x06\x07\0\0\0\xC0\xB8\x02"s + std::string(40'000, 'a');
    // Replaced names keep their length, 16 or 14 characters, so that the name is refused and not a
    // wrong length byte. Counts are tried at the largest 32-bit number and at -1. Reference 0x63
    // names no record, 1 names the action itself, and 4 inside the array names the array.
    const std::pair<std::string, const char*> cases[] = {
        {With("HideObjectAction", "StartAnyProgram!"), "no action"},
        {With("KeenEye.Comics", "Another.Comics"), "no action"},
        {With("\x11\x04\0\0\0\x04\0\0\0"s, "\x11\x04\0\0\0\xFF\xFF\xFF\x7F"s), "count"},
        {With("\x11\x04\0\0\0\x04\0\0\0"s, "\x11\x04\0\0\0\xFF\xFF\xFF\xFF"s), "count"},
        {With("\x0BHIDE", "\xFF\xFF\xFF\xFF\x07HIDE"), "cut short"},
        {With("\x0BHIDE", "\xFF\xFF\xFF\xFF\xFF\x01HIDE"), "length"},
        {With("\x09\x04", "\x09\x63"), "reference"},
        {With("\x09\x04", "\x09\x01"), "reference"},
        {With("\x06\x07\0\0\0\x01"s + "2", "\x09\x04\0\0\0"s), "reference"},
        {With("\x06\x07\0\0"s, "\x06\x06\0\0"s), "twice"},
        {With("\x09\x04\0\0\0"s, kClass), "neither a string nor a reference"},
        {With("\x01\x00\x06\x00\x00"s, "\x02\x00\x06\x00\x00"s), "kind"},
        {With("\x02\0\0\0\x01\x11"s, "\x09\0\0\0\x01\x11"s), "do not match"},
        {With("\x06\x07\0\0\0\x01"s + "2\x06\x08\0\0\0\x0A"s + "FOREGROUND", longString + "\x09\x07\0\0\0"s),
         "too much text"},
        {With("_info", "_rows"), "no row"},
        {kHeader + "\x0B", "no object"},
        {kStream + "\x0B", "after its end"},
    };
    for (const auto& [stream, message] : cases) {
        EXPECT_THAT([&] { DeserializeAction(stream); }, ThrowsMessage<ComicsError>(HasSubstr(message))) << message;
    }
}

TEST(ActionStream, SurvivesAnyCutAndAnyChangedByte) {
    for (std::size_t at = 0; at < kStream.size(); ++at) {
        EXPECT_THROW(DeserializeAction(kStream.substr(0, at)), ComicsError) << at;
        for (const char byte : "\x00\x05\x09\x11\x7F\x80\xFF"s) {
            std::string damaged = kStream;
            damaged[at] = byte;
            try {
                // Damage may go unnoticed in another field, but the ID must stay 5: none of the
                // seven bytes is a digit, so none can turn it into another number. An exception of
                // another type fails the test.
                EXPECT_EQ(DeserializeAction(damaged)->ID(), 5);
            } catch (const ComicsError&) {  // NOLINT(bugprone-empty-catch): a clear refusal is the other good outcome.
            }
        }
    }
}

TEST(StoryRows, NameTheSpriteOfACharacterOrElseOfAnObject) {
    // A character needs both an emotion and a ground to name the sprite; with NONE for either, the
    // object's name is used.
    const std::pair<const char*, const char*> cases[] = {
        {"1|SHOW_OBJECT|1|FOREGROUND||BOX|LUCY_CASUAL|SMILE", "lucy_casual_smile_foreground"},
        {"1|SHOW_OBJECT|1|FOREGROUND||BOX|LUCY_CASUAL|NONE", "box"},
        {"1|SHOW_OBJECT|1|NONE||BOX|LUCY_CASUAL|SMILE", "box"},
        {"1|1|1|2||BOX|3|SMILE", "3__smile_2"},
    };
    for (const auto& [row, id] : cases) EXPECT_EQ(ShowObjectAction(Row(row)).ResourceID, id);

    // 256 is one more than the byte for the ground can hold and must not wrap round to 0.
    for (const char* row : {"1", "1|ACTION_1", "1|show_object|1|NONE", "1|HIDE_OBJECT|one|NONE", "1|HIDE_OBJECT|1|",
                            "1|HIDE_OBJECT|1|256", "1|SHOW_OBJECT|1|NONE||BOX||NONE"}) {
        EXPECT_THROW(MakeAction(Row(row)), ComicsError) << row;
    }
}

TEST(StoryFrames, MakeTheirActionsAfreshFromWhatIsStored) {
    FrameData frame("3.12");
    // The last part of a dotted ID counts, read as a number for an action, so 007 becomes 7.
    frame.AddAction(MakeAction(Row("3.12.007|CLEAR_BUBBLES")));
    EXPECT_EQ(frame.ID(), "12");
    EXPECT_EQ(frame.SerializedData().at(0).ID(), 7);

    // Both actions are held at once, so different pointers prove that each call made a new object.
    const auto first = frame.Deserialize().at(0), second = frame.Deserialize().at(0);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Fields(), second->Fields());
}

}  // namespace
}  // namespace keeneye
