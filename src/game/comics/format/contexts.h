#pragma once

#include <string>

#include "game/comics/format/comics_enums.h"

namespace keeneye {

/// A mode clears what its bits name, so `ALL` clears nothing.
enum class ContextClearMode { ALL = 0, OBJECT = 1, REPLICA = 2, THOUGHT = 4, ALL_BUBBLES = 6 };

struct LocaleData {
    std::string English, Russian;
};

struct ObjectData {
    std::string ResourceID;
    RENDER_PRIORITY Priority = RENDER_PRIORITY::NONE;
    bool IsCharacter = false;
};

/// Something that a story's actions act on.
class IActionContext {
public:
    virtual void Clear(ContextClearMode mode) = 0;

protected:
    ~IActionContext() = default;
};

/// The page as a whole.
class IGlobalContext : public IActionContext {
public:
    virtual bool HasUncompletedReplica() const = 0;
    virtual void ShowBackground(const std::string& resourceID) = 0;
    virtual void ShowNarrative(const LocaleData& data) = 0;
    virtual void ShowTimestamp(const LocaleData& data) = 0;
    virtual void HideNarrative() = 0;
    virtual void HideTimestamp() = 0;
    /// Slots count from 1.
    virtual void ClearSlot(int slot, GROUND_TYPE ground, ContextClearMode mode) = 0;
    virtual void CompletePrinting() = 0;

protected:
    ~IGlobalContext() = default;
};

/// One place on the page, with a figure or an object and its two bubbles.
class ISlotContext : public IActionContext {
public:
    virtual int ID() const = 0;
    virtual void SetObject(const ObjectData& data) = 0;
    virtual void HideObject() = 0;
    virtual void ShowReplica(const LocaleData& data) = 0;
    virtual void HideReplica() = 0;
    virtual void ShowThoughts(const LocaleData& data) = 0;
    virtual void HideThoughts() = 0;
    virtual void ForceCompleteReplica() = 0;

protected:
    ~ISlotContext() = default;
};

}  // namespace keeneye
