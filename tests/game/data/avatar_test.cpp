/*
 * Checks which addresses count as avatar pictures and what happens to a user record once its
 * picture has been answered. Canned replies stand in for the picture host, and stepping the game
 * lets the downloads finish.
 */
#include "engine/assets/pack.h"
#include "game/data/avatar_download.h"
#include "game/data/user_data.h"
#include "support/game_driver.h"
#include "support/test_http.h"

namespace keeneye {
namespace {

using platform::Reply;

TEST(AvatarAddress, MustBeOnThePictureHost) {
    GameDriver game;
    EXPECT_TRUE(IsAvatarAddress("https://graph.social.example/42/"));
    // The right host name appears in each refused address but the first two, as a path, as the
    // start of a longer host, as a user name before the @ or behind another scheme, so a plain
    // text search would not do.
    for (const char* id : {"icon_element_1", "https://evil.example/facebook/",
                           "https://evil.example/graph.social.example/", "https://graph.social.example.evil.example/",
                           "https://graph.social.example@evil.example/", "file://graph.social.example/"}) {
        EXPECT_FALSE(IsAvatarAddress(id)) << id;
    }
}

TEST(AvatarAddress, ItsPictureReachesTheRecordAndItsCopiesOrNothingChanges) {
    GameDriver game;
    const std::string picture = *Entry::BuiltIn().File("coin.webp");
    game.platform.http.Intercept("/42/picture?type=large", Reply::With(200, picture));
    // The status is 200, so the answer has to be refused for its content.
    game.platform.http.Intercept("/43/picture?type=large", Reply::With(200, "<html>"));

    std::string vast = picture;
    vast.replace(21, 3, "\xFF\xFF\xFF");  // The size in its header.
    game.platform.http.Intercept("/44/picture?type=large", Reply::With(200, vast));

    UserData user, unlucky, greedy;
    greedy.SetIconID("https://graph.social.example/44/");
    user.SetIconID("https://graph.social.example/42/");
    unlucky.SetIconID("https://graph.social.example/43/");
    // Copied before the picture arrives, so the copy can only get the sprite through state it
    // shares with the original.
    const UserData copy = user;
    EXPECT_FALSE(user.IconLoaded());
    game.Step(2);
    EXPECT_TRUE(user.IconLoaded() && user.IconSprite());
    EXPECT_EQ(copy.IconSprite(), user.IconSprite());
    EXPECT_FALSE(unlucky.IconLoaded());
    EXPECT_FALSE(greedy.IconLoaded());
    EXPECT_LE(game.platform.http.Requests("/42/").at(0).maxAnswerBytes, 1u << 20);
}

}  // namespace
}  // namespace keeneye
