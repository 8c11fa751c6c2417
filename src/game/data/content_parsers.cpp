/*
 * Turns a server content answer into the lists of Content, with a small parser for each kind of
 * data. MakeContentPass names the parsers of a pass, and Content runs each of them on the same
 * answer. None reads what another has written, so they don't depend on their order. What an empty
 * part means differs: many lists keep their old records, while promos and the comics table are
 * replaced as they come.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "game/data/parsers.h"
#include "game/data/server_content.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/frame/utilities.h"

namespace keeneye {
namespace {

/// An empty list from the server means "as before".
template <class T>
void ReplaceUnlessEmpty(std::vector<T>& list, std::vector<T> replacement) {
    if (!replacement.empty()) list = std::move(replacement);
}

// Gives each record its own shared copy, so whoever holds an old one keeps it alive after the list
// is replaced.
template <class T>
std::vector<std::shared_ptr<T>> Shared(const std::vector<T>& records) {
    std::vector<std::shared_ptr<T>> shared;
    shared.reserve(records.size());
    for (const T& record : records) shared.push_back(std::make_shared<T>(record));
    return shared;
}

struct ContentNicknameParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent&) override {
        if (const auto text = Entry::Resources().GetResource<TextAsset>("nickname_database")) {
            // A line is a name, a tab, and the avatars that suit it.
            for (const std::string& line : StringUtil::Split(text->Text, '\n')) {
                // A line of "Ann", a tab and "a b" gives the name Ann with the faces a and b; a
                // line without a tab gives a name with no faces.
                std::vector<std::string> cells = StringUtil::Split(line, '\t');
                Data.Nicknames.push_back(
                    {cells.at(0), cells.size() > 1 ? StringUtil::Split(cells[1], ' ') : std::vector<std::string>{}});
            }
        } else {
            Entry::Log(LogErrorType::NotCriticalError, "can't load nicknames");
        }
    }
};

struct ContentBalanceParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent& content) override {
        if (!content.balance) return;
        const ServerBalance& sent = *content.balance;
        // Starts from everything the server sent; only the four costs below can fall back to their
        // old values.
        BalanceData balance = sent.values;
        const auto setCost = [&](int BalanceData::* field, const std::optional<ServerBalanceCosts>& cost) {
            // With an old cost of 50, a cost that was not sent stays 50, while a sent 0 makes it
            // 0.
            balance.*field = cost ? cost->coins : Data.Balance.*field;
        };
        setCost(&BalanceData::MissPenaltyCost, sent.miss_penalty);
        setCost(&BalanceData::ResetNextMatchTimerCost, sent.reset_next_match_timer_cost);
        setCost(&BalanceData::OpenHintCosts, sent.open_hint_cost);
        setCost(&BalanceData::ContinueRoundCost, sent.continue_round_cost);
        // Assigned last, because setCost still reads the old balance.
        Data.Balance = std::move(balance);
    }
};

struct ContentPictureParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent& content) override {
        if (content.pictures.empty()) return;
        std::vector<PictureStaticData> pictures;
        // Numbers follow the position in the server's list, from 1, and a damaged picture uses one
        // up: after a damaged second picture the third still gets 3.
        int number = 0;
        for (const ServerPicture& sent : content.pictures) {
            PictureStaticData picture{.ID = ++number, .ResourceID = sent.id, .Difficulty = sent.difficulty};
            for (int id = 0; const DifficultyType difficulty : sent.differences) {
                picture.Differences.push_back({id++, difficulty});
            }
            // A picture without differences counts as damaged. The old record with the same
            // resource takes its place, or it is left out when there is none.
            if (!picture.Differences.empty()) {
                pictures.push_back(std::move(picture));
                continue;
            }
            Entry::Log(LogErrorType::NotCriticalError,
                       "Picture " + sent.id + " was corrutpted. Data taken from old content!");
            if (const auto* old = FindBy(Data.Pictures, &PictureStaticData::ResourceID, sent.id)) {
                pictures.push_back(*old);
            }
        }
        // The new list is built aside, since the search above still needs the old one.
        Data.Pictures = std::move(pictures);
    }
};

struct ContentVanityParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent& content) override {
        // An empty list that was sent does replace the old one; only an absent one keeps it.
        if (content.vanity_items) Data.Vanity = *content.vanity_items;
    }
};

struct ContentShopPackParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent& content) override {
        std::vector<ShopPackInfo> packs;
        // Discounts that arrive as 10, 30, 20, 30 end as 30, 30, 20, 10, with the second 30 behind
        // the first.
        for (const ShopPackInfo& pack : content.shop_packs) {
            // Behind every pack whose discount is as high, so that equals keep the server's order.
            packs.insert(
                std::ranges::upper_bound(packs, pack.DiscountPercent, std::greater{}, &ShopPackInfo::DiscountPercent),
                pack);
        }
        ReplaceUnlessEmpty(Data.ShopPacks, std::move(packs));
    }
};

struct ContentQuestParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent& content) override {
        // The two lists are judged separately, so one can be new while the other stays.
        ReplaceUnlessEmpty(Data.Quests, content.quests);
        ReplaceUnlessEmpty(Data.QuestGoals, Shared(content.quest_goals));
    }
};

struct ContentPromoDataParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;
    // There is no fallback here: an empty list from the server clears the promos.
    void Parse(const ServerContent& content) override { Data.Promos = Shared(content.promo); }
};

struct ContentLeagueParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;
    void Parse(const ServerContent& content) override { ReplaceUnlessEmpty(Data.League, content.league); }
};

struct ContentRoomParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;
    void Parse(const ServerContent& content) override { ReplaceUnlessEmpty(Data.Rooms, content.rooms); }
};

struct ContentGirlParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;
    void Parse(const ServerContent& content) override { ReplaceUnlessEmpty(Data.Girls, content.girls); }
};

struct ComicsDataParser final : ContentDataParser {
    using ContentDataParser::ContentDataParser;

    void Parse(const ServerContent& content) override {
        Data.ComicsToLevelMatches = content.comics.level_to_comics_matches;
    }
};

}  // namespace

// A new parser takes effect only once it is named here.
Pass<ServerContent> MakeContentPass(Content& data) {
    return MakePass<ServerContent, ContentNicknameParser, ContentBalanceParser, ContentPictureParser,
                    ContentVanityParser, ContentShopPackParser, ContentQuestParser, ContentPromoDataParser,
                    ContentLeagueParser, ContentRoomParser, ContentGirlParser, ComicsDataParser>(data);
}

}  // namespace keeneye
