#include "app/ContactTally.h"

#include <iomanip>

#include "engine/Behaviour.h"
#include "engine/Shape.h"
#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "playfield/BumperHatScript.h"
#include "playfield/CatchPowerPlayScript.h"
#include "playfield/CatchScript.h"
#include "playfield/DotScript.h"
#include "playfield/FourRunScript.h"
#include "playfield/OneRunScript.h"
#include "playfield/SixRunScript.h"
#include "playfield/StumpsScript.h"
#include "playfield/TwoRunScript.h"
#include "playfield/WideBallScript.h"

namespace fc {

namespace {

/// A kind of target and the count its contacts go to. The catch target
/// counts a contact that took a wicket as a catch, any other as a drop.
struct TargetKind {
  bool (*is)(const SceneObject&);
  long ContactCounts::*count;
  long ContactCounts::*withoutWicket;            ///< the count when no wicket fell (the catch target)
  bool (*caught)(const SceneObject&) = nullptr;  ///< the wicket was a catch after all (behind the stumps)
  bool wicketsOnly = false;  ///< counts only a contact that took a wicket (a ball kept out is a dead ball)
};

template <class T>
bool Carries(const SceneObject& o) {
  return o.Find<T>() != nullptr;
}

bool CaughtBehind(const SceneObject& o) { return o.Find<StumpsScript>()->lastWasCaught(); }

const TargetKind kKinds[] = {
    {Carries<OneRunScript>, &ContactCounts::ones, nullptr},
    {Carries<TwoRunScript>, &ContactCounts::twos, nullptr},
    {Carries<FourRunScript>, &ContactCounts::fours, nullptr},
    {Carries<SixRunScript>, &ContactCounts::sixes, nullptr},
    {Carries<BumperHatScript>, &ContactCounts::bumpers, nullptr},
    {Carries<DotScript>, &ContactCounts::dots, nullptr},
    {Carries<WideBallScript>, &ContactCounts::wides, nullptr},
    {Carries<CatchScript>, &ContactCounts::caught, nullptr},
    {Carries<CatchPowerPlayScript>, &ContactCounts::caught, &ContactCounts::dropped},
    {Carries<StumpsScript>, &ContactCounts::bowled, nullptr, CaughtBehind, true},
};

/// The fields of a counts line, in the order they are written.
struct CountField {
  const char* name;
  long ContactCounts::*count;
};
constexpr CountField kFields[] = {
    {"ones", &ContactCounts::ones},       {"twos", &ContactCounts::twos},       {"fours", &ContactCounts::fours},
    {"sixes", &ContactCounts::sixes},     {"bumpers", &ContactCounts::bumpers}, {"dots", &ContactCounts::dots},
    {"wides", &ContactCounts::wides},     {"caught", &ContactCounts::caught},   {"dropped", &ContactCounts::dropped},
    {"bowled", &ContactCounts::bowled},   {"lbw", &ContactCounts::lbw},         {"dead", &ContactCounts::dead},
    {"rescues", &ContactCounts::rescues},
};

}  // namespace

/// Hears the contacts of one target, after the target has acted on them.
class TargetListener : public Behaviour {
 public:
  TargetListener(ContactTally& tally, const TargetKind& kind) : tally_(tally), kind_(kind) {}
  void OnContactBegin(const Contact&) override { Heard(); }
  void OnSensorEnter(const Shape&) override { Heard(); }

 private:
  void Heard() {
    const ContactTally::Standing now = tally_.Now();
    const ContactTally::Standing before = tally_.last_;
    tally_.last_ = now;
    if (now == before) return;  // the target did nothing with it
    const bool wicket = now.wickets != before.wickets;
    if (!wicket && kind_.wicketsOnly) return;
    if (wicket && kind_.caught && kind_.caught(object())) {
      tally_.counts_.caught += 1;
      return;
    }
    tally_.counts_.*(kind_.withoutWicket && !wicket ? kind_.withoutWicket : kind_.count) += 1;
  }
  ContactTally& tally_;
  const TargetKind& kind_;
};

ContactCounts& ContactCounts::operator+=(const ContactCounts& o) {
  for (const CountField& f : kFields) this->*f.count += o.*f.count;
  gameSeconds += o.gameSeconds;
  return *this;
}

void ContactCounts::Write(std::ostream& out, int innings) const {
  const auto flags = out.flags();
  const auto precision = out.precision();
  out << std::fixed << std::setprecision(innings == 1 ? 0 : 1);
  for (const CountField& f : kFields) out << " " << f.name << "=" << static_cast<double>(this->*f.count) / innings;
  out << std::setprecision(1) << " game_s=" << gameSeconds / innings;
  out.flags(flags);
  out.precision(precision);
}

ContactTally::Standing ContactTally::Now() const {
  if (!scene_) return {};
  const MatchState& m = MatchState::Of(*scene_);
  const ScoreManager* sm = SceneSingleton<ScoreManager>::Find(*scene_);
  return {m.score, m.ball, sm ? sm->wicket : 0};
}

void ContactTally::Attach(Scene& scene) {
  scene_ = &scene;
  for (const auto& o : scene.objects())
    for (const TargetKind& k : kKinds)
      if (k.is(*o)) {
        o->Attach<TargetListener>(*this, k);
        break;
      }
  Reset();
}

void ContactTally::Reset() {
  counts_ = ContactCounts{};
  Look();
}

void ContactTally::Look() { last_ = Now(); }

}  // namespace fc
