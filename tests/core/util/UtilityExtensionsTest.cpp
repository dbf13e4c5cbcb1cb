#include <gtest/gtest.h>

#include <climits>

#include "core/util/UtilityExtensions.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"

namespace ZK {
namespace {

TEST(UtilityExtensionsTest, LayerMaskTests) {
  using UtilityExtensions::Includes;
  struct Case {
    int mask;
    int layer;
    bool included;
  };
  const Case cases[] = {
      {-1, 31, false}, {-1, 30, true}, {1, 0, true},       {2, 0, false},        {8, 3, true},  {-1, -1, false},
      {2, -31, true},  {1, 32, true},  {1, INT_MIN, true}, {-1, INT_MAX, false}, {0, 5, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Includes(c.mask, c.layer), c.included) << c.mask << " / " << c.layer;
  EXPECT_TRUE(UtilityExtensions::IsInLayerMask(8, 3));

  engine::HeadlessEngine engine;
  engine::GameObject* bike = engine::GameObject::Create("Bike");
  bike->SetLayer(3);
  EXPECT_TRUE(Includes(8, *bike));
  EXPECT_FALSE(UtilityExtensions::IsInLayerMask(4, *bike));
}

}  // namespace
}  // namespace ZK
