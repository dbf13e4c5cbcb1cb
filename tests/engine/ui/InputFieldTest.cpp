/*
 * Exercises a text field from the tap that focuses it to the confirm or cancel that ends the edit.
 * Keystrokes are queued on the shared text input and reach the field when a frame is stepped, so
 * the helpers push first and step afterwards. A listener collects confirmed texts, which lets the
 * tests tell a confirmed edit from a dropped one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TextInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestUtil.h"

namespace {

using engine::InputField;
using engine::TextInput;
using engine::TextInputEvent;
using engine::Vector2;
using Kind = TextInputEvent::Kind;

// A 300 x 60 field at the screen's centre (270, 480) with its text inset,
// and a button-sized box elsewhere to press.
class InputFieldTest : public ::testing::Test, protected uitest::UIFixture {
 protected:
  InputFieldTest() {
    engine::RectTransform* box = Centered("Field", root(), {300, 60});
    box->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* label = Centered("Label", box->transform(), {280, 50});
    text = label->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(20);
    // Keeps the label out of pointer hits, so a tap lands on the field's own image.
    text->raycastTarget = false;
    field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = text;
    // No blinking, so Caret() can expect the caret to be visible on whichever frame it looks.
    field->caretBlinkRate = 0.0f;
    field->onEndEdit.Connect([this](const std::string& t) { confirmed.push_back(t); });
    // 300 below the centre, which is the point (270, 180) that a later test taps to leave the
    // field.
    Centered("Elsewhere", root(), {100, 100}, {0, -300})->gameObject()->AddComponent<engine::Image>();
    headless.StepFrame();
  }
  void Focus() { Tap({270, 480}); }
  // Queues all the keys for a single frame; the field must apply them in the order given.
  void Keys(std::initializer_list<TextInputEvent> keys) {
    for (const TextInputEvent& e : keys) TextInput::Push(e);
    headless.StepFrame();
  }
  void Type(const std::string& typed) {
    TextInput::Type(typed);
    headless.StepFrame();
  }
  // The caret's top-left corner on screen.
  Vector2 Caret() const {
    // The child is used unchecked, so call this only once the field has created its caret, as it
    // has after a focus.
    const engine::GameObject* caret = text->transform()->Find("Caret")->gameObject();
    EXPECT_TRUE(caret->activeSelf());
    const auto c = uitest::Corners(*caret->GetComponent<engine::RectTransform>());
    return {c[1].x, c[1].y};
  }

  engine::Text* text = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> confirmed;
};

TEST_F(InputFieldTest, AClickFocusesAndTypedTextGoesInAtTheCaretUntilEnterConfirms) {
  field->SetText("ab");
  EXPECT_FALSE(TextInput::active());
  // Typed before the focus: nobody's.
  TextInput::Type("lost");
  Focus();
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(TextInput::active());
  EXPECT_EQ(InputField::focused(), field);

  Type("c");
  // From "abc" with the caret at the end: two Lefts put it after "a", Backspace leaves "bc", X
  // gives "Xbc", and End sends the last character behind the "c".
  Keys({TextInputEvent::Key(Kind::Left), TextInputEvent::Key(Kind::Left), TextInputEvent::Key(Kind::Backspace),
        TextInputEvent::Characters("X"), TextInputEvent::Key(Kind::End), TextInputEvent::Characters("\xC3\xA9")});
  EXPECT_EQ(field->text(), "Xbc\xC3\xA9");
  EXPECT_EQ(text->text(), "Xbc\xC3\xA9");
  // Backspace takes a whole character, not a byte of it.
  Keys({TextInputEvent::Key(Kind::Backspace), TextInputEvent::Key(Kind::Home), TextInputEvent::Key(Kind::Delete)});
  // Backspace removed the two-byte character at the end, then Home and Delete took the "X".
  EXPECT_EQ(field->text(), "bc");

  Keys({TextInputEvent::Key(Kind::Submit)});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(TextInput::active());
  EXPECT_EQ(confirmed, std::vector<std::string>{"bc"});
  // Keys after the edit change nothing.
  Type("zz");
  EXPECT_EQ(field->text(), "bc");
}

TEST_F(InputFieldTest, EscapeBringsBackTheTextAndAPressElsewhereConfirms) {
  field->SetText("kept");
  Focus();
  Type(" more");
  // Cancel returns to the text held when the focus began and must not reach the listener.
  Keys({TextInputEvent::Key(Kind::Cancel)});
  EXPECT_EQ(field->text(), "kept");
  EXPECT_TRUE(confirmed.empty());

  Focus();
  Type("!");
  Tap({270, 180});
  EXPECT_FALSE(field->isFocused());
  // Focusing puts the caret at the end of the text, so the "!" follows "kept".
  EXPECT_EQ(confirmed, std::vector<std::string>{"kept!"});

  // A field switched off while focused drops the edit.
  Focus();
  Type("?");
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(TextInput::active());
  // Falls back to the last confirmed text; the count of one below shows that switching off is no
  // confirm.
  EXPECT_EQ(field->text(), "kept!");
  EXPECT_EQ(confirmed.size(), 1u);
}

TEST_F(InputFieldTest, LineFeedsAndTheCharacterLimitFollowTheSettings) {
  struct Case {
    const char* name;
    engine::InputLineType lineType;
    int limit;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"single line drops line feeds", engine::InputLineType::SingleLine, 0, "one\ntwo", "onetwo"},
      {"multi line keeps them", engine::InputLineType::MultiLine, 0, "one\r\ntwo", "one\ntwo"},
      {"the limit counts characters", engine::InputLineType::SingleLine, 4, "\xC3\xA9t\xC3\xA9s!",
       "\xC3\xA9t\xC3\xA9s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    field->SetText("");
    field->lineType = c.lineType;
    field->characterLimit = c.limit;
    Focus();
    // The limit case types five characters in seven bytes and keeps four characters in six bytes;
    // a limit on bytes would cut it shorter.
    TextInput::Push(TextInputEvent::Characters(c.typed));
    TextInput::Type("\n");  // the new-line key
    headless.StepFrame();
    EXPECT_EQ(field->text(), std::string(c.expected) + (c.lineType == engine::InputLineType::MultiLine ? "\n" : ""));
    // Ends the edit so that the next case starts from a fresh focus. In a multi-line field too,
    // this key confirms while the new-line key only adds a line.
    Keys({TextInputEvent::Key(Kind::Submit)});
  }
}

TEST_F(InputFieldTest, TheCaretFollowsTheTextAcrossLinesAndShowsOnlyWhileFocused) {
  field->lineType = engine::InputLineType::MultiLine;
  // Pins the start of the line to the left edge, so the caret moves by the full width of what is
  // typed.
  text->SetAlignment(engine::TextAnchor::UpperLeft);
  Focus();
  const Vector2 empty = Caret();
  Type("abc");
  const Vector2 typed = Caret();
  // Fixed metrics: a character is 0.6 of the size wide.
  EXPECT_NEAR(typed.x - empty.x, 3 * 0.6f * 20, 0.5f);
  EXPECT_EQ(typed.y, empty.y);
  Type("ab ");
  // Six characters of 12 units make 72: the trailing space must count as well.
  EXPECT_NEAR(Caret().x - empty.x, 6 * 0.6f * 20, 0.5f);
  Type("\n");
  EXPECT_EQ(Caret().x, empty.x);
  // The y axis points up, so a lower line has a smaller y.
  EXPECT_LT(Caret().y, empty.y);
  Keys({TextInputEvent::Key(Kind::Submit)});
  EXPECT_FALSE(text->transform()->Find("Caret")->gameObject()->activeSelf());
}

}  // namespace
