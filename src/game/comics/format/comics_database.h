#pragma once

#include <memory>
#include <string>
#include <vector>

namespace keeneye {

class ActionBase;
class Pack;

/// An action in the form in which it is stored.
class SerializedAction {
public:
    explicit SerializedAction(const ActionBase& action);
    SerializedAction(std::string id, std::string data) : _id(std::move(id)), _data(std::move(data)) {}

    int ID() const;
    /// An [MS-NRBF] stream.
    const std::string& Data() const { return _data; }
    std::shared_ptr<const ActionBase> Deserialize() const;

private:
    std::string _id, _data;
};

/// What one tap shows.
class FrameData {
public:
    using Actions = std::vector<std::shared_ptr<const ActionBase>>;

    FrameData() = default;
    /// `id` is the story's number, a dot and the frame's.
    explicit FrameData(std::string id, std::vector<SerializedAction> stored = {});

    const std::string& ID() const { return _id; }
    const std::string& DatabaseID() const { return _databaseID; }
    const std::vector<SerializedAction>& SerializedData() const { return _serializedData; }

    void AddAction(std::shared_ptr<const ActionBase> action);
    void Serialize();
    /// Makes the actions afresh from their stored form. Throws `ComicsError`.
    const Actions& Deserialize();

private:
    Actions _actions;
    std::string _databaseID, _id;
    std::vector<SerializedAction> _serializedData;
};

/// One story.
class ComicsData {
public:
    explicit ComicsData(std::string id) : _databaseID("Comics " + id), _id(std::move(id)) {}

    int ID() const;
    const std::string& DatabaseID() const { return _databaseID; }
    const std::vector<FrameData>& Frames() const { return _frames; }

    void AddFrame(FrameData frame) { _frames.push_back(std::move(frame)); }
    void Serizalie();
    void Deserialize();

private:
    std::string _databaseID, _id;
    std::vector<FrameData> _frames;
};

/// Every story of the game.
struct ComicsDatabase {
    std::vector<ComicsData> Comics;

    /// Null when there is no such story.
    const ComicsData* GetComics(int id) const;
};

bool ReadAsset(Pack& pack, const std::string& name, ComicsDatabase& out);

}  // namespace keeneye
