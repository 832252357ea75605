// The window "Sipariş Hareketleri": the account's order lines, of every part or of one, with
// what was delivered, what is left and the part's status.
#pragma once

#include <cstdint>
#include <memory>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

class Ttumsiparisler : public FormState {
 public:
  // The window's own copy of the main connection, the session record and the part (0: every
  // part); the columns by the user's kind.
  Ttumsiparisler(const Connection& bagc, const TSonucBilgisi& bilgi, std::int32_t stokno);
  ~Ttumsiparisler() override;

  // Loads the lines; an error of the connection or the call escapes.
  void Getir();
  // "Kapat".
  void Button1Click();
  // "Excel Kaydet".
  void Button2Click();

  MemTable bakiyesepet;  // before its view, which lets go of it first
  GridView cxGridDBTableView1{"cxGridDBTableView1"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};

 private:
  void BuildColumns();
  void ColumnsByUserKind();

  std::unique_ptr<Connection> bagim_;
  const TSonucBilgisi& bilgi_;
  std::int32_t stokno_;
};

// Opens the window modally for the part (0: every part), loaded before it shows; a failure
// of the load escapes and the window is not shown.
void TumSiparislerGoster(const Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t stokno);

}  // namespace zorvat
