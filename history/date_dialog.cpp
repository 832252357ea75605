/*
 * Sets up the dialog's captions and wires "Seç" to end it with OK. Focus starts in the first
 * picker, and OneDateOnly only hides the second pair.
 */
#include "history/date_dialog.h"

#include "services/dialogs.h"

namespace zorvat {

Ttarihsec::Ttarihsec(double now) {
  SetCaption("Tarih Seç");
  Label1.SetCaption("Tarih 1:");
  Label2.SetCaption("Tarih 2:");
  Button1.SetCaption("Seç");
  Button1.OnClick = [this] { Button1Click(); };
  DateTimePicker1.SetDate(now);
  DateTimePicker2.SetDate(now);
  DateTimePicker1.SetFocus();
}

void Ttarihsec::Button1Click() { SetModalResult(mrOk); }

void Ttarihsec::OneDateOnly() {
  Label2.SetVisible(false);
  DateTimePicker2.SetVisible(false);
}

}  // namespace zorvat
