/*
 * Looks a picture's template up by its resource id on each call, storing nothing in the picture.
 */
#include "game/data/level_data.h"

#include "engine/assets/template.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"

namespace keeneye {

std::shared_ptr<const Template> PictureStaticData::Get() const {
    return Entry::Resources().GetResource<Template>(ResourceID);
}

}  // namespace keeneye
