#pragma once

#include <string>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Colour.h"
#include "engine/ObjectTemplate.h"
#include "playfield/EventCall.h"

namespace fc {

class SceneObject;
class Look;
class ScoreManager;
struct Contact;

/// What every target on the table shares: turning a contact with the ball
/// into a cricket event. A target describes its event as one row (which
/// runs and balls, which tally, which texts, whether a batsman is credited)
/// built from its own fields at the moment of the contact; the steps are
/// carried out here, the same for all of them.
///
/// The batsman is named by the ball's tag: "RightBat" or "Ball" (no side
/// bat touched it yet) is the right batsman, "LeftBat" the left one, any
/// other tag nobody.
class TargetScript : public Behaviour {
 public:
  /// Radius of the push a run target gives the ball, in world units.
  static constexpr float kPushRadius = 5.0f;

  /// A contact that scores runs. The ball stays on the table. Built in one
  /// expression from the target's fields:
  ///
  ///   ScoringRow(score, ball).Counts(&ScoreManager::AddFourRun, fourRun).Credits()
  ///       .Shows(FloatingTextTemplate, std::to_string(score))
  ///       .ThenShows(FlashingTextTemplate, displayFour)
  struct ScoringRow {
    ScoringRow(int runs, int balls) : runs(runs), balls(balls) {}
    /// The event's tally on the score manager (none for wides and bumpers).
    ScoringRow& Counts(void (ScoreManager::*counter)(int), int amount) {
      tally = counter;
      tallyAmount = amount;
      return *this;
    }
    /// The runs also go to the batsman named by the ball's tag.
    /// The kind of contact the innings story records ("six", "wide", ...).
    ScoringRow& Is(const char* kind) {
      contact = kind;
      return *this;
    }
    ScoringRow& Credits() {
      creditBatsman = true;
      return *this;
    }
    /// Puts this clip on the audio source before it plays.
    ScoringRow& Plays(std::string clipName) {
      clip = std::move(clipName);
      return *this;
    }
    /// The text shown from the floating template; when that template is
    /// not set, no text of the contact is shown.
    ScoringRow& Shows(TemplateRef templ, std::string text) {
      floatingTemplate = std::move(templ);
      floatingText = std::move(text);
      return *this;
    }
    /// A second text right after the first (four, six).
    ScoringRow& ThenShows(TemplateRef templ, std::string text) {
      flashingTemplate = std::move(templ);
      flashingText = std::move(text);
      return *this;
    }

    /// The big call shown with the texts.
    ScoringRow& Calls(EventCall::Kind kind) {
      call = kind;
      return *this;
    }

    int runs;
    int balls;
    void (ScoreManager::*tally)(int) = nullptr;
    int tallyAmount = 0;
    const char* contact = "";
    bool creditBatsman = false;
    std::string clip;  ///< empty: the source keeps its own clip
    TemplateRef floatingTemplate;
    std::string floatingText;
    TemplateRef flashingTemplate;
    std::string flashingText;
    EventCall::Kind call = EventCall::Kind::None;
  };

  enum class Side { None, Right, Left };
  /// The batsman a ball with this tag belongs to.
  static Side SideOfTag(const std::string& tag);

 protected:
  /// Push, credit, runs, ball, tally, sound, texts. The batsman is credited
  /// before the runs are reported, because the runs may end the innings
  /// and close the batting card: the winning hit must be on the card.
  void ScoreContact(const Contact& contact, float explosionStrength, const ScoringRow& row);
  /// Takes the ball off, asks for the next ball, counts the wickets and the
  /// balls, plays the sound (with `clip` put on the source first, unless it
  /// is empty), shows `howout` when its template is set, and dismisses the
  /// batsman named by the ball's tag (setting the score manager's `batOut`).
  /// `contact` is the dismissal as the innings story records it; the big
  /// call `call` shows with `howout`.
  void WicketContact(SceneObject& ball, const char* contact, int wickets, int balls, const TemplateRef& howoutTemplate,
                     const std::string& howout, EventCall::Kind call, const std::string& clip = "");

  /// The push away from this target alone, as every contact gives it.
  void Push(const Contact& contact, float explosionStrength);
  /// Runs the shared sound and text steps alone (the rewarded six).
  void PlaySound(const std::string& clip);
  void ShowTexts(const ScoringRow& row);
  /// Creates the template at this target's position with the text.
  void ShowText(const TemplateRef& templ, const std::string& text);
  /// Marks this target's cap as hit now, so it flashes.
  void FlashCap();

  /// The colour targets: the renderer is found and enabled at start.
  void StartColour(Colour colour);
  void SetColour(Colour colour);

  /// A ball already taken off the table (by a wicket earlier in this frame,
  /// or the innings end) still moves until the frame ends; it counts for
  /// nothing more.
  static bool TakenOff(const SceneObject* ball);

 private:
  Look* renderer_ = nullptr;
};

}  // namespace fc
