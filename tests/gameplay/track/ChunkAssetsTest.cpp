/*
 * Checks the chunk files in the assets folder and the step that turns a chunk's layout data into
 * road pieces, obstacles and markers. The first tests load the whole folder into a new asset
 * database, create instances of the chunks and compare their geometry: roads without gaps, scenery
 * without colliders, ridges that meet between pieces. The last ones feed small JSON texts to the
 * loader to pin down its error messages and the moment of layout. A new or edited chunk file is
 * covered without a change here, except where a test names a collection or a count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/track/ChunkTestSupport.h"
#include "gameplay/track/RoadPiece.h"

namespace flipride {
namespace {

constexpr float kTolerance = 1e-4f;

// Built from the source folder set at compile time, so the tests do not depend on the directory
// they are started from.
std::filesystem::path ChunkFolder() { return std::filesystem::path(FLIPRIDE_SOURCE_DIR) / "assets" / "chunks"; }

// The road's lines in world space, in child order.
std::vector<std::vector<engine::Vector2>> RoadLines(const engine::GameObject& chunk) {
  std::vector<std::vector<engine::Vector2>> lines;
  for (RoadPiece* piece : chunk.GetComponentsInChildren<RoadPiece>(true)) {
    auto* edge = piece->GetComponent<engine::EdgeCollider2D>();
    // Pieces without an edge collider are left out, so the index in a failure message counts lines
    // and not children.
    if (edge == nullptr) continue;
    std::vector<engine::Vector2>& line = lines.emplace_back();
    for (engine::Vector2 p : edge->points()) {
      // Collider points are local to their piece, so they are transformed before lines of
      // different pieces can be compared.
      const engine::Vector3 world = edge->transform()->TransformPoint(engine::Vector3(p));
      line.emplace_back(world.x, world.y);
    }
  }
  return lines;
}

// Scenery collections are named "<World>Background"; their chunks carry no road.
bool IsBackgroundCollection(const ChunkCollection& collection) {
  const std::string suffix = "Background";
  const std::string& name = collection.name();
  // The length check comes first because the subtraction would wrap around for a name shorter than
  // the suffix. "World0Background" has 16 letters and the suffix 10, so the comparison starts at
  // index 6.
  return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The set holds the template pointers of one database, so a lookup works only for chunks taken
// from that same database.
std::set<const Chunk*> BackgroundChunks(const engine::AssetDatabase& db) {
  std::set<const Chunk*> out;
  for (ChunkCollection* collection : db.FindAll<ChunkCollection>()) {
    if (!IsBackgroundCollection(*collection)) continue;
    for (Chunk* chunk : collection->GetAllChunks()) out.insert(chunk);
  }
  return out;
}

// Only x and y are compared; the marker's z is left open.
void ExpectOn(engine::Vector3 marker, engine::Vector2 point, const char* what) {
  EXPECT_NEAR(marker.x, point.x, kTolerance) << what;
  EXPECT_NEAR(marker.y, point.y, kTolerance) << what;
}

TEST(ChunkAssetsTest, EveryChunkIsLevelAndItsRoadContinuous) {
  chunktest::ChunkWorld world;
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  ASSERT_TRUE(db.LoadFolder(ChunkFolder())) << (db.errors().empty() ? "" : db.errors().front());
  const std::set<const Chunk*> scenery = BackgroundChunks(db);
  int checked = 0;
  for (engine::Prefab* prefab : db.FindAll<engine::Prefab>()) {
    auto* chunk = prefab->root() ? prefab->root()->GetComponent<TrovikChunk>() : nullptr;
    // Prefabs without a root or without a TrovikChunk are not chunks, and scenery has no road to
    // check.
    if (chunk == nullptr || scenery.count(chunk) > 0) continue;
    SCOPED_TRACE(prefab->sourcePath());
    ++checked;
    auto* instance = engine::Instantiate(*chunk);
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->IsHeightInvalid());
    const auto lines = RoadLines(*instance->gameObject());
    // An assertion, because front() and back() below must not be called on an empty list.
    ASSERT_FALSE(lines.empty()) << "a chunk without road";
    for (std::size_t i = 1; i < lines.size(); ++i) {
      SCOPED_TRACE("road piece " + std::to_string(i));
      // Starts at the second line and compares it with the one before: its first point has to be
      // the previous line's last.
      EXPECT_NEAR(lines[i].front().x, lines[i - 1].back().x, kTolerance);
      EXPECT_NEAR(lines[i].front().y, lines[i - 1].back().y, kTolerance);
    }
    ExpectOn(instance->chunkStart->position(), lines.front().front(), "start marker on the road's first point");
    ExpectOn(instance->chunkEnd->position(), lines.back().back(), "end marker on the road's last point");
  }
  // Guards against passing with nothing checked, for instance when the filter above skips too
  // much.
  EXPECT_GE(checked, 25);
}

TEST(ChunkAssetsTest, EveryBackgroundChunkIsLevelDrawnAndOutOfTheBikesWay) {
  chunktest::ChunkWorld world;
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  ASSERT_TRUE(db.LoadFolder(ChunkFolder()));
  auto* background = db.Find<ChunkCollection>("World0Background");
  ASSERT_NE(background, nullptr);
  EXPECT_GE(background->GetAllChunksOfType(ChunkType::Normal).size(), 2u)
      << "the manager avoids repeating the last one";
  std::set<std::string> ids;
  for (Chunk* chunk : background->GetAllChunks()) {
    SCOPED_TRACE(chunk->name());
    // insert() reports false for an id already seen. The background manager keeps its pools by id,
    // so two templates with one id could not have a pool each.
    EXPECT_TRUE(ids.insert(chunk->ID()).second) << "ids in a background collection are unique";
    // The cast gives null for a plain Chunk, so a scenery chunk of the wrong type stops the test
    // here.
    auto* instance = dynamic_cast<TrovikChunk*>(engine::Instantiate(*chunk));
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->IsHeightInvalid());
    // The end must lie to the right of the start, or the next piece would not move the background
    // forward.
    EXPECT_GT(instance->GetChunkEnd().position.x, instance->GetChunkStart().position.x);
    EXPECT_TRUE(instance->GetComponentsInChildren<engine::Collider2D>(true).empty()) << "scenery the bike could touch";
    EXPECT_FALSE(instance->GetComponentsInChildren<engine::Renderer>(true).empty());
  }
}

// A ridge's skyline: its polygon without the two bottom corners, in the
// chunk's space.
struct Skyline {
  float startY = 0.0f;
  // Slopes are rise over run of the outermost skyline segment: from (0, 2) to (4, 4) the slope is
  // 0.5.
  float startSlope = 0.0f;
  float endY = 0.0f;
  float endSlope = 0.0f;
};

// Collects the skylines by the name of the object that draws them, which is how a ridge is matched
// between pieces. Two shapes of one name in a chunk would leave only the later one.
std::map<std::string, Skyline> Skylines(const TrovikChunk& chunk) {
  std::map<std::string, Skyline> out;
  for (auto* shape : chunk.GetComponentsInChildren<engine::ShapeRenderer>(true)) {
    const std::vector<engine::Vector2>& p = shape->points();
    // A shape with fewer than six points has fewer than four left without its bottom corners and
    // is not taken for a ridge.
    if (p.size() < 6) continue;
    // The bottom corners are the first and last points of the polygon, so with six points the
    // skyline runs from index 1 to 4. Neighbouring skyline points must differ in x, because the
    // slopes divide by that distance.
    const std::size_t first = 1;
    const std::size_t last = p.size() - 2;
    Skyline s;
    s.startY = p[first].y;
    s.startSlope = (p[first + 1].y - p[first].y) / (p[first + 1].x - p[first].x);
    s.endY = p[last].y;
    s.endSlope = (p[last].y - p[last - 1].y) / (p[last].x - p[last - 1].x);
    out[shape->gameObject()->name()] = s;
  }
  return out;
}

// The background manager lays any piece after any other, so every ridge
// must end at the height and slope at which the same ridge of every piece
// begins: no steps where the pieces meet.
TEST(ChunkAssetsTest, EveryWorldsBackgroundPiecesJoinAtEqualHeightsAndSlopes) {
  chunktest::ChunkWorld world;
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  ASSERT_TRUE(db.LoadFolder(ChunkFolder()));
  int worlds = 0;
  for (ChunkCollection* collection : db.FindAll<ChunkCollection>()) {
    if (!IsBackgroundCollection(*collection)) continue;
    SCOPED_TRACE(collection->name());
    ++worlds;
    std::vector<std::pair<std::string, std::map<std::string, Skyline>>> pieces;
    for (Chunk* chunk : collection->GetAllChunks()) {
      auto* instance = dynamic_cast<TrovikChunk*>(engine::Instantiate(*chunk));
      ASSERT_NE(instance, nullptr);
      pieces.emplace_back(chunk->name(), Skylines(*instance));
      // A piece without ridges would pass the comparisons below unchecked.
      EXPECT_FALSE(pieces.back().second.empty()) << chunk->name() << " draws no ridge";
    }
    // Goes through all ordered pairs, a piece followed by itself included. As both orders occur, a
    // ridge that is found in only one of two pieces fails as well.
    for (const auto& [before, ridgesBefore] : pieces) {
      for (const auto& [after, ridgesAfter] : pieces) {
        SCOPED_TRACE(before + " then " + after);
        for (const auto& [ridge, end] : ridgesBefore) {
          SCOPED_TRACE(ridge);
          auto next = ridgesAfter.find(ridge);
          // Stops the test before next is read when the ridge was not found.
          ASSERT_NE(next, ridgesAfter.end()) << "the next piece lacks this ridge";
          EXPECT_NEAR(end.endY, next->second.startY, kTolerance);
          EXPECT_NEAR(end.endSlope, next->second.startSlope, kTolerance);
        }
      }
    }
  }
  // An exact count, so adding or dropping a background collection needs a change here.
  EXPECT_EQ(worlds, 3);
}

TEST(ChunkAssetsTest, ACollectionLaysOutItsTemplatesWhenItLoads) {
  chunktest::ChunkWorld world;
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  ASSERT_TRUE(db.LoadFolder(ChunkFolder()));
  auto* road = db.Find<ChunkCollection>("World0Road");
  ASSERT_NE(road, nullptr);
  ASSERT_EQ(road->GetAllChunksOfType(ChunkType::Start).size(), 1u);
  auto* start = dynamic_cast<TrovikChunk*>(road->GetAllChunksOfType(ChunkType::Start).front());
  ASSERT_NE(start, nullptr);
  // No instance has been made at this point: the markers checked next sit on the template itself.
  EXPECT_TRUE(start->gameObject()->isTemplate());
  EXPECT_TRUE(start->chunkStart && start->chunkEnd) << "the template answers for its markers";
  // A fixed seed makes the pick the same in each run.
  engine::SeededRandom generator(3);
  EXPECT_NE(road->GetRandomChunkWithSpawners(ChunkType::Normal, generator), nullptr);
}

TEST(ChunkAssetsTest, AMalformedChunkFailsWithOneLineNamingTheFileAndField) {
  chunktest::ChunkWorld world;
  struct Case {
    std::string layout;
    std::string error;
  };
  // The layout is the second component of the prefab below, hence components[1]. The third case
  // leaves a gap from x = 5 to x = 6, and the fourth ends at height 1 after starting at 0. The
  // last message is only the beginning of the full text, which is enough for the search below.
  const std::vector<Case> cases = {
      {R"("road": [])", "root.components[1].road: a chunk needs at least one road piece"},
      {R"("road": [{"points": [[0, 0]]}])",
       "root.components[1].road[0].points: a road piece needs at least two points"},
      {R"("road": [{"points": [[0, 0], [5, 0]]}, {"points": [[6, 0], [9, 0]]}])",
       "root.components[1].road[1].points[0]: starts at (6.000000, 0.000000), not where road[0] ends (5.000000, "
       "0.000000)"},
      {R"("road": [{"points": [[0, 0], [5, 1]]}])", "root.components[1].road[0].points[1]: the road ends at height"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    // A new database for each case keeps the errors of one from counting in the next.
    engine::AssetDatabase db(engine::TypeRegistry::Global());
    const std::string text = R"({"type": "Prefab", "name": "Bad", "root": {"name": "Bad", "components": [
        {"type": "TrovikChunk"}, {"type": "ChunkLayout", )" +
                             c.layout + "}]}}";
    EXPECT_FALSE(db.LoadTexts({{"assets/chunks/Bad.json", text}}, "assets"));
    ASSERT_EQ(db.errors().size(), 1u);
    EXPECT_NE(db.errors().front().find("assets/chunks/Bad.json: " + c.error), std::string::npos) << db.errors().front();
  }
}

TEST(ChunkAssetsTest, AChunkOutsideAnyCollectionIsLaidOutOnItsFirstInstance) {
  chunktest::ChunkWorld world;
  engine::AssetDatabase db(engine::TypeRegistry::Global());
  const std::string text = R"({"type": "Prefab", "name": "Loose", "root": {"name": "Loose", "components": [
      {"type": "TrovikChunk"},
      {"type": "ChunkLayout", "road": [{"points": [[1, 2], [6, 2]]}, {"points": [[6, 2], [9, 2]]}],
       "obstacles": [{"position": [4, 3]}]}]}})";
  ASSERT_TRUE(db.LoadTexts({{"assets/chunks/Loose.json", text}}, "assets"));
  auto* prefab = db.Find<engine::Prefab>("Loose");
  // Loading alone lays nothing out here, in contrast to a template that belongs to a collection.
  EXPECT_EQ(prefab->root()->transform()->childCount(), 0);
  auto* instance = engine::Instantiate(*prefab->root()->GetComponent<TrovikChunk>());
  ASSERT_TRUE(instance->chunkStart && instance->chunkEnd);
  // The markers take the first point of the first piece and the last point of the last one, (1, 2)
  // and (9, 2), not the chunk's origin.
  EXPECT_EQ(instance->chunkStart->localPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(instance->chunkEnd->localPosition(), engine::Vector3(9.0f, 2.0f, 0.0f));
  const auto pieces = instance->GetComponentsInChildren<RoadPiece>();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->gameObject()->layer(), 6);
  // The first piece runs from x = 1 to x = 6.
  EXPECT_FLOAT_EQ(pieces[0]->Length(), 5.0f);
  // Obstacles are named by their index in the layout, counted from 0.
  engine::Transform* obstacle = instance->transform()->Find("Obstacle 0");
  ASSERT_NE(obstacle, nullptr);
  EXPECT_EQ(obstacle->gameObject()->layer(), 7);
  EXPECT_TRUE(obstacle->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace flipride
