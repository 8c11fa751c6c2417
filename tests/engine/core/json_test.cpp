/*
 * Checks that text with unpaired surrogate escapes still parses, with U+FFFD for the lone half, in
 * values and in keys, while malformed JSON throws.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace keeneye {
namespace {

TEST(Json, HalfASurrogatePairReadsAsTheReplacementCharacter) {
    // A high half followed by a whole pair loses just itself, and an escaped backslash before
    // "ud800" leaves plain text, so escapes have to be read from left to right.
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {R"("\ud800x")", "\uFFFDx"},
        {R"("a\uDBFF")", "a\uFFFD"},
        {R"("\udc00\ud800")", "\uFFFD\uFFFD"},
        {R"("\ud800\ud83d\ude00")", "\uFFFD\U0001F600"},
        {R"("\ud83d\ude00\udfff")", "\U0001F600\uFFFD"},
        {R"("\\ud800")", "\\ud800"},
        {R"("\\\ud800\n")", "\\\uFFFD\n"},
        {R"("\u00e9\ud800\u0041")", "\u00e9\uFFFDA"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(json::As<std::string>(json::Parse(text)), read) << text;
    EXPECT_EQ(json::Parse(R"({"\udc00":1})").begin().key(), "\uFFFD");
    // What is no JSON stays so, and is told where.
    for (const char* broken : {R"("\ud80")", R"("\ud800)", R"(\ud800)", R"("\uzzzz")"}) {
        EXPECT_THROW(json::Parse(broken), json::Error) << broken;
    }
}

}  // namespace
}  // namespace keeneye
