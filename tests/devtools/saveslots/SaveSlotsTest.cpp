/*
 * Exercises developer save slots from the file format up to the shipped screen. Snapshots are
 * taken and restored through a SaveSlots object, with a probe component whose text shows whether a
 * value came back; results are checked in memory and in the files of the storage folder. The
 * fixtures build on each other: the first supplies a running core and the slots, the second loads
 * the screen prefab and points it at those slots, the third adds an event system and scripted
 * touches. Input helpers step the engine after a gesture, because touches and typing are handled
 * in later frames.
 */
#include "devtools/saveslots/SaveSlotsTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "core/lifecycle/LifecycleTestSupport.h"
#include "devtools/RegisterDevtoolsTypes.h"
#include "devtools/saveslots/SaveSlots.h"
#include "devtools/saveslots/UI_SaveSlots.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/asset/Prefab.h"
#include "engine/asset/TypeRegistry.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchInput.h"
#include "engine/loop/HeadlessEngine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/RegisterPresentationTypes.h"

namespace {

namespace fs = std::filesystem;
using ZK::SaveSlots;
using ZK::SlotData;

// Binary mode keeps the bytes exact, so the byte order mark and line feeds can be compared. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SaveSlotsFixture : public lifecycletest::CoreTest {
 protected:
  // The switch is set before any slot is used, since SaveSlot refuses without it. The probe joins
  // after the core is initialised and gets one frame before the test body runs.
  void SetUp() override {
    CoreTest::SetUp();
    SaveSlots::DeveloperToolsEnabled = true;
    core_->Initialize();
    probe = engine::GameObject::Create("Probe")->AddComponent<ZK::SaveSlotsTest>();
    probe->slots = &slots;
    engine.StepFrame();
  }
  void TearDown() override {
    // The flag is static and would otherwise stay on for tests that run later in the same process.
    SaveSlots::DeveloperToolsEnabled = false;
    CoreTest::TearDown();
  }

  fs::path Folder() const { return SaveSlots::StorageLocation(); }

  engine::HeadlessEngine engine;
  std::unique_ptr<ZK::Core> core_ = lifecycletest::MakeCore();
  SaveSlots slots;
  ZK::SaveSlotsTest* probe = nullptr;
};

TEST_F(SaveSlotsFixture, ASnapshotHoldsTheStoredSaveAsPlainXmlUnderATimeStampedName) {
  probe->inputField = probe->gameObject()->AddComponent<engine::InputField>();
  probe->inputField->SetText("before the run");
  probe->Confirm();
  ASSERT_TRUE(slots.SaveSlot());
  ASSERT_EQ(slots.saveFileNames.size(), 1u);
  EXPECT_TRUE(std::regex_match(slots.saveFileNames[0], std::regex(R"(\d{12}_[0-9.]+\.dat)"))) << slots.saveFileNames[0];

  const std::string bytes = ReadFile(Folder() / slots.saveFileNames[0]);
  // rfind from position 0 is a starts-with test. The file opens with the UTF-8 byte order mark and
  // goes straight to the root element, with no XML declaration.
  EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF<SlotData><item><key><string>_secured_</string></key><value><string>", 0), 0u);
  EXPECT_NE(bytes.find("</item><info>v"), std::string::npos);
  EXPECT_EQ(bytes.find("<?xml"), std::string::npos);
  const auto read = SlotData::DeserializeFromByteArray(bytes);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->entries.size(), 1u);
  EXPECT_EQ(read->entries[0].second, engine::PlayerPrefs::GetString("_secured_", ""));
  EXPECT_EQ(read->note, "v" + engine::Application::version() + "\nbefore the run\n");
}

TEST_F(SaveSlotsFixture, LoadingRestoresTheValueAndRestartsTheCore) {
  probe->text = "kept";
  // No save call comes first, yet the load below brings the value back, so SaveSlot itself brings
  // the stored save up to date.
  ASSERT_TRUE(slots.SaveSlot());
  probe->text = "changed later";
  // Overwrites the stored save, so that "kept" can only come back from the snapshot.
  core_->Save();
  ASSERT_NE(engine::PlayerPrefs::GetString("_secured_", ""), "");

  engine::LogCapture log;
  ASSERT_TRUE(slots.LoadSlot(0));
  EXPECT_EQ(probe->text, "kept");
  EXPECT_EQ(log.CountContaining("Loading done"), 1u);
  EXPECT_TRUE(core_->save.EnableSaveGame);
}

TEST_F(SaveSlotsFixture, SlotNumbersFollowTheFilesOnDisk) {
  ASSERT_TRUE(slots.SaveSlot());
  // A second snapshot within the same second gets a name of its own.
  ASSERT_TRUE(slots.SaveSlot());
  ASSERT_EQ(slots.saveFileNames.size(), 2u);
  EXPECT_NE(slots.saveFileNames[0], slots.saveFileNames[1]);
  // Three files now lie in the folder, but one that cannot be read as a snapshot gets no slot
  // number, so the count stays at 2 and the next open slot is 2.
  std::ofstream(Folder() / "000000000000_junk.dat") << "not a snapshot";
  slots.RefreshSlotsList();
  ASSERT_EQ(slots.SlotCount(), 2);
  EXPECT_EQ(slots.NextOpenSlot(), 2);

  // Saving into slot 0 keeps its file with a new note.
  const std::string first = slots.saveFileNames[0];
  slots.SetNote("again");
  ASSERT_TRUE(slots.SaveSlot(0));
  EXPECT_EQ(slots.saveFileNames[0], first);
  EXPECT_NE(SlotData::DeserializeFromFile((Folder() / first).string())->note.find("again"), std::string::npos);

  // Deleting every snapshot empties the list but keeps the names: the next
  // new save reuses the first one.
  fs::remove(Folder() / "000000000000_junk.dat");
  slots.RefreshSlotsList();
  const std::string reused = slots.saveFileNames[0];
  slots.DeleteSlot(0);
  // Slot 1 is still slot 1 here: deleting slot 0 does not move the others up before the list is
  // refreshed.
  slots.DeleteSlot(1);
  slots.RefreshSlotsList();
  EXPECT_EQ(slots.SlotCount(), 0);
  ASSERT_TRUE(slots.SaveSlot());
  EXPECT_TRUE(fs::exists(Folder() / reused));
}

TEST_F(SaveSlotsFixture, AnUnknownKeyIsSkippedWithAWarningAndTheCoreStillRestarts) {
  SlotData data;
  data.Add("SomethingElse", "x");
  engine::LogCapture log;
  EXPECT_TRUE(slots.HandleLoadedData(data, true));
  EXPECT_EQ(log.CountContaining("Could not find SaveDevice Invalid for SomethingElse"), 1u);
  EXPECT_EQ(log.CountContaining("Loading done"), 1u);
}

TEST_F(SaveSlotsFixture, UnsafeNamesAndSlotsOutsideTheListAreRefused) {
  SlotData data;
  struct Case {
    const char* name;
  };
  // A name has to be a plain file name: separators of either style, the parent folder and an empty
  // name are turned down.
  for (const char* name : {"../escape.dat", "a/b.dat", "a\\b.dat", "..", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(slots.HandleSaveSlotData(name, data, true));
  }
  EXPECT_FALSE(fs::exists(Folder().parent_path().parent_path() / "escape.dat"));
  EXPECT_FALSE(slots.LoadSlot(0));
  EXPECT_FALSE(slots.LoadSlot(-1));
  EXPECT_FALSE(slots.ShareSlotData(7));
  slots.ReplaceNoteInfo(3, "nothing");

  SaveSlots::DeveloperToolsEnabled = false;
  EXPECT_FALSE(slots.SaveSlot());
  // Holds for the whole test: neither the refused calls above nor the note for slot 3 left a file
  // behind.
  EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(SaveSlotsFixture, TheNoteListsRankAndWorldsWhenNoTextIsGiven) {
  SlotData data;
  slots.GenerateNoteInfo(data);
  EXPECT_EQ(data.note, "v" + engine::Application::version() + "\nPlayer Rank 1/1\n");
}

TEST_F(SaveSlotsFixture, TheScreenShowsOneRowPerSnapshotAndHidesAfterASave) {
  engine::GameObject* go = engine::GameObject::Create("Screen");
  // Kept inactive until slots is set, so the screen already has its store when activation builds
  // the rows.
  go->SetActive(false);
  auto* screen = go->AddComponent<ZK::UI_SaveSlots>();
  screen->slots = &slots;
  go->SetActive(true);
  EXPECT_TRUE(screen->uiSlots.empty());

  screen->NewSave();
  EXPECT_FALSE(go->activeSelf());
  // Saving hid the screen, and the rows are rebuilt when it is shown, so each save needs a new
  // activation before the rows are read.
  go->SetActive(true);
  screen->NewSave();
  go->SetActive(true);
  ASSERT_EQ(screen->uiSlots.size(), 2u);
  ZK::UI_SaveSlot* second = screen->uiSlots[1].Get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->slot.slotID, 1);
  EXPECT_EQ(second->filename, slots.saveFileNames[1]);

  second->textInput = "edited";
  second->UpdateInfo();
  // The edit replaces the whole note, version line included.
  EXPECT_EQ(SlotData::DeserializeFromFile((Folder() / slots.saveFileNames[1]).string())->note, "edited");
  second->Delete();
  EXPECT_EQ(screen->uiSlots.size(), 1u);
}

// The screen as the developer start shows it: the shipped prefab, its rows
// made from the row template, every button bound.
class SaveSlotScreenTest : public SaveSlotsFixture {
 protected:
  // Types are registered before the prefab text is loaded, because db_ works from that registry.
  // The test acts on an instantiated copy, whose screen is pointed at the fixture's slots before
  // it is first opened.
  void SetUp() override {
    SaveSlotsFixture::SetUp();
    engine::RegisterEngineTypes(types_);
    flipride::RegisterPresentationTypes(types_);
    flipride::RegisterDevtoolsTypes(types_);
    const fs::path file = fs::path(FLIPRIDE_SOURCE_DIR) / "assets" / "devtools" / "SaveSlotScreen.json";
    ASSERT_TRUE(db_.LoadTexts({{file.string(), ReadFile(file)}})) << db_.FailureLine();
    auto* prefab = db_.Find<engine::Prefab>("SaveSlotScreen");
    ASSERT_NE(prefab, nullptr);
    tools_ = engine::Instantiate(*prefab->root());
    opener_ = tools_->GetComponent<ZK::UI_SaveSlotsOpener>();
    ASSERT_NE(opener_, nullptr);
    screen_ = opener_->screen.Get();
    ASSERT_NE(screen_, nullptr);
    screen_->slots = &slots;
  }

  // The object's topmost parent.
  static engine::GameObject* Root(engine::Component* c) { return c->transform()->root()->gameObject(); }
  // The assertion leaves this helper only; a missing button marks the test failed but does not
  // stop its body.
  static void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    button->Press();
  }
  // The text a row's setter shows, when that text is the row's own.
  static std::string Shown(const ZK::UI_SaveSlot& row, const engine::Ref<flipride::SetTextCore>& setter) {
    // Each way of failing returns a bracketed message, so a failed comparison tells which link was
    // missing. The parent check catches a copied row whose setter still points at the template's
    // text.
    auto* ui = dynamic_cast<flipride::SetTextUI*>(setter.Get());
    if (ui == nullptr || ui->textUI.Get() == nullptr) return "<no text>";
    if (ui->textUI->transform()->parent() != row.transform()) return "<another row's text>";
    return ui->textUI->text();
  }

  engine::TypeRegistry types_;
  engine::AssetDatabase db_{types_};
  engine::GameObject* tools_ = nullptr;
  ZK::UI_SaveSlotsOpener* opener_ = nullptr;
  ZK::UI_SaveSlots* screen_ = nullptr;
};

TEST_F(SaveSlotScreenTest, TheOpenButtonShowsTheListAndEachRowsButtonsActOnItsSlot) {
  // The copy's references point into the copy, and the screen starts closed.
  EXPECT_EQ(Root(screen_), tools_);
  ASSERT_NE(opener_->openButton.Get(), nullptr);
  EXPECT_EQ(Root(opener_->openButton.Get()), tools_);
  EXPECT_FALSE(screen_->gameObject()->activeSelf());

  Press(opener_->openButton);
  ASSERT_TRUE(screen_->gameObject()->activeSelf());
  EXPECT_TRUE(screen_->uiSlots.empty());
  EXPECT_FALSE(screen_->rowTemplate->activeSelf());
  Press(screen_->newSaveButton);
  EXPECT_FALSE(screen_->gameObject()->activeSelf());
  ASSERT_EQ(slots.saveFileNames.size(), 1u);

  Press(opener_->openButton);
  ASSERT_EQ(screen_->uiSlots.size(), 1u);
  ZK::UI_SaveSlot* row = screen_->uiSlots[0].Get();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->transform()->parent(), screen_->slotList.Get());
  EXPECT_TRUE(row->gameObject()->activeInHierarchy());
  EXPECT_EQ(Shown(*row, row->filenameText), slots.saveFileNames[0]);
  // The note runs on in one paragraph.
  EXPECT_EQ(Shown(*row, row->noteText).find('\n'), std::string::npos);
  EXPECT_NE(Shown(*row, row->noteText).find("Player Rank"), std::string::npos);
  row->textInput = "two gems short";
  row->UpdateInfo();
  EXPECT_EQ(Shown(*row, row->noteText), "two gems short");

  // row is not used after this, as its entry leaves uiSlots with the snapshot.
  Press(row->deleteButton);
  EXPECT_TRUE(screen_->uiSlots.empty());
  EXPECT_EQ(slots.SlotCount(), 0);
  EXPECT_TRUE(fs::is_empty(Folder()));
  Press(screen_->closeButton);
  EXPECT_FALSE(screen_->gameObject()->activeSelf());
}

// The shipped screen worked by scripted touches and typing, as a tester
// works it in the window.
class SaveSlotScreenInputTest : public SaveSlotScreenTest {
 protected:
  void SetUp() override {
    SaveSlotScreenTest::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::TouchInput::AddSource(touch_);
  }
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre.
  static engine::Vector2 Centre(const engine::Component& c) {
    std::array<engine::Vector3, 4> corners;
    c.transform()->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }
  // Bottom and top of a rectangle on screen.
  static std::pair<float, float> Span(const engine::Component& c) {
    std::array<engine::Vector3, 4> corners;
    c.transform()->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {corners[0].y, corners[1].y};
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) engine.StepFrame();
  }
  // Two frames after each half let the press be handled before the release arrives, and the
  // release before the caller looks.
  void Tap(engine::Vector2 at) {
    touch_->Press(at);
    Steps(2);
    touch_->Release();
    Steps(2);
  }
  // Text is queued and taken up in the following frames. Without confirm no submit is sent, which
  // the tests use to end an edit by tapping elsewhere.
  void Type(const std::string& typed, bool confirm) {
    engine::TextInput::Type(typed);
    if (confirm) engine::TextInput::Push(engine::TextInputEvent::Key(engine::TextInputEvent::Kind::Submit));
    Steps(2);
  }
  void Open() {
    Press(opener_->openButton);
    Steps(3);
  }

  std::shared_ptr<engine::ScriptedTouchSource> touch_ = std::make_shared<engine::ScriptedTouchSource>();
};

TEST_F(SaveSlotScreenInputTest, ATypedNoteKeepsItsLineFeedsInTheSnapshotFile) {
  ASSERT_TRUE(slots.SaveSlot());
  Open();
  ASSERT_EQ(screen_->uiSlots.size(), 1u);
  ZK::UI_SaveSlot* row = screen_->uiSlots[0].Get();
  engine::InputField* field = row->noteInput.Get();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->transform()->parent(), row->transform());
  // Only its own row listens to it: nothing of the template came along.
  EXPECT_EQ(field->onEndEdit.listenerCount(), 1);

  Tap(Centre(*field));
  ASSERT_TRUE(field->isFocused());
  // While edited the whole note shows, lines and all.
  EXPECT_NE(Shown(*row, row->noteText).find('\n'), std::string::npos);
  // More key presses than the note has characters; the surplus does nothing to an empty field.
  for (int i = 0; i < 200; ++i)
    engine::TextInput::Push(engine::TextInputEvent::Key(engine::TextInputEvent::Kind::Backspace));
  Type("two gems\nshort", true);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(SlotData::DeserializeFromFile((Folder() / slots.saveFileNames[0]).string())->note, "two gems\nshort");
  EXPECT_EQ(row->slot.saveInfo, "two gems\nshort");
  // On display a line feed becomes a middle dot with two spaces on each side, while the file and
  // the slot keep the line feed.
  EXPECT_EQ(Shown(*row, row->noteText), "two gems  \xC2\xB7  short");

  // A press on another row's button ends an edit first: the edit is kept.
  Tap(Centre(*field));
  // Typing goes on at the end of the existing note, so the file ends up with both parts.
  Type(" by two", false);
  Tap(Centre(*row->share.Get()));
  EXPECT_EQ(SlotData::DeserializeFromFile((Folder() / slots.saveFileNames[0]).string())->note,
            "two gems\nshort by two");
}

TEST_F(SaveSlotScreenInputTest, TheNoteForNewSavesIsTypedAndSetWithItsButton) {
  ZK::SaveSlotsTest* strip = tools_->GetComponentInChildren<ZK::SaveSlotsTest>(true);
  ASSERT_NE(strip, nullptr);
  strip->slots = &slots;
  Open();
  ASSERT_NE(strip->inputField.Get(), nullptr);
  ASSERT_NE(strip->confirmButton.Get(), nullptr);
  Tap(Centre(*strip->inputField.Get()));
  Type("before the run", false);
  // Enter confirms the field; the note is set only by the button.
  EXPECT_EQ(slots.textToNote, "");
  Tap(Centre(*strip->confirmButton.Get()));
  EXPECT_EQ(slots.textToNote, "before the run");
  EXPECT_EQ(strip->text, "before the run");
  Press(screen_->newSaveButton);
  EXPECT_EQ(SlotData::DeserializeFromFile((Folder() / slots.saveFileNames[0]).string())->note,
            "v" + engine::Application::version() + "\nbefore the run\n");
}

TEST_F(SaveSlotScreenInputTest, TheListScrollsSoEverySnapshotCanBeReached) {
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(slots.SaveSlot());
  Open();
  ASSERT_EQ(screen_->uiSlots.size(), 6u);
  auto* view = screen_->GetComponentInChildren<engine::ScrollRect>();
  ASSERT_NE(view, nullptr);
  const auto [viewBottom, viewTop] = Span(*view);
  ZK::UI_SaveSlot* last = screen_->uiSlots[5].Get();
  EXPECT_LT(Span(*last).first, viewBottom) << "the last row starts out of sight";

  // Drag the list up by a little more than its height.
  engine::Vector2 at = Centre(*view);
  touch_->Press(at);
  Steps(1);
  // Thirty moves of 40 with a frame each make a drag of 1200 units, instead of one jump.
  for (int i = 0; i < 30; ++i) {
    at.y += 40.0f;
    touch_->Move(at);
    Steps(1);
  }
  touch_->Release();
  // Gives the list time to settle after the release; the last row must then lie within the view,
  // with a tolerance of 1.
  Steps(90);
  EXPECT_GE(Span(*last).first, viewBottom - 1.0f);
  EXPECT_LE(Span(*last).second, viewTop + 1.0f);
  // And it takes clicks where it now is.
  Tap(Centre(*last->deleteButton.Get()));
  // Stops here if the row is still there, since index 4 is used as the last row below.
  ASSERT_EQ(screen_->uiSlots.size(), 5u);

  // The mouse wheel scrolls it too, and stops at either end.
  engine::EventSystem::PushScroll(Centre(*view), {0, 30});
  Steps(2);
  EXPECT_NEAR(Span(*screen_->uiSlots[0].Get()).second, viewTop, 1.0f);
  engine::EventSystem::PushScroll(Centre(*view), {0, -2});
  Steps(2);
  // Scrolling by -2 lifts the rows by two sensitivities, so the first row's top ends up above the
  // view.
  EXPECT_NEAR(Span(*screen_->uiSlots[0].Get()).second, viewTop + 2 * view->scrollSensitivity, 1.0f);
  engine::EventSystem::PushScroll(Centre(*view), {0, -30});
  Steps(2);
  EXPECT_NEAR(Span(*screen_->uiSlots[4].Get()).first, viewBottom, 1.0f);
}

}  // namespace
