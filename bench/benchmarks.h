#pragma once

// Each of these measures, and prints its rows of the table.

namespace keeneye::bench {

void BusyFrame();
void SlowestFrame();
void AtRest();
void Launches();
void Memory();
void PlayWithoutDrawing();
void ServerAnswers();

}  // namespace keeneye::bench
