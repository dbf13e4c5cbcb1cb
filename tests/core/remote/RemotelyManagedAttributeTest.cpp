/*
 * Checks that a mark placed in an asset's Fields list belongs to the one field named next, and
 * that marks do not disturb reading the asset from its file. The same template serves both tests:
 * RemotelyManagedFields walks it to collect marked fields with their attributes, and the asset
 * database walks it to fill values from JSON.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "core/remote/RemotelyManagedAttribute.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/TypeRegistration.h"

namespace ZK::RemoteSettings::Utility {
namespace {

class PromoValues : public BaseRemoteDataContainer {};

// Settings of which a remote source may override two values.
class AdSettings : public engine::Asset {
 public:
  float interval = 60.0f;
  int firstAfterRuns = 3;
  bool showBanner = true;

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    // A mark is used up by the next field, so order matters: interval takes this one and
    // showBanner gets none. A field inserted between the two lines would take the mark over.
    RemotelyManaged(v, RemotelyManagedAttribute(1));
    v("interval", interval);
    v("showBanner", showBanner);
    RemotelyManaged(v, RemotelyManagedAttribute("Pacing", typeid(PromoValues), true, 2));
    v("firstAfterRuns", firstAfterRuns);
  }
};

TEST(RemotelyManagedAttributeTest, MarksExactlyTheFieldDeclaredAfterIt) {
  const auto fields = RemotelyManagedFields(AdSettings{});
  // Neither showBanner nor the fields of the base asset are listed.
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].name, "interval");
  EXPECT_EQ(fields[0].attribute.GroupName(), "Remote Settings");
  EXPECT_EQ(fields[0].attribute.Subtype(), std::type_index(typeid(BaseRemoteDataContainer)));
  EXPECT_FALSE(fields[0].attribute.Expanded());
  EXPECT_EQ(fields[0].attribute.Order(), 1);
  EXPECT_EQ(fields[1].name, "firstAfterRuns");
  EXPECT_EQ(fields[1].attribute.GroupName(), "Pacing");
  EXPECT_TRUE(fields[1].attribute.Expanded());
  EXPECT_EQ(fields[1].attribute.Order(), 2);
  // The second field's holder type does not change what the first one says.
  EXPECT_EQ(fields[1].attribute.Subtype(), std::type_index(typeid(PromoValues)));
  EXPECT_EQ(fields[0].attribute.GetRemoteSettingsAsset(), nullptr);
}

TEST(RemotelyManagedAttributeTest, MarkedSettingsReadFromTheirAssetFileAsAnyOther) {
  engine::TypeRegistry types;
  types.RegisterAsset<AdSettings>("AdSettings");
  engine::AssetDatabase db(types);
  // Each value differs from its default (60, true, 3), so a skipped field would be noticed.
  ASSERT_TRUE(db.LoadTexts({{"assets/AdSettings.json",
                             R"({"type": "AdSettings", "interval": 90, "showBanner": false, "firstAfterRuns": 5})"}},
                           "assets"))
      << db.FailureLine();
  const auto* settings = db.Get<AdSettings>("AdSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->interval, 90.0f);
  EXPECT_FALSE(settings->showBanner);
  EXPECT_EQ(settings->firstAfterRuns, 5);
}

}  // namespace
}  // namespace ZK::RemoteSettings::Utility
