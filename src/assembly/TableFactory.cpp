/*
 * Keeps the catalogue that turns names in a table file into live behaviours. Each entry pairs a
 * name with a function that attaches the behaviour to an object and with setters for its members,
 * which hide the member's type behind one variant. `MakeDefault` fills the catalogue through the
 * helpers `F` and `K`, and `Default` builds it on first use. A loader finds the kind, calls
 * `create` and then calls `set` on the result for each field the file gives. The pointers handed
 * out lead into the factory's own vectors, so they last only until the next `Add`.
 */
#include "assembly/TableFactory.h"

#include <algorithm>
#include <type_traits>

#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/BallRescue.h"
#include "playfield/PlayedAndMissed.h"
#include "playfield/Bot.h"
#include "playfield/BumperHatScript.h"
#include "playfield/ButtonFlipperBat.h"
#include "playfield/CameraSwitch.h"
#include "playfield/CatchPowerPlayScript.h"
#include "playfield/CatchScript.h"
#include "playfield/DestroyOnAnimationEnd.h"
#include "playfield/DotScript.h"
#include "playfield/FloatingText.h"
#include "playfield/FourRunScript.h"
#include "playfield/GameFormatText.h"
#include "playfield/MoveCamera.h"
#include "playfield/OneRunScript.h"
#include "playfield/PlungerBowlScript.h"
#include "playfield/SixHitScript.h"
#include "playfield/SixRunScript.h"
#include "playfield/StumpsScript.h"
#include "playfield/TwoRunScript.h"
#include "playfield/WideBallScript.h"

namespace fc {

namespace {

using Field = TableFactory::Field;
using Kind = TableFactory::Kind;
using FK = TableFactory::FieldKind;
using PartKind = TableFactory::PartKind;

// Clips and axis names are plain strings too, so this can never answer `Clip` or `Axis`; such
// fields pass their kind to `F` by hand. A member of a new type needs a line here and an
// alternative in `FieldValue`.
template <class T>
constexpr FK KindOf() {
  if constexpr (std::is_same_v<T, float>) return FK::Float;
  if constexpr (std::is_same_v<T, int>) return FK::Int;
  if constexpr (std::is_same_v<T, bool>) return FK::Bool;
  if constexpr (std::is_same_v<T, std::string>) return FK::Text;
  if constexpr (std::is_same_v<T, TemplateRef>) return FK::Template;
  if constexpr (std::is_same_v<T, SceneObject*>) return FK::Object;
  if constexpr (std::is_same_v<T, Text3D*>) return FK::Text3DRef;
}

/// A field bound to a member; the kind follows the member's type unless a
/// string member holds a clip or an axis name.
template <class B, class T>
Field F(const char* name, T B::*member, FK kind = KindOf<T>(), std::vector<PartKind> objectNeeds = {}) {
  // The setter trusts its caller twice. The cast to `B` is unchecked, so `set` may only be given a
  // behaviour of the class the field was declared for, and `std::get<T>` throws unless the variant
  // holds exactly the member's type: an int 2 given to a float field is not converted, it has to
  // arrive as 2.0f.
  return {name, kind,
          [member](Behaviour& b, const TableFactory::FieldValue& v) { static_cast<B&>(b).*member = std::get<T>(v); },
          std::move(objectNeeds)};
}

template <class B>
Kind K(const char* name, std::vector<Field> fields, std::vector<PartKind> needs = {}) {
  // The lambda captures nothing, because the class to attach is fixed by the template argument.
  // The behaviour starts with its own default values, and fields the file does not mention keep
  // them. `needs` is only recorded here; `create` itself does not test for the parts.
  return {name, [](SceneObject& o) -> Behaviour& { return o.Attach<B>(); }, std::move(fields), std::move(needs)};
}

template <class Bat>
std::vector<Field> BatFields() {
  // The member pointers name `FlipperBat`, so `F` deduces that base class and its setter casts to
  // it, which suits any bat derived from it.
  return {F("restPosition", &FlipperBat::restPosition), F("pressedPosition", &FlipperBat::pressedPosition),
          F("hitstrength", &FlipperBat::hitstrength), F("flipperDamper", &FlipperBat::flipperDamper)};
}

template <class Bat>
std::vector<Field> AxisBatFields() {
  std::vector<Field> f = BatFields<Bat>();
  // Without the explicit kind the string member would count as free text rather than as an axis
  // name.
  f.push_back(F("inputName", &Bat::inputName, FK::Axis));
  return f;
}

// These vectors are built during static initialisation and copied by `MakeDefault`, so `Default()`
// must not be called first from a static initialiser in another source file, where they might not
// exist yet.
const std::vector<PartKind> kBatNeeds = {PartKind::Body, PartKind::Shape, PartKind::Hinge, PartKind::Sound};
// Asked of the objects that a camera field names, not of the object that carries the behaviour.
const std::vector<PartKind> kCameraNeeds = {PartKind::Camera, PartKind::Listener};

// The strings below are the vocabulary of the table files: renaming one here makes files that use
// the old name fail to match, even if the C++ member keeps its name. `Add` does not look for
// duplicates, and `Find` returns the first match, so a second entry under the same name would
// never be reached.
TableFactory MakeDefault() {
  TableFactory t;
  // The targets.
  t.Add(K<OneRunScript>("OneRunScript",
                        {F("explosionStrength", &OneRunScript::explosionStrength), F("score", &OneRunScript::score),
                         F("oneRun", &OneRunScript::oneRun), F("ball", &OneRunScript::ball),
                         F("FloatingTextTemplate", &OneRunScript::FloatingTextTemplate)},
                        {PartKind::Shape}));
  // The two audio members are strings, so `FK::Clip` is given by hand. Unlike `OneRunScript`, this
  // behaviour also asks for a sound part on its object.
  t.Add(K<TwoRunScript>(
      "TwoRunScript",
      {F("explosionStrength", &TwoRunScript::explosionStrength), F("score", &TwoRunScript::score),
       F("twoRun", &TwoRunScript::twoRun), F("ball", &TwoRunScript::ball), F("fourRun", &TwoRunScript::fourRun),
       F("FloatingTextTemplate", &TwoRunScript::FloatingTextTemplate),
       F("powerAudioClip", &TwoRunScript::powerAudioClip, FK::Clip),
       F("AudioClip", &TwoRunScript::AudioClip, FK::Clip)},
      {PartKind::Shape, PartKind::Sound}));
  // Kinds left out are deduced from the member's declaration. Changing a member from, say, a
  // template to a text therefore changes what the table file has to name in that field, without
  // any edit here.
  t.Add(K<FourRunScript>(
      "FourRunScript",
      {F("explosionStrength", &FourRunScript::explosionStrength), F("score", &FourRunScript::score),
       F("fourRun", &FourRunScript::fourRun), F("displayFour", &FourRunScript::displayFour),
       F("ball", &FourRunScript::ball), F("FloatingTextTemplate", &FourRunScript::FloatingTextTemplate),
       F("FlashingTextTemplate", &FourRunScript::FlashingTextTemplate)},
      {PartKind::Shape}));
  t.Add(K<SixRunScript>("SixRunScript",
                        {F("explosionStrength", &SixRunScript::explosionStrength), F("score", &SixRunScript::score),
                         F("displaySix", &SixRunScript::displaySix), F("sixRun", &SixRunScript::sixRun),
                         F("ball", &SixRunScript::ball), F("FloatingTextTemplate", &SixRunScript::FloatingTextTemplate),
                         F("FlashingTextTemplate", &SixRunScript::FlashingTextTemplate)},
                        {PartKind::Shape}));
  t.Add(K<DotScript>("DotScript",
                     {F("explosionStrength", &DotScript::explosionStrength), F("score", &DotScript::score),
                      F("dotBall", &DotScript::dotBall), F("ball", &DotScript::ball),
                      F("FloatingTextTemplate", &DotScript::FloatingTextTemplate)},
                     {PartKind::Shape}));
  t.Add(
      K<WideBallScript>("WideBallScript",
                        {F("explosionStrength", &WideBallScript::explosionStrength), F("score", &WideBallScript::score),
                         F("ball", &WideBallScript::ball), F("wideball", &WideBallScript::wideball),
                         F("FloatingTextTemplate", &WideBallScript::FloatingTextTemplate)},
                        {PartKind::Shape}));
  t.Add(K<BumperHatScript>(
      "BumperHatScript",
      {F("explosionStrength", &BumperHatScript::explosionStrength), F("score", &BumperHatScript::score),
       F("scoreODI", &BumperHatScript::scoreODI), F("ball", &BumperHatScript::ball),
       F("rattleT20", &BumperHatScript::rattleT20), F("FloatingTextTemplate", &BumperHatScript::FloatingTextTemplate)},
      {PartKind::Shape}));
  t.Add(K<CatchScript>(
      "CatchScript",
      {F("wicket", &CatchScript::wicket), F("ball", &CatchScript::ball), F("howout", &CatchScript::howout),
       F("FloatingTextCaughtTemplate", &CatchScript::FloatingTextCaughtTemplate)},
      {PartKind::Shape}));
  // Takes both a wicket and runs, and like `TwoRunScript` it has two clip fields and asks for a
  // sound part.
  t.Add(K<CatchPowerPlayScript>(
      "CatchPowerPlayScript",
      {F("wicket", &CatchPowerPlayScript::wicket), F("howout", &CatchPowerPlayScript::howout),
       F("FloatingTextCaughtTemplate", &CatchPowerPlayScript::FloatingTextCaughtTemplate),
       F("explosionStrength", &CatchPowerPlayScript::explosionStrength), F("score", &CatchPowerPlayScript::score),
       F("ball", &CatchPowerPlayScript::ball), F("fourRun", &CatchPowerPlayScript::fourRun),
       F("FloatingTextTemplate", &CatchPowerPlayScript::FloatingTextTemplate),
       F("powerAudioClip", &CatchPowerPlayScript::powerAudioClip, FK::Clip),
       F("AudioClip", &CatchPowerPlayScript::AudioClip, FK::Clip)},
      {PartKind::Shape, PartKind::Sound}));
  // `TableChecks::CheckPlayable` looks for this kind by the literal name "StumpsScript", so the
  // two strings must stay the same.
  t.Add(K<StumpsScript>(
      "StumpsScript",
      {F("wicket", &StumpsScript::wicket), F("ball", &StumpsScript::ball), F("howout", &StumpsScript::howout),
       F("FlashingTextBowledTemplate", &StumpsScript::FlashingTextBowledTemplate), F("batOut", &StumpsScript::batOut),
       F("keptOutODI", &StumpsScript::keptOutODI), F("keptOutText", &StumpsScript::keptOutText),
       F("caughtBehind", &StumpsScript::caughtBehind), F("edgeSeconds", &StumpsScript::edgeSeconds),
       F("caughtBehindText", &StumpsScript::caughtBehindText), F("lbwText", &StumpsScript::lbwText)},
      {PartKind::Shape}));

  // Effects, labels and camera.
  t.Add(K<FloatingText>("FloatingText", {F("DestroyTime", &FloatingText::DestroyTime)}));
  // An empty field list means that `FindField` answers null for whatever name a file tries to set
  // on it.
  t.Add(K<DestroyOnAnimationEnd>("DestroyOnAnimationEnd", {}));
  t.Add(K<SixHitScript>("SixHitScript", {}));
  t.Add(K<GameFormatText>("GameFormatText", {F("ODItextformat", &GameFormatText::ODItextformat)}));
  // `FK::Object` is written out only to reach the fourth argument, the parts the named object must
  // carry. That list is separate from the `needs` of `K`, which is left empty here because the
  // switch itself asks for no part on its own object.
  t.Add(K<CameraSwitch>("CameraSwitch", {F("cameraOne", &CameraSwitch::cameraOne, FK::Object, kCameraNeeds),
                                         F("cameraTwo", &CameraSwitch::cameraTwo, FK::Object, kCameraNeeds)}));
  t.Add(K<MoveCamera>("MoveCamera", {F("turnSpeed", &MoveCamera::turnSpeed), F("panSpeed", &MoveCamera::panSpeed),
                                     F("zoomSpeed", &MoveCamera::zoomSpeed)}));

  // The bats.
  t.Add(K<FlipperBatScript>("FlipperBatScript", AxisBatFields<FlipperBatScript>(), kBatNeeds));
  // The left and right bats have the same fields as the plain one; only the class to attach
  // differs.
  t.Add(K<LeftFlipperBatScript>("LeftFlipperBatScript", AxisBatFields<LeftFlipperBatScript>(), kBatNeeds));
  t.Add(K<RightFlipperBatScript>("RightFlipperBatScript", AxisBatFields<RightFlipperBatScript>(), kBatNeeds));
  // The button bats take the shared fields alone, so a file cannot give them an `inputName`.
  t.Add(K<FlipperBatButtonScript>("FlipperBatButtonScript", BatFields<FlipperBatButtonScript>(), kBatNeeds));
  t.Add(K<LFBatButtonScript>("LFBatButtonScript", BatFields<LFBatButtonScript>(), kBatNeeds));
  t.Add(K<RFBatButtonScript>("RFBatButtonScript", BatFields<RFBatButtonScript>(), kBatNeeds));

  // The bowlers and the ball.
  t.Add(K<PlungerBowlScript>("PlungerBowlScript",
                             {F("power", &PlungerBowlScript::power), F("maxPower", &PlungerBowlScript::maxPower),
                              F("powerCountPerTick", &PlungerBowlScript::powerCountPerTick)},
                             {PartKind::Shape}));
  t.Add(K<Bot>("Bot",
               {F("powerAI", &Bot::powerAI), F("maxPowerAI", &Bot::maxPowerAI),
                F("powerCountPerTickAI", &Bot::powerCountPerTickAI)},
               {PartKind::Shape, PartKind::Sound}));
  // Asks for a body but no shape. A ball template that passes `CheckPlayable` has a dynamic body
  // and so meets this, as it does for `PlayedAndMissed` below.
  t.Add(K<BallRescue>(
      "BallRescue",
      {F("stillSeconds", &BallRescue::stillSeconds), F("stillDistance", &BallRescue::stillDistance),
       F("nudge", &BallRescue::nudge), F("batSeconds", &BallRescue::batSeconds),
       F("deadAfterNudges", &BallRescue::deadAfterNudges), F("freedDistance", &BallRescue::freedDistance),
       F("deliverySecondsODI", &BallRescue::deliverySecondsODI), F("deadBallText", &BallRescue::deadBallText),
       F("deadBallRunup", &BallRescue::deadBallRunup), F("FloatingTextTemplate", &BallRescue::FloatingTextTemplate)},
      {PartKind::Body}));
  t.Add(
      K<PlayedAndMissed>("PlayedAndMissed",
                         {F("reach", &PlayedAndMissed::reach), F("below", &PlayedAndMissed::below),
                          F("anyWay", &PlayedAndMissed::anyWay), F("swingSeconds", &PlayedAndMissed::swingSeconds),
                          F("swungShare", &PlayedAndMissed::swungShare), F("tapShare", &PlayedAndMissed::tapShare),
                          F("shotSpeed", &PlayedAndMissed::shotSpeed), F("missedText", &PlayedAndMissed::missedText),
                          F("blocks", &PlayedAndMissed::blocks), F("noShotSeconds", &PlayedAndMissed::noShotSeconds),
                          F("edgeShare", &PlayedAndMissed::edgeShare), F("blockedText", &PlayedAndMissed::blockedText)},
                         {PartKind::Body}));
  return t;
}

}  // namespace

const TableFactory& TableFactory::Default() {
  // Built once, on the first call, and safe if several threads make that call together. It is
  // const and lives until the program ends, so `Kind` and `Field` pointers taken from it stay
  // valid and can be stored in a `BehaviourData`.
  static const TableFactory factory = MakeDefault();
  return factory;
}

const TableFactory::Kind* TableFactory::Find(const std::string& name) const {
  // The comparison is exact, including case, and an unknown name gives null, which the caller has
  // to test before using the result.
  for (const Kind& k : kinds_)
    if (k.name == name) return &k;
  return nullptr;
}

const TableFactory::Field* TableFactory::Kind::FindField(const std::string& field) const {
  // Follows the same rules as `Find`, but within one kind: a field name that belongs to another
  // behaviour is unknown here.
  for (const Field& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const char* TableFactory::NameOf(FieldKind kind) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point at a
  // new kind that has no wording yet.
  switch (kind) {
    case FK::Float: return "a number";
    case FK::Int: return "an integer";
    case FK::Bool: return "true or false";
    case FK::Text: return "a string";
    case FK::Clip: return "the name of a sound";
    case FK::Axis: return "the name of an input axis";
    case FK::Template: return "the name of a template";
    case FK::Object: return "the name of an object";
    case FK::Text3DRef: return "the name of an object with a text";
  }
  // Reached only by a value that is none of the enumerators.
  return "a value";
}

const char* TableFactory::NameOf(PartKind part) {
  switch (part) {
    case PartKind::Body: return "body";
    case PartKind::Shape: return "shape";
    case PartKind::Hinge: return "hinge";
    case PartKind::Sound: return "sound";
    case PartKind::Camera: return "camera";
    case PartKind::Listener: return "listener";
  }
  return "part";
}

const std::vector<std::string>& TableFactory::Clips() {
  // A sound added to the mixer must be added here too, or `IsClip` will not recognise its name.
  static const std::vector<std::string> clips = {"bat",    "one",     "two",        "power",     "four",    "six",
                                                 "dot",    "wide",    "bumper",     "catch",     "dropped", "bowled",
                                                 "bowler", "plunger", "menu_music", "game_music"};
  return clips;
}

bool TableFactory::IsClip(const std::string& name) {
  // Held by reference, so the list is not copied for each lookup.
  const auto& c = Clips();
  return std::find(c.begin(), c.end(), name) != c.end();
}

// Just these two names pass, so a `FlipperBatScript`, although neither left nor right by name, has
// to listen to one of them as well.
bool TableFactory::IsAxis(const std::string& name) { return name == AxisName::LeftBat || name == AxisName::RightBat; }

}  // namespace fc
