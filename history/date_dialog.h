// The dialog "Tarih Seç": one or two dates for a report, both starting at today's date and
// time. "Seç" ends it with OK; closing it any other way asks for nothing.
#pragma once

#include "controls/controls.h"

namespace zorvat {

class Ttarihsec : public FormState {
 public:
  // `now`: the clock's day serial, which both pickers start at.
  explicit Ttarihsec(double now);

  // "Seç".
  void Button1Click();
  // For a report that needs one date: the second label and picker go.
  void OneDateOnly();

  LabelState Label1{"Label1"};
  DateEditState DateTimePicker1{"DateTimePicker1"};
  LabelState Label2{"Label2"};
  DateEditState DateTimePicker2{"DateTimePicker2"};
  ButtonState Button1{"Button1"};
};

}  // namespace zorvat
