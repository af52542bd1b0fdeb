/*
 * Builds gSceneTable, the function each scene number runs, from a keyed row list.
 */
#include "shell/scenes.h"

#include <array>
#include <cstddef>

#include "game/table_order.h"

namespace {

struct SceneRow {
  Scene key;
  SceneFunction function;
};
constexpr SceneRow kScenes[] = {
    {Scene::None, nullptr},
    {Scene::Title, SceneTitle},
    {Scene::Stage1, SceneStage2},
    {Scene::Stage2, SceneStage3},
    {Scene::Boss4Stage, SceneStage4},
    {Scene::Stage3, SceneStage5},
    {Scene::Stage4, SceneStage6},
    {Scene::Boss7Stage, SceneStage7},
    {Scene::Stage5, SceneStage8},
    {Scene::Boss9Stage, SceneStage9},
    {Scene::Ending, SceneEnding},
    {Scene::Menu, SceneMenu},
    {Scene::SpeedSelect, SceneSpeedSelect},
};
// The copy below goes by position, so row i must belong to scene number i; the rows are checked
// against the key order at compile time.
static_assert(RowsInKeyOrder<&SceneRow::key>(kScenes, kSceneCount + 1));

}  // namespace

std::array<SceneFunction, kSceneCount + 1> gSceneTable = [] {
  std::array<SceneFunction, kSceneCount + 1> table{};
  // Row 0 leaves entry 0 null.
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = kScenes[i].function;
  return table;
}();
