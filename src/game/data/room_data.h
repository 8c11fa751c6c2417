#pragma once

#include <string>
#include <vector>

namespace keeneye {

struct RoomData {
    int Id = 0;
    std::string ResourceId;
    std::string Name;
    std::vector<int> Girls;  ///< Their ids, in order.
};

struct ServerPresent {
    int id = 0;
    std::string resource_id;
    int price = 0;
};

/// How a girl's figure is placed.
struct ServerGirlParameters {
    float place = 0;
    float position_x = 0;
    float position_y = 0;
    float scale = 0;
    float rotation = 0;
};

struct GirlData {
    int Id = 0;
    std::string ResourceId;
    std::string Name;
    int Progress = 0;
    std::vector<ServerPresent> Presents;
    std::vector<ServerGirlParameters> Parameters;
};

/// How far the player has come with a girl.
struct ProfileGirlData {
    int Id = 0;
    int Progress = 0;           ///< Outfits advanced.
    std::vector<int> Presents;  ///< The ids of those given.
};

}  // namespace keeneye
