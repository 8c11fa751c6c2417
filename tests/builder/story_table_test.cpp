/*
 * Feeds small tables to ImportStory and checks both what it builds and how it fails: rows are
 * gathered into frames by their ids, and a mistake is reported with its file and line.
 */
#include "content_builder/comics/story_table.h"

#include <gmock/gmock.h>

namespace keeneye::builder {
namespace {

TEST(StoryTable, GroupsRowsIntoFrames) {
    const ComicsData story = ImportStory(
        "7", "# Title\n7.1.1 | HIDE_NARRATIVE\n7.1.2 | HIDE_OBJECT | 1 | MIDGROUND\n\n7.2.1 | CLEAR_BUBBLES\n",
        "7.txt");
    // Ids 7.1.1 and 7.1.2 share the frame 7.1 and 7.2.1 opens 7.2, so three rows make two frames;
    // the blank line adds none.
    ASSERT_EQ(story.Frames().size(), 2u);
    EXPECT_EQ(story.Frames()[0].SerializedData().size(), 2u);
    EXPECT_EQ(story.Frames()[1].DatabaseID(), "7.2");
}

TEST(StoryTable, NamesTheLineOfAMistake) {
    const std::pair<std::string, const char*> cases[] = {
        {"8.1.1|CLEAR_BUBBLES", "7.txt:2: expected an id"},
        {"7.1.1|SHOW_RELIC", "7.txt:2: \"SHOW_RELIC\" is none of"},
        {"7.1.1|SHOW_REPLIC|1|FOREGROUND|||NONE|NONE|NONE|greeting|||Hello", "7.txt:2: No russian locale for greeting"},
        {"7.1.1|SHOW_OBJECT|1|FOREGROUND|||NONE|NONE|NONE", "7.txt:2: Can't parse action"},
    };
    for (const auto& [row, message] : cases) {
        EXPECT_THAT([&] { ImportStory("7", "# Title\n" + row, "7.txt"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace keeneye::builder
