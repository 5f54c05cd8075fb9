#pragma once

#include <string>

#include "engine/ObjectTemplate.h"
#include "playfield/TargetScript.h"

namespace fc {

/// The catch zone: a ball that enters it is caught, and the batsman who
/// hit it is out.
class CatchScript : public TargetScript {
 public:
  int wicket = 0;
  int ball = 0;
  std::string howout;
  TemplateRef FloatingTextCaughtTemplate;

  void OnSensorEnter(const Shape& other) override;
};

}  // namespace fc
