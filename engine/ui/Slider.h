#pragma once
// A slider: a value between a minimum and a maximum, optionally whole numbers, that tells its
// change event whenever the value actually changes.
#include "engine/core/Behaviour.h"
#include "engine/scene/SceneEvent.h"

namespace iw {

class Slider : public Behaviour {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  SceneEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds, for whole numbers) the value; calls the change event when it changed.
  void setValue(float value);
  void setValueWithoutNotify(float value) { value_ = constrain(value); }

  static void reflect(FieldList<Slider>& f) {
    f.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged);
  }

 private:
  float constrain(float value) const;
  float value_ = 0.0f;
};

}  // namespace iw
