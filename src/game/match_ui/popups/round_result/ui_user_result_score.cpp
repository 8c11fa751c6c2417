/*
 * Builds and animates one participant's column in the standings. The Initialzie methods fill it
 * and start Show, which springs the crown up and, for someone who failed, goes on to DropOut. The
 * foot of the column holds either the count of finds or a row of score cells; the league variant
 * swaps the first for the second, and LeagueScoreAnimation then fills the row.
 */
#include "game/match_ui/popups/round_result/ui_user_result_score.h"

#include "game/match/state/game_user.h"
#include "game/match_ui/popups/round_result/ui_result_score_element.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/ui/shown_nickname.h"
#include "game/ui/widgets/ui_profile_icon.h"

namespace keeneye {
namespace {

constexpr Color kFailedTint = Color::Hex(0xFF7070);
constexpr Seconds kAppearTime = UIResultScoreElement::ANIMATION_TIME;
constexpr float kFoldedShare = 0.45f;

}  // namespace

std::string ShownName(const GameUser& user) {
    return ShownNickname(user.Nickname, "you_label");
}

void UIUserResultScore::Build() {
    constexpr Place kFoot = At(anchor::Bottom, 0, 62);
    // 60 units narrower than the step between columns, which leaves that gap between neighbours.
    Root().Size = {kWidth - 60, 460};
    _background = stagecraft::Cell(Root(), "cell_player");
    _icon = Root().Add<UIProfileIcon>("avatar", At(anchor::Top, 0, -160), Vec2(240));
    _crown = kit::Icon(Root(), "crown", At(anchor::Top, -84, -40), 140).Root();
    _crown->Rotation = 26;
    _nickname = kit::Text(Root(), "nickname", At(anchor::Top, 0, -316), {340, 70}, kit::Ink(52).Shortened());
    _findsText = kit::Counter(Root(), "finds", "magnifier", kFoot, 170);
    // The text's parent is the whole counter, so switching it off hides the icon along with the
    // number.
    _finds = _findsText->Root().Parent();
    _finds->Get<Shape>()->Tint = kit::Violet.Lip;
    _canvasGroupScores = Root().Add<LayoutGroup>("scores", kFoot, {}, Row(8)).Root();
    // The total is the first cell in the row, made before the number of pictures is known.
    // LeagueScoreAnimation moves it behind the others.
    _lastScore = AddScoreCell();
    _lastScore->Root().Name = "total";
}

UIResultScoreElement& UIUserResultScore::AddScoreCell() {
    auto& cell = _canvasGroupScores->Add<UIResultScoreElement>("score", {}, {80, 52});
    cell.SetActive(false);
    return cell;
}

void UIUserResultScore::InitialzieSingle(const GameUser& user, Seconds creationOffset) {
    Fill(user);
    StartRoutine(Show(intExtention::IsBot(user.ID), false, creationOffset));
}

void UIUserResultScore::InitialzieNonLeagues(const GameUser& user, bool failed, Seconds creationOffset) {
    const bool isBot = intExtention::IsBot(user.ID);
    if (failed || isBot) _background->Sprite = kit::SpriteOf("cell_bot");
    Fill(user);
    StartRoutine(Show(isBot, failed, creationOffset));
}

void UIUserResultScore::InitialzieLeagues(const GameUser& user, bool failed, Seconds creationOffset) {
    InitialzieNonLeagues(user, failed, creationOffset);
    // Has to follow the call above, since Fill sets this alpha to 0.
    _canvasGroupScores->Alpha = 1;
    _finds->SetActive(false);
}

void UIUserResultScore::Fill(const GameUser& user) {
    _nickname->SetText(ShownName(user));
    _icon->Initialize(user, intExtention::IsBot(user.ID));
    _crown->SetActive(user.IsWinner());
    _findsText->SetText(std::to_string(user.DifferencesFoundedTotalForCurrentRound()));
    _canvasGroupScores->Alpha = 0;
}

Routine UIUserResultScore::Show(bool isBot, bool failed, Seconds creationOffset) {
    // Set ahead of time: LeagueScoreAnimation reads this tint back when it reveals the total.
    _lastScore->Text().Tint = isBot ? RED_COLOR : VIOLET_COLOR;
    if (creationOffset > 0s) {
        // CloseRanks takes an alpha below 1 in a rival's column as the sign that it is leaving.
        // PlaceScores passes an offset of 0, which skips this branch.
        Root().Alpha = 0;
        co_await Wait(creationOffset);
        tween::Fade(Root(), 1, kAppearTime);
    }
    stagecraft::SpringUp(*_crown, kAppearTime);
    if (!failed) co_return;
    // 0.35 s in all, so the crown's entrance has begun well before the column turns red.
    co_await Wait(kAppearTime + 0.2s);
    DropOut(isBot);
}

// The red tint takes 0.75 s, with the labels whitening alongside. A bot's column then swells for
// 0.4 s and fades out over the last 0.3 s of that, so both end together; the scale returns to 1
// once nothing is visible. A player's column stays, tinted.
void UIUserResultScore::DropOut(bool isBot) {
    const Tween sequence = tween::Sequence(Root()).Append(tween::Tint(*_background, kFailedTint, 0.75s));
    for (Label* label : Root().GetAllInChildren<Label>()) sequence.Join(tween::Tint(*label, kWhite, 0.4s));
    if (!isBot) return;
    sequence.Append(tween::Scale(Root(), 1.07f, 0.4s))
        .Join(tween::Fade(Root(), 0, 0.3s).SetDelay(0.1s))
        .Append(tween::Scale(Root(), 1, 0.4s));
}

// Reveals a cell every 0.2 s and calls the handler just before each. With three pictures it gets
// 0, 1 and 2, and then 3 for the total.
Routine UIUserResultScore::LeagueScoreAnimation(Ref<GameUser> user, ScoreHandler onScoreAppeared) {
    const PictureCounts scores = user->PictureScores();
    int index = 0;
    for (const auto& [picture, score] : scores) {
        onScoreAppeared(index++);
        AddScoreCell().Initialize(score, kWhite);
        co_await Wait(0.2s);
    }
    Node& total = *_lastScore;
    total.BringToFront();
    _lastScore->Initialize(Total(scores), _lastScore->Text().Tint);
    // Initialize has just made the total active; hiding it before the routine next waits lets it
    // fade in.
    total.Alpha = 0;
    tween::Fade(total, 1, 0.25s);
    kit::Pulse(total, nullptr, 1.3f, 0.3s);
    onScoreAppeared(index);
}

// Folds the column to 0.45 of its height, from 460 to 207, at full width. The row of cells gets a
// head start of 0.2 s on its fade. The resize is awaited last and takes as long as the other
// moves, so the routine ends when they do.
Routine UIUserResultScore::Minify() {
    tween::Fade(*_canvasGroupScores, 0, 0.3s);
    co_await Wait(0.2s);
    // What is left has to fit the lower column.
    tween::Scale(*_icon, kFoldedShare, 0.5s);
    // Offsets from the top edge shrink by the same share: the avatar goes from -160 to -72, the
    // nickname from -316 to about -142.
    for (Node* part : {&_icon->Root(), &_nickname->Root()}) tween::MoveY(*part, part->Position.y * kFoldedShare, 0.5s);
    co_await tween::Resize(Root(), Root().Size * Vec2(1, kFoldedShare), 0.5s);
}

void UIUserResultScore::MoveAvatarTo(Node& parent) {
    Node& avatar = *_icon;
    // Read before the change of parent and written back after it, because the same local position
    // would mean another spot under the new one.
    const Vec2 position = avatar.WorldPosition();
    avatar.SetParent(parent);
    avatar.SetWorldPosition(position);
}

}  // namespace keeneye
