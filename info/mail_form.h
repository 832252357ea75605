// The mail form "Mail Gönder": the user writes a subject and a text to the dealer; the
// server sends the mail with the company data it holds for this computer. The send runs in
// the background, and the window cannot be closed until it has ended.
#pragma once

#include <memory>
#include <string>

#include "controls/controls.h"
#include "platform/machine_identity.h"
#include "protocol/session_record.h"

namespace zorvat {

class Connection;

class Tmailform : public FormState {
 public:
  // Ac: the window's own copy of the connection and of the session record.
  Tmailform(const Connection& _c, const TSonucBilgisi& _b, const Machine& machine = ThisMachine());
  ~Tmailform() override;

  // "Gönder": checks the input, then sends in the background.
  void Button2Click();
  // "Kapat": closes the window, unless a send runs.
  void Button1Click();
  // A running send keeps the window open.
  bool CanClose() const override;

  LabelState Label1{"Label1"};
  EditState baslik{"baslik"};
  LabelState Label2{"Label2"};
  MemoState konu{"konu"};
  ButtonState Button2{"Button2"};
  ButtonState Button1{"Button1"};

 private:
  // True when subject and text hold more than blanks; otherwise the empty one is selected,
  // focused and named in a warning.
  bool GirisKontrol();
  void Gonder();
  void SendEnded(bool sent);

  // Shared with a running send, which may outlive the window.
  std::shared_ptr<Connection> con;
  TSonucBilgisi Bilgim;
  std::string idsi_;
  // Expires with the window: a send that ends later touches nothing of it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zorvat
