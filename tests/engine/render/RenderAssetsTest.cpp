/*
 * Loads materials and prefabs from JSON texts and follows the data up to the draw commands. The
 * engine's types are registered first, then the database parses the texts and resolves references
 * between assets by name, and an instance of the prefab is drawn. Broken fields must make the load
 * fail with an error that names the field.
 */
#include <gtest/gtest.h>

#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTestUtil.h"

namespace {

using namespace engine;
using rendertest::RenderFixture;

class RenderAssetsTest : public ::testing::Test, protected RenderFixture {
 protected:
  // Member objects are built before the constructor body runs, so the registry is ready to be
  // filled here and complete before a test hands it to its database.
  RenderAssetsTest() { RegisterEngineTypes(types_); }
  TypeRegistry types_;
};

TEST_F(RenderAssetsTest, MaterialsAndRenderersComeFromFiles) {
  AssetDatabase db(types_);
  ASSERT_TRUE(db.LoadTexts({{"assets/RoadMaterial.json", R"({"type": "Material", "shader": "Road/Lit",
          "mainColorProperty": "_PrimaryColor",
          "colors": {"_PrimaryColor": "#3399FF", "_SecondaryColor": [1, 0, 0]},
          "floats": {"_EmissionAmount": 0.25}})"},
                            {"assets/Piece.json", R"({"type": "Prefab", "root": {"name": "Piece", "components": [
          {"type": "ShapeRenderer", "shape": "Polygon", "points": [[0, 0], [2, 0], [2, 1]],
           "color": [1, 1, 1, 1], "materials": ["RoadMaterial"], "sortingOrder": 3},
          {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 1, 0]], "startWidth": 0.2,
           "colorGradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}]}}
        ]}})"}},
                           "assets"))
      << (db.errors().empty() ? "" : db.errors().front());

  auto* material = db.Get<Material>("RoadMaterial");
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader, "Road/Lit");
  // The main colour is read through mainColorProperty, so this is _PrimaryColor, whose last byte
  // FF gives a blue of 1.
  EXPECT_NEAR(material->color().b, 1.0f, 1e-6f);
  EXPECT_EQ(material->GetColor("_SecondaryColor"), Color::red());
  EXPECT_FLOAT_EQ(material->GetFloat("_EmissionAmount"), 0.25f);

  auto* prefab = db.Get<Prefab>("Piece");
  ASSERT_NE(prefab, nullptr);
  GameObject* piece = Instantiate(*prefab->root());
  auto* shape = piece->GetComponent<ShapeRenderer>();
  ASSERT_NE(shape, nullptr);
  // The same pointer, not an equal copy: the name in the prefab resolves to the material the
  // database holds.
  EXPECT_EQ(shape->sharedMaterial(), material);
  EXPECT_EQ(shape->sortingOrder(), 3);
  ASSERT_NE(piece->GetComponent<LineRenderer>(), nullptr);
  EXPECT_EQ(piece->GetComponent<LineRenderer>()->startColor(), Color::red());

  const NullRenderBackend& out = frame();
  // Both renderers sit on one object and share its name as source, hence two commands.
  const auto cmds = out.FindBySource(piece->name());
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0]->color, Color::red()) << "the line draws first: order 0 before 3";
  // The shape's own colour is white, so multiplying it by the material's colour leaves the latter
  // unchanged.
  EXPECT_EQ(cmds[1]->color, material->color());
}

TEST_F(RenderAssetsTest, BadRenderFieldsAreLoadErrors) {
  AssetDatabase db(types_);
  LogCapture log;
  // A colour is given above as a hex string or an array of numbers; a plain word is neither, and
  // the whole load reports failure.
  EXPECT_FALSE(db.LoadTexts({{"assets/Bad.json", R"({"type": "Material", "colors": {"_Color": "red"}})"}}, "assets"));
  ASSERT_FALSE(db.errors().empty());
  EXPECT_NE(db.errors().front().find("colors._Color"), std::string::npos) << db.errors().front();
}

}  // namespace
