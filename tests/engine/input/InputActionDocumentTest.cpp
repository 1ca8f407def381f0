/*
 * Input action documents are parsed from JSON and checked from two sides: malformed ones must be
 * refused with an error that names the document and the exact field, and the game's own movement
 * file must load into the expected maps, actions and bindings. The error cases are rows of a
 * table, each built from small string helpers that wrap actions and bindings in one valid
 * document, so that a row has a single thing wrong with it. The parser needs an InputDevices
 * object, which is declared ahead of the asset so that it outlives it.
 */
#include "engine/input/InputActionDocument.h"
#include "engine/input/InputFileError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;

// A valid action that expects a Vector2, shared by the cases whose mistake lies in a binding or in
// a second action.
constexpr const char* MOVE =
    R"({ "name": "Move", "type": "Value", "expectedControlType": "Vector2" })";

// Wraps the two lists in a single map, which is why the expected paths start with maps[0]. The
// arguments are pasted between array brackets, so an empty string gives an empty array and several
// entries need their own commas.
std::string Document(const std::string& actions, const std::string& bindings) {
  return R"({ "name": "Test", "maps": [{ "name": "Play", "actions": [)" + actions +
         R"(], "bindings": [)" + bindings + "] }] }";
}

std::string Binding(const std::string& fields) { return "{ " + fields + " }"; }

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The message is the text right after the document name and may stop early, because it is matched
// as a substring.
struct DocumentErrorCase {
  const char* name;
  std::string json;
  const char* message;
};

class InputActionDocumentErrorTest : public testing::TestWithParam<DocumentErrorCase> {};

TEST_P(InputActionDocumentErrorTest, NamesTheDocumentAndTheField) {
  input::InputDevices devices;
  // A document that parses without an exception reaches FAIL, so a check that silently disappears
  // from the parser is noticed. An exception of another type is not caught here and fails the test
  // too.
  try {
    input::ParseInputActions(GetParam().json, "bad.inputactions", devices);
    FAIL() << "parsed";
  } catch (const input::InputFileError& e) {
    EXPECT_THAT(e.what(), HasSubstr(std::string("bad.inputactions: ") + GetParam().message));
  }
}

// Put first in a binding list, this opens a composite at index 0, so the part under test is
// reported as bindings[1].
const std::string COMPOSITE =
    Binding(R"("name": "Keys", "path": "2DVector", "action": "Move", "isComposite": true)");

// Positions in the messages count from zero over the entries as written. In
// PartAfterASingleBinding the composite is entry 0 and the stick is entry 1; the plain stick
// binding closes the composite, so the part at entry 2 has nothing to belong to. TooDeep nests 60
// arrays against a limit of 48 and is reported by line instead of by field. A control must also
// fit its action: a key cannot feed a Vector2 action by itself, and a stick cannot feed a button
// or be one part of a composite.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputActionDocumentErrorTest,
    testing::Values(
        DocumentErrorCase{"NotJson", "{ \"name\": ", "not valid JSON"},
        DocumentErrorCase{"UnknownTopField", R"({ "name": "T", "maps": [], "version": 2 })", "version: unknown field"},
        DocumentErrorCase{"UnknownBindingField",
                          Document(MOVE, Binding(R"("path": "<Gamepad>/leftStick", "action": "Move", "modifier": "x")")),
                          "maps[0].bindings[0].modifier: unknown field"},
        DocumentErrorCase{"TooDeep", R"({ "name": "T", "maps": [], "x": )" + std::string(60, '[') + std::string(60, ']') + " }",
                          "line 1: nested deeper than 48 levels"},
        DocumentErrorCase{"NoName", R"({ "maps": [] })", "name: missing"},
        DocumentErrorCase{"MapsNotArray", R"({ "name": "T", "maps": {} })",
                          "maps: expected an array"},
        DocumentErrorCase{"MapNotObject", R"({ "name": "T", "maps": [3] })",
                          "maps[0]: expected an object"},
        DocumentErrorCase{"ControlSchemes",
                          R"({ "name": "T", "maps": [], "controlSchemes": [{}] })",
                          "controlSchemes: control schemes are not supported"},
        DocumentErrorCase{"ActionType",
                          Document(R"({ "name": "Move", "type": "PassThrough" })", ""),
                          "maps[0].actions[0].type: 'PassThrough' is not \"Value\" or \"Button\""},
        DocumentErrorCase{
            "ControlType",
            Document(R"({ "name": "Move", "type": "Value", "expectedControlType": "Vector3" })",
                     ""),
            "maps[0].actions[0].expectedControlType: 'Vector3' is not"},
        DocumentErrorCase{
            "Processors",
            Document(R"({ "name": "Move", "type": "Button", "processors": "invert" })", ""),
            "maps[0].actions[0].processors: processors are not supported"},
        DocumentErrorCase{
            "InitialStateCheck",
            Document(R"({ "name": "Move", "type": "Button", "initialStateCheck": "yes" })", ""),
            "maps[0].actions[0].initialStateCheck: expected true or false"},
        DocumentErrorCase{"RepeatedAction", Document(std::string(MOVE) + "," + MOVE, ""),
                          "maps[0].actions[1].name: 'Move' is repeated"},
        DocumentErrorCase{"UnknownKey",
                          Document(R"({ "name": "Go", "type": "Button" })",
                                   Binding(R"("path": "<Keyboard>/ww", "action": "Go")")),
                          "maps[0].bindings[0].path: unknown control '<Keyboard>/ww'"},
        DocumentErrorCase{"UnknownDevice",
                          Document(R"({ "name": "Go", "type": "Button" })",
                                   Binding(R"("path": "<Joystick>/trigger", "action": "Go")")),
                          "maps[0].bindings[0].path: unknown control '<Joystick>/trigger'"},
        DocumentErrorCase{
            "UnknownAction",
            Document(MOVE, Binding(R"("path": "<Gamepad>/leftStick", "action": "Jump")")),
            "maps[0].bindings[0].action: no action 'Jump' in this map"},
        DocumentErrorCase{"KeyOnVector2Action",
                          Document(MOVE, Binding(R"("path": "<Keyboard>/w", "action": "Move")")),
                          "maps[0].bindings[0].path: control '<Keyboard>/w' does not give the "
                          "Vector2 that 'Move' expects"},
        DocumentErrorCase{"StickOnButtonAction",
                          Document(R"({ "name": "Go", "type": "Button" })",
                                   Binding(R"("path": "<Gamepad>/leftStick", "action": "Go")")),
                          "maps[0].bindings[0].path: control '<Gamepad>/leftStick' does not give "
                          "the single value that 'Go' expects"},
        DocumentErrorCase{
            "UnknownComposite",
            Document(MOVE, Binding(R"("path": "1DAxis", "action": "Move", "isComposite": true)")),
            "maps[0].bindings[0].path: unknown composite '1DAxis'"},
        DocumentErrorCase{
            "CompositeOnButtonAction",
            Document(R"({ "name": "Go", "type": "Button" })",
                     Binding(R"("path": "2DVector", "action": "Go", "isComposite": true)")),
            "maps[0].bindings[0].path: a 2DVector gives a Vector2"},
        DocumentErrorCase{
            "PartWithoutComposite",
            Document(MOVE,
                     Binding(R"("name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true)")),
            "maps[0].bindings[0].isPartOfComposite: no composite comes before this part"},
        DocumentErrorCase{
            "PartAfterASingleBinding",
            Document(
                MOVE,
                COMPOSITE + "," + Binding(R"("path": "<Gamepad>/leftStick", "action": "Move")") +
                    "," +
                    Binding(R"("name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true)")),
            "maps[0].bindings[2].isPartOfComposite: no composite comes before"},
        DocumentErrorCase{
            "UnknownPart",
            Document(
                MOVE,
                COMPOSITE + "," +
                    Binding(
                        R"("name": "forward", "path": "<Keyboard>/w", "isPartOfComposite": true)")),
            "maps[0].bindings[1].name: 'forward' is not a part of a 2DVector"},
        DocumentErrorCase{
            "StickAsPart",
            Document(
                MOVE,
                COMPOSITE + "," +
                    Binding(
                        R"("name": "up", "path": "<Gamepad>/rightStick", "isPartOfComposite": true)")),
            "maps[0].bindings[1].path: a part of a 2DVector needs a single-value control"},
        DocumentErrorCase{
            "PartOfAnotherAction",
            Document(
                std::string(MOVE) + R"(, { "name": "Go", "type": "Button" })",
                COMPOSITE + "," +
                    Binding(
                        R"("name": "up", "path": "<Keyboard>/w", "action": "Go", "isPartOfComposite": true)")),
            "maps[0].bindings[1].action: a part of a composite of 'Move' cannot be "
            "bound to 'Go'"}),
    [](const testing::TestParamInfo<DocumentErrorCase>& p) { return p.param.name; });

TEST(InputActionDocumentTest, ReadsTheMovementDocument) {
  input::InputDevices devices;
  // HH_DATA_DIR is a string literal joined to the path at compile time, so this reads the real
  // data file, and an edit to that file can break the expectations below.
  input::InputActionAsset asset =
      input::LoadInputActions(HH_DATA_DIR "/Input/Controls.inputactions", devices);
  EXPECT_EQ(asset.Name(), "Controls");
  ASSERT_EQ(asset.Maps().size(), 1u);
  const input::InputAction& movement = asset.GetActionMap("Main Control").GetAction("Movement");
  EXPECT_EQ(movement.Type(), input::ActionType::Value);
  EXPECT_EQ(movement.ExpectedControlType(), input::ControlType::Vector2);

  const auto& bindings = movement.Bindings();
  // Composite parts are folded into their composite and do not count as bindings of their own: two
  // key composites and one stick make three. The size is asserted because the lines below index
  // into the list.
  ASSERT_EQ(bindings.size(), 3u);
  EXPECT_EQ(bindings[0].name, "WASD");
  EXPECT_EQ(bindings[1].name, "Arrow");
  EXPECT_TRUE(bindings[0].IsComposite());
  EXPECT_FALSE(bindings[2].IsComposite());
  // A part holds a list of controls, as several bindings may name the same part. Here the list is
  // expected to have exactly one key.
  const auto key = [](input::Key k) {
    return std::vector{input::ControlPath{input::ControlKind::Key, static_cast<int>(k)}};
  };
  // Parts are stored by direction, with the CompositePart value as the index, and not in the order
  // the file lists them.
  EXPECT_EQ(bindings[0].parts[static_cast<size_t>(input::CompositePart::Up)], key(input::Key::W));
  EXPECT_EQ(bindings[0].parts[static_cast<size_t>(input::CompositePart::Down)], key(input::Key::S));
  EXPECT_EQ(bindings[0].parts[static_cast<size_t>(input::CompositePart::Left)], key(input::Key::A));
  EXPECT_EQ(bindings[0].parts[static_cast<size_t>(input::CompositePart::Right)],
            key(input::Key::D));
  EXPECT_EQ(bindings[1].parts[static_cast<size_t>(input::CompositePart::Left)],
            key(input::Key::LeftArrow));
  // A plain binding keeps its path in control instead of in parts. Stick index 0 is the left
  // stick.
  EXPECT_EQ(bindings[2].control, (input::ControlPath{input::ControlKind::GamepadStick, 0}));
}

TEST(InputActionDocumentTest, MissingFileNamesIt) {
  // ThrowsMessage calls the object it is given, so the load is wrapped in a lambda. The message
  // must carry the full path as it was passed in.
  EXPECT_THAT([] { input::LoadInputActions("/nowhere/Controls.inputactions"); },
              testing::ThrowsMessage<input::InputFileError>(
                  HasSubstr("/nowhere/Controls.inputactions: cannot be read")));
}

}  // namespace
