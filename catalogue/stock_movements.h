// The window "Stok Hareketleri": the movements of one part on the current account, one row
// per invoice line the server holds for them, with the count and the average prices below.
#pragma once

#include <cstdint>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;
struct DataPacket;

class Thareket_stok : public FormState {
 public:
  Thareket_stok();

  // Makes the packet the content of har, its bound controls off meanwhile.
  void Ac(const DataPacket& _data);
  // Every shown column as wide as its header and values; a number also as its footer.
  void FitColumns();
  // "Kapat".
  void Button1Click();

  MemTable har;  // before its view, which lets go of it first
  GridView cxGrid1DBTableView1{"cxGrid1DBTableView1"};
  ButtonState Button1{"Button1"};

 private:
  void BuildColumns();
};

// The movements of the part on the session's account, in the window, modally. A failed
// connection test shows nothing; a server error escapes and no window opens.
void StokHareketGoster(const Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t stokno);

}  // namespace zorvat
