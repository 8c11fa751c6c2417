/*
 * Scales by the larger parent-to-picture ratio: 300x100 over 200x200 gives 1.5.
 */
#include "engine/widgets/cover.h"

#include <algorithm>

namespace keeneye {

void Cover::LateUpdate() {
    const Vec2 needed = Ref(Root().Parent())->LocalRect().Size() / _size;
    Root().Scale = Vec2(std::max({1.f, needed.x, needed.y}));
}

}  // namespace keeneye
