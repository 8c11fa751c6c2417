/*
 * Reads the girls once, gives the same list to the rooms and to the girls' own jobs, and then
 * plans the puppets.
 */
#include "content_builder/figures/figures.h"

#include "content_builder/figures/girls.h"
#include "content_builder/figures/puppets.h"
#include "content_builder/figures/rooms.h"

namespace keeneye::builder {

void PlanFigures(Plan& plan) {
    const std::vector<Girl> girls = ReadGirls(plan.Sources);
    PlanRooms(plan, girls);
    PlanGirls(plan, girls);
    PlanPuppets(plan);
}

}  // namespace keeneye::builder
