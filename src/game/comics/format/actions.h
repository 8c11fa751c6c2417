#pragma once

#include "game/comics/format/cells.h"
#include "game/comics/format/contexts.h"
#include "game/comics/format/nrbf.h"

namespace keeneye {

/// One thing that happens in a frame of a story.
class IDialogAction {
public:
    virtual ~IDialogAction() = default;

    virtual int ID() const = 0;
    virtual ACTION_TYPE Type() const = 0;
};

/// An action that is made from a row. A cell that can't be read throws `ComicsError`, here or when it is performed.
class ActionBase : public IDialogAction {
public:
    explicit ActionBase(ComicsRow row);

    int ID() const override { return cells::Integer(_id); }
    ACTION_TYPE Type() const override { return _type; }
    const ComicsRow& Info() const { return _info; }
    /// What is stored of it.
    virtual std::vector<nrbf::Member> Fields() const;

protected:
    const std::string& Cell(std::size_t index) const;
    LocaleData Texts() const;

private:
    ComicsRow _info;
    std::string _id;
    ACTION_TYPE _type;
};

/// Acts on the page.
class GlobalAction : public ActionBase {
public:
    using ActionBase::ActionBase;
    virtual void Perform(IGlobalContext& context) const = 0;
};

/// Acts on one slot.
class SlotAction : public ActionBase {
public:
    explicit SlotAction(ComicsRow row);

    /// From 1, within its ground.
    const int Slot;
    const GROUND_TYPE Ground;

    virtual void Perform(ISlotContext& context) const = 0;
    std::vector<nrbf::Member> Fields() const override;

protected:
    /// Shows the character that the row names, if it names one.
    void ShowSpeaker(ISlotContext& context) const;
};

class ShowObjectAction final : public SlotAction {
public:
    explicit ShowObjectAction(ComicsRow row);

    const bool IsCharacter;
    /// Such as "lucy_casual_smile_foreground", or the name of an object.
    const std::string ResourceID;

    void Perform(ISlotContext& context) const override;
    std::vector<nrbf::Member> Fields() const override;

private:
    bool NamesCharacter() const;
    std::string CharacterID() const;
};

class HideObjectAction final : public SlotAction {
public:
    using SlotAction::SlotAction;
    void Perform(ISlotContext& context) const override { context.HideObject(); }
};

class ShowReplicAction final : public SlotAction {
public:
    explicit ShowReplicAction(ComicsRow row);
    void Perform(ISlotContext& context) const override;
};

class HideReplicAction final : public SlotAction {
public:
    using SlotAction::SlotAction;
    void Perform(ISlotContext& context) const override;
};

class ShowThoughtsAction final : public SlotAction {
public:
    using SlotAction::SlotAction;
    void Perform(ISlotContext& context) const override;
};

class HideThoughtsAction final : public SlotAction {
public:
    using SlotAction::SlotAction;
    void Perform(ISlotContext& context) const override;
};

class ShowBackgroundAction final : public GlobalAction {
public:
    using GlobalAction::GlobalAction;
    void Perform(IGlobalContext& context) const override;
};

class ShowNarrativeAction final : public GlobalAction {
public:
    using GlobalAction::GlobalAction;
    void Perform(IGlobalContext& context) const override { context.ShowNarrative(Texts()); }
};

class HideNarrativeAction final : public GlobalAction {
public:
    using GlobalAction::GlobalAction;
    void Perform(IGlobalContext& context) const override { context.HideNarrative(); }
};

class ShowTimestampAction final : public GlobalAction {
public:
    using GlobalAction::GlobalAction;
    void Perform(IGlobalContext& context) const override { context.ShowTimestamp(Texts()); }
};

class HideTimestampAction final : public GlobalAction {
public:
    using GlobalAction::GlobalAction;
    void Perform(IGlobalContext& context) const override { context.HideTimestamp(); }
};

/// Clears every bubble, or the object of one slot.
class ClearAction final : public GlobalAction {
public:
    using GlobalAction::GlobalAction;
    void Perform(IGlobalContext& context) const override;
};

}  // namespace keeneye
