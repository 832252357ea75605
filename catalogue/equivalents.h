// The window "Muadil Parçalar": the items that share an OEM number with a part, with their
// status and the account's prices; one of them goes to the basket by a double-click or
// "Sepete Ekle".
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/add_to_basket.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;
struct DataPacket;

class TMuadilParcalar : public FormState {
 public:
  explicit TMuadilParcalar(TakeToBasketFn takeToBasket);

  // The part the list is for (its code and name) and its equivalents; with onlyInStock the
  // ones out of stock are left out.
  void Ac(const std::string& part, const DataPacket& equivalents, bool onlyInStock);
  // A double-click or "Sepete Ekle": the focused part to the basket.
  void SepeteEkleClick();

  LabelState parca{"parca"};
  MemTable muadil;  // before its view, which lets go of it first
  GridView cxGrid1DBTableView1{"cxGrid1DBTableView1"};
  ButtonState SepeteEkle{"SepeteEkle"};
  ButtonState Kapat{"Kapat"};

 private:
  void BuildColumns();

  TakeToBasketFn takeToBasket_;
};

// "BARKOD – ADI" of a part of a stock list, as the equivalents window names it.
std::string PartName(const MemTable& table, std::size_t record);

// Whether a part of a stock list can be delivered now: its status is not "Yok" and some is left.
bool InStock(const MemTable& table, std::size_t record);

// The equivalents of the part on the session's account, in the window, modally. A failed
// connection test shows nothing; a server error escapes and no window opens.
void MuadilParcalarGoster(const Connection& bagc, const TSonucBilgisi& sbilgi, std::int32_t stokno,
                          const std::string& part, bool onlyInStock, const TakeToBasketFn& takeToBasket);

}  // namespace zorvat
