#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace keeneye {

class IPictureHolderView;
class IUserView;
class Node;
struct PictureStaticData;

/// How hard a difference is to spot. The numbers are those of the content's `DifficultyType`.
enum class DifferenceType : std::uint8_t { EASY = 0, MEDIUM = 1, HARD = 2, NONE = 255 };

/// What an event is about. It is the session itself, which moves on: copy whatever a later callback needs.
class ISessionData {
public:
    /// The resource id of the picture being played, or of the one just finished.
    virtual const std::string& PID() const = 0;
    /// The participant's id.
    virtual int UID() const = 0;
    /// The difference just found, from 1.
    virtual int DID() const = 0;
    /// The order of the round just finished.
    virtual int RID() const = 0;
    /// Seconds that were left when the last picture was finished.
    virtual float TimeLeft() const = 0;
    /// Null before the first picture.
    virtual const PictureStaticData* PictureData() const = 0;
    virtual DifferenceType LastDifferenceType() const = 0;
    virtual Ref<IUserView> UserView() const = 0;

protected:
    virtual ~ISessionData() = default;
};

/// What an event of the player is about. Every `ISessionData` whose `UID` is the player's is one.
class IRealSessionData : public virtual ISessionData {
public:
    /// The difference that the last hint revealed, from 1.
    virtual int LastUsedHintID() const = 0;
    /// Where on screen the last find was made.
    virtual Ref<Node> LastUIDifference() const = 0;
    /// The picture in which the last find or hint happened.
    virtual Ref<IPictureHolderView> PictureView() const = 0;
};

/// Whatever can be added to a session. It must also be an `Object`, and hears nothing once that is destroyed.
class IObserver {
protected:
    virtual ~IObserver() = default;
};

/// Hears a participant's play, after the round has recorded it. It overrides the events that it cares about.
class ISessionListner : public IObserver {
public:
    virtual void ReceiveDifferenceFounded(const ISessionData& /*data*/) {}
    virtual void ReceiveRoundFinished(const ISessionData& /*data*/) {}
    /// From the player only.
    virtual void ReceiveRoundStarted(const ISessionData& /*data*/) {}
    /// The picture's medals are already credited.
    virtual void ReceivePictureFinished(const ISessionData& /*data*/) {}
    virtual void ReceiveGameCompleted(const ISessionData& /*data*/) {}
};

/// Also hears what only the player does.
class IRealSessionListener : public ISessionListner {
public:
    virtual void ReceiveHintUsed(const IRealSessionData& /*data*/) {}
    /// Once for every stretch of ten seconds or more without a find or a hint.
    virtual void ReceiveLag(const IRealSessionData& /*data*/) {}
};

}  // namespace keeneye
