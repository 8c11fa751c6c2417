/*
 * Turns rows of text cells from a comics script into actions and performs them on a slot or on the
 * whole scene. Constructors parse the cells they need early, such as the type, slot and ground;
 * other cells are read when the action is performed. The row itself is kept, so that one action
 * can build another from it. Fields lists the members for serialization, each class adding its own
 * after those of its base.
 */
#include "game/comics/format/actions.h"

#include "engine/core/console.h"

namespace keeneye {
namespace {

using EnumExtention::ParseAsEnum;

/// Resource ids are plain ASCII.
std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

// Drops trailing dots first, so "a.b.7" gives "7" and "a.b.." gives "b".
std::string LastPart(std::string_view dottedId) {
    while (dottedId.ends_with('.')) dottedId.remove_suffix(1);
    return cells::Split(dottedId, ".").back();
}

}  // namespace

// Cell reads _info, so _info must be initialised before _id and _type, which means it has to be
// declared before them.
ActionBase::ActionBase(ComicsRow row)
    : _info(std::move(row)),
      _id(LastPart(Cell(INDECIES::ID))),
      _type(ParseAsEnum<ACTION_TYPE>(Cell(INDECIES::ACTION))) {}

// A short row throws here instead of reading past its end.
const std::string& ActionBase::Cell(std::size_t index) const {
    if (index >= _info.size()) throw ComicsError("The row has no cell " + std::to_string(index));
    return _info[index];
}

LocaleData ActionBase::Texts() const {
    // A row too short to have a language column falls back to the PARAMS cell. A column that is
    // there but blank stays blank.
    const auto text = [this](std::size_t index) { return Cell(index < _info.size() ? index : INDECIES::PARAMS); };
    return {.English = text(INDECIES::ENGLISH), .Russian = text(INDECIES::RUSSIAN)};
}

std::vector<nrbf::Member> ActionBase::Fields() const {
    return {{"_id", _id}, {"_type", static_cast<std::uint8_t>(_type)}, {"_info", _info}};
}

SlotAction::SlotAction(ComicsRow row)
    : ActionBase(std::move(row)),
      Slot(cells::Integer(Cell(INDECIES::SLOT))),
      Ground(ParseAsEnum<GROUND_TYPE>(Cell(INDECIES::GROUND))) {}

std::vector<nrbf::Member> SlotAction::Fields() const {
    std::vector<nrbf::Member> fields = ActionBase::Fields();
    // Base members come first; keep the names and their order when changing the serialized form.
    fields.insert(fields.end(), {{"Slot", Slot}, {"Ground", static_cast<std::uint8_t>(Ground)}});
    return fields;
}

void SlotAction::ShowSpeaker(ISlotContext& context) const {
    if (ParseAsEnum<CHARACTER_AND_OUTFIT_TYPE>(Cell(INDECIES::CHARACTER)) == CHARACTER_AND_OUTFIT_TYPE::NONE) return;
    // Builds a second action from the same row, so the speaker is chosen by the same rules as an
    // object shown on its own. Rows without a character leave the slot's object alone.
    ShowObjectAction(Info()).Perform(context);
}

// The order matters: NamesCharacter needs Ground from the base class, and ResourceID needs
// IsCharacter, so IsCharacter must be declared before ResourceID.
ShowObjectAction::ShowObjectAction(ComicsRow row)
    : SlotAction(std::move(row)),
      IsCharacter(NamesCharacter()),
      ResourceID(LowerCase(IsCharacter ? CharacterID() : Cell(INDECIES::OBJECT))) {
    // An empty id is only logged; the action still exists and can be performed.
    if (!ResourceID.empty()) return;
    console::Error("Can't parse action from " + cells::Join(Info(), "|") +
                   " because it hasn't all required data in description");
}

bool ShowObjectAction::NamesCharacter() const {
    const auto character = ParseAsEnum<CHARACTER_AND_OUTFIT_TYPE>(Cell(INDECIES::CHARACTER));
    const auto emotion = ParseAsEnum<EMOTION_TYPE>(Cell(INDECIES::EMOTION));
    // All three parts are needed to form a character's id. If one is NONE, the OBJECT cell names
    // the resource instead.
    return character != CHARACTER_AND_OUTFIT_TYPE::NONE && emotion != EMOTION_TYPE::NONE && Ground != GROUND_TYPE::NONE;
}

std::string ShowObjectAction::CharacterID() const {
    const std::string& character = Cell(INDECIES::CHARACTER);
    const bool hasOutfit = character.find('_') != character.npos;
    // A name without an outfit gets a double underscore where the outfit would be. With emotion
    // "E" and ground "G", "Ann" gives "Ann__E_G" and "Ann_Coat" gives "Ann_Coat_E_G"; the
    // constructor then lowers the case.
    return character + (hasOutfit ? "_" : "__") + Cell(INDECIES::EMOTION) + "_" + Cell(INDECIES::GROUND);
}

void ShowObjectAction::Perform(ISlotContext& context) const {
    context.SetObject({ResourceID, ParseAsEnum<RENDER_PRIORITY>(Cell(INDECIES::RENDER_PRIORITY)), IsCharacter});
}

std::vector<nrbf::Member> ShowObjectAction::Fields() const {
    std::vector<nrbf::Member> fields = SlotAction::Fields();
    fields.insert(fields.end(), {{"ResourceID", ResourceID}, {"IsCharacter", IsCharacter}});
    return fields;
}

ShowReplicAction::ShowReplicAction(ComicsRow row) : SlotAction(std::move(row)) {
    // Only a column that exists but is empty counts as blank, because Texts covers a missing one
    // with PARAMS.
    const auto isBlank = [this](std::size_t index) { return index < Info().size() && Cell(index).empty(); };
    if (isBlank(INDECIES::RUSSIAN)) console::Error("No russian locale for " + Cell(INDECIES::PARAMS));
    if (isBlank(INDECIES::ENGLISH)) console::Error("No engligh locale for " + Cell(INDECIES::PARAMS));
}

void ShowReplicAction::Perform(ISlotContext& context) const {
    ShowSpeaker(context);
    context.ShowReplica(Texts());
}

void HideReplicAction::Perform(ISlotContext& context) const {
    // Hiding a replica can also change the speaker, for instance to another emotion, when the row
    // names a character.
    ShowSpeaker(context);
    context.HideReplica();
}

void ShowThoughtsAction::Perform(ISlotContext& context) const {
    ShowSpeaker(context);
    context.ShowThoughts(Texts());
}

void HideThoughtsAction::Perform(ISlotContext& context) const {
    ShowSpeaker(context);
    context.HideThoughts();
}

void ShowBackgroundAction::Perform(IGlobalContext& context) const {
    context.ShowBackground(LowerCase(Cell(INDECIES::BACKGROUND)));
}

void ClearAction::Perform(IGlobalContext& context) const {
    // Clearing bubbles concerns every slot, so it returns before the slot cells are read.
    if (Type() == ACTION_TYPE::CLEAR_BUBBLES) return context.Clear(ContextClearMode::ALL_BUBBLES);
    if (Type() != ACTION_TYPE::CLEAR_SLOT) return;
    const std::optional<int> slot = cells::TryInteger(Cell(INDECIES::SLOT));
    // A slot cell that is not a number makes the action do nothing, without a log entry, while a
    // ground of NONE is reported.
    if (!slot) return;
    const auto ground = ParseAsEnum<GROUND_TYPE>(Cell(INDECIES::GROUND));
    if (ground == GROUND_TYPE::NONE) return console::Error("Can't clear slot " + std::to_string(*slot) + " on NONE");
    context.ClearSlot(*slot, ground, ContextClearMode::OBJECT);
}

}  // namespace keeneye
