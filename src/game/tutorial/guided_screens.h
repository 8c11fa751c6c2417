#pragma once

namespace keeneye {

class Node;

/// Where the stages of content/tutorial meet the screens. Each screen hands over its parts as it is built, and they
/// get their highlights and triggers. Once the tutorials are complete, these do nothing.
namespace guide {

void MainScreen(Node& screen, Node& play, Node& estate);
void MatchScreen(Node& pictures, Node& hint);
void EstateScreen(Node& screen, Node& tree, Node& back);
void QuestsPopup(Node& goals, Node& calendar, Node& close);

}  // namespace guide

}  // namespace keeneye
