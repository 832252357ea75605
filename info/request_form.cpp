/*
 * Builds the request form's web address from the base address and the computer's ID, and gives the
 * window a button that closes it with Cancel.
 */
#include "info/request_form.h"

#include "net/addresses.h"
#include "services/dialogs.h"

namespace zorvat {

std::string RequestFormAddress(const std::string& computerId) {
  return WebAdresi() + "formmailgonder.aspx?carino=0&kullanici= &id=" + computerId;
}

Tformistekyeni::Tformistekyeni() {
  Button1.SetCaption("Kapat");
  Button1.OnClick = [this] { Button1Click(); };
}

void Tformistekyeni::Button1Click() { SetModalResult(mrCancel); }

}  // namespace zorvat
