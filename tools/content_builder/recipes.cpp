/*
 * Pairs the name of each kind of content with the function that plans it, as one table for the
 * builder to go through.
 */
#include "content_builder/recipes.h"

#include "content_builder/comics/comics.h"
#include "content_builder/effects/effects.h"
#include "content_builder/estate/estate.h"
#include "content_builder/figures/figures.h"
#include "content_builder/fonts/fonts.h"
#include "content_builder/pictures/pictures.h"
#include "content_builder/rules/rules.h"
#include "content_builder/sound/sound.h"
#include "content_builder/sprites/sprites.h"
#include "content_builder/texts/texts.h"
#include "content_builder/tutorial/tutorial.h"

namespace keeneye::builder {

// A planner takes part only through its row here, so a new kind needs its include and a row. The
// formatter is switched off to keep one row to a line.
std::vector<Recipe> Recipes() {
    // clang-format off
    return {
        {"texts", PlanTexts},
        {"sprites", PlanSprites},
        {"effects", PlanEffects},
        {"sound", PlanSound},
        {"figures", PlanFigures},
        {"estate", PlanEstate},
        {"fonts", PlanFonts},
        {"rules", PlanRules},
        {"pictures", PlanPictures},
        {"comics", PlanComics},
        {"tutorial", PlanTutorial},
    };
    // clang-format on
}

}  // namespace keeneye::builder
