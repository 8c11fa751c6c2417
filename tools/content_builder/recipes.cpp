#include "content_builder/recipes.h"

#include "content_builder/fonts/fonts.h"
#include "content_builder/rules/rules.h"

namespace keeneye::builder {

std::vector<Recipe> Recipes() {
    return {
        {"fonts", PlanFonts},
        {"rules", PlanRules},
    };
}

}  // namespace keeneye::builder
