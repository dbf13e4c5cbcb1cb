/*
 * Checks IDs as values and as XML. Text IDs are compared by kind and exact text, count as invalid
 * when blank, and take their list of keys from a source belonging to their kind. Enum IDs are
 * written as the number of their member. The XML tests write an object, compare the text and read
 * it back, because saved state has to survive odd or empty IDs.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/collections/UniqueID.h"
#include "core/save/XmlUtility.h"

namespace ZK {
namespace {

using Serialization::XmlUtility;

// The ID stands between two numbers, so a reader that takes too much or too little of its element
// spoils the field after it.
struct HeldIds {
  static constexpr const char* XmlName = "HeldIds";
  std::int32_t before = 0;
  AchievementID achievement;
  std::int32_t after = 0;

  template <class V>
  void Fields(V& v) {
    v("before", before);
    v("achievement", achievement);
    v("after", after);
  }
};

// The values skip 1, so a member's number differs from its position: Left is at position 1 but is
// written as 2.
enum class Slot { None = 0, Left = 2, Right = 3 };
ENGINE_ENUM_NAMES(Slot, None, Left, Right)

class SlotID final : public UniqueEnumID<Slot> {
 public:
  static constexpr const char* XmlName = "SlotID";
  SlotID() = default;
  explicit SlotID(Slot s) : UniqueEnumID(s) {}
  std::vector<std::string> AllKeys() const override { return {"None", "Left", "Right"}; }
  // None is a member of the enum and can be read, yet it is not a valid ID.
  bool IsValid() const override { return id != Slot::None; }
};

TEST(UniqueIDTest, EqualityIsExactTextWithinOneKind) {
  const AchievementID x("x");
  EXPECT_TRUE(x == AchievementID("x"));
  EXPECT_FALSE(x == AchievementID("X"));
  // The casts here and below choose the overload of Equals. Null is unequal, and so is the same
  // text in an ID of another kind.
  EXPECT_FALSE(x.Equals(static_cast<const UniqueID*>(nullptr)));
  const ChallengeID other("x");
  EXPECT_FALSE(x.Equals(&other));
  EXPECT_FALSE(x.Equals(static_cast<const IBaseUniqueID*>(&other)));
  EXPECT_TRUE(x.Equals(static_cast<const IBaseUniqueID*>(&x)));
  EXPECT_EQ(x.GetHashCode(), AchievementID("x").GetHashCode());

  std::unordered_set<AchievementID> set{AchievementID("a"), AchievementID("a"), AchievementID("b")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(UniqueIDTest, BlankIdsAreInvalidAndReadAsTheInvalidName) {
  const AchievementID absent;
  const AchievementID empty("");
  const AchievementID blanks("   ");
  const AchievementID tabbed("\t\n");
  for (const AchievementID* id : {&absent, &empty, &blanks, &tabbed}) {
    EXPECT_FALSE(id->IsValid());
    EXPECT_EQ(id->UniqueName(), "- INVALID -");
    EXPECT_EQ(id->ToString(), "- INVALID -");
    EXPECT_EQ(static_cast<std::string>(*id), "- INVALID -");
  }
  // An ID without text and one with empty text are different values, though both are invalid. They
  // may share a hash, since only equal IDs have to.
  EXPECT_FALSE(absent == empty);
  EXPECT_EQ(absent.GetHashCode(), empty.GetHashCode());
  // One character that is not blank is enough to make an ID valid.
  EXPECT_TRUE(AchievementID(" a ").IsValid());
  EXPECT_EQ(AchievementID("lvl").UniqueName(), "lvl");
}

TEST(UniqueIDTest, AllKeysComeFromTheKindsCollection) {
  EXPECT_TRUE(LevelID().AllKeys().empty());
  // The source belongs to the kind and is static: ChallengeID still has no keys, and it is reset
  // at the end so that later tests do not see these.
  LevelID::keySource = [] { return std::vector<std::string>{"w0_l1", "w0_l2"}; };
  EXPECT_EQ(LevelID("w0_l1").AllKeys(), (std::vector<std::string>{"w0_l1", "w0_l2"}));
  EXPECT_TRUE(ChallengeID().AllKeys().empty());
  LevelID::keySource = nullptr;
}

TEST(UniqueIDTest, IdFieldIsAnElementHoldingItsText) {
  HeldIds held;
  held.before = 1;
  held.achievement = AchievementID("flip_10");
  held.after = 2;
  const std::string xml = XmlUtility::ObjectToString(held, false);
  EXPECT_EQ(xml, "<HeldIds><before>1</before><achievement>flip_10</achievement><after>2</after></HeldIds>");
  HeldIds back;
  ASSERT_TRUE(XmlUtility::StringToObject(xml, back));
  EXPECT_TRUE(back.achievement == held.achievement);

  HeldIds spaced;
  spaced.achievement = AchievementID("  ");
  ASSERT_TRUE(XmlUtility::StringToObject(XmlUtility::ObjectToString(spaced, false), back));
  // Compares the stored text, because UniqueName would give the invalid name for any blank ID and
  // hide a loss of the two spaces.
  EXPECT_EQ(back.achievement.id, std::optional<std::string>("  "));
}

TEST(UniqueIDTest, EmptyIdElementReadsAsAnInvalidIdWithoutFailingItsState) {
  HeldIds held;
  held.before = 5;
  held.after = 6;
  const std::string xml = XmlUtility::ObjectToString(held, false);
  EXPECT_EQ(xml, "<HeldIds><before>5</before><achievement /><after>6</after></HeldIds>");
  // Both spellings of an empty element, the self-closing one and the pair of tags, must read
  // alike.
  for (const std::string& text : {xml, std::string("<HeldIds><before>5</before><achievement></achievement>"
                                                   "<after>6</after></HeldIds>")}) {
    HeldIds back;
    // Starts with a valid ID, so the check below proves that reading replaced it and did not just
    // leave the field alone.
    back.achievement = AchievementID("stale");
    ASSERT_TRUE(XmlUtility::StringToObject(text, back)) << text;
    EXPECT_FALSE(back.achievement.IsValid());
    EXPECT_EQ(back.before, 5);
    EXPECT_EQ(back.after, 6);
  }
}

TEST(UniqueIDTest, EnumIdIsWrittenAsItsNumberAndMustBeAMember) {
  const SlotID left(Slot::Left);
  EXPECT_EQ(left.UniqueName(), "Left");
  EXPECT_TRUE(left.Equals(Slot::Left));
  EXPECT_TRUE(left.Equals(static_cast<const IBaseUniqueID*>(&left)));
  const SlotID alsoLeft(Slot::Left);
  EXPECT_TRUE(left.Equals(static_cast<const IBaseUniqueID*>(&alsoLeft)));
  EXPECT_EQ(XmlUtility::ObjectToString(left, false), "<SlotID id=\"2\" />");

  SlotID back;
  ASSERT_TRUE(XmlUtility::StringToObject("<SlotID id=\"3\"/>", back));
  EXPECT_EQ(back.id, Slot::Right);
  // A number that is no member makes the read fail, as does a missing id attribute.
  EXPECT_FALSE(XmlUtility::StringToObject("<SlotID id=\"7\"/>", back));
  EXPECT_FALSE(XmlUtility::StringToObject("<SlotID/>", back));

  Slot s = Slot::None;
  try {
    // A number without a member and text that is no number are told apart by the type of
    // exception.
    Serialization::EnumXmlHelper::ReadUint64(std::string_view("7"), s);
    FAIL() << "7 is no member";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "TEnum contains no entry for 7");
  }
  EXPECT_THROW(Serialization::EnumXmlHelper::ReadUint64(std::string_view("seven"), s),
               Serialization::XmlFormatException);
}

}  // namespace
}  // namespace ZK
