/*
 * Checks that a text label follows the current language, but only for languages listed on the
 * component. Three term tables are registered while just English and German are listed, which
 * leaves French as the translated but unlisted case.
 */
#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/localization/TermTable.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "screens/localization/SetText3DLocalized.h"

namespace flipride {
namespace {

class SetText3DLocalizedTest : public ::testing::Test {
 protected:
  SetText3DLocalizedTest() {
    Table(english, "English", "Best");
    Table(german, "German", "Rekord");
    Table(french, "French", "Record");
    engine::Localization::SetCurrentLanguage("English");
    engine::GameObject* go = engine::GameObject::Create("Label");
    label = go->AddComponent<engine::TextRenderer>();
    label->SetText("placeholder");
    text = go->AddComponent<SetText3DLocalized>();
    text->text = label;
    text->languages = {{"English"}, {"German"}};
  }
  // The tables were registered by address and are members of this fixture, so they are cleared
  // here before the members are destroyed.
  ~SetText3DLocalizedTest() override { engine::Localization::Clear(); }

  static void Table(engine::TermTable& table, const char* language, const char* best) {
    table.language = language;
    table.terms["Marker/Best"] = best;
    engine::Localization::AddTable(&table);
  }

  engine::HeadlessEngine engine_;
  engine::TermTable english, german, french;
  engine::TextRenderer* label = nullptr;
  SetText3DLocalized* text = nullptr;
};

TEST_F(SetText3DLocalizedTest, ShowsTheTermInTheCurrentLanguageOnlyWhereItHasAnEntry) {
  text->SetContent("Marker/Best");
  EXPECT_EQ(label->text(), "Best");
  // SetContent is not called again: the language change alone has to refresh the label.
  engine::Localization::SetCurrentLanguage("German");
  EXPECT_EQ(label->text(), "Rekord");
  // The French table does have "Record", so keeping "Rekord" shows that the component's own list
  // decides.
  engine::Localization::SetCurrentLanguage("French");
  EXPECT_EQ(label->text(), "Rekord") << "no entry for the language: the text keeps what it showed";
  // Back to a listed language first, since under French the label would not change at all.
  engine::Localization::SetCurrentLanguage("English");
  text->SetContent("Marker/Missing");
  EXPECT_EQ(label->text(), "Marker/Missing") << "a term without a translation shows its name";
}

}  // namespace
}  // namespace flipride
