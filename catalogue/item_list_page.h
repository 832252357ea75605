// The pages "Yeni Stoklar" and "Kampanyalı Stoklar": the parts the server lists as new for the
// account, and the parts on campaign. One design with different data: each page fetches its
// list in the background whenever it is shown, and a double-click takes the part to the
// basket as on the stock list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "catalogue/add_to_basket.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/page_load.h"
#include "net/server_call.h"
#include "protocol/memtable.h"

namespace zorvat {

class TSonucBilgisi;

enum class ItemList : std::uint8_t { NewItems, CampaignItems };

// The main window's parts that the pages work with.
struct ItemListFrame {
  Connection& bagc;
  const TSonucBilgisi& sbilgi;
  PageControlState& sPageControl1;
};

// What tells the two pages apart.
struct ItemListKind;

class ItemListPage {
 public:
  // The busy animation is the page's own in the main window's search bar.
  ItemListPage(ItemList list, ItemListFrame frame, BusyAnimationState& busy);

  // syenilerShow, skampanyaliShow: reloads the list for the customer of this moment. A
  // showing while the previous load runs is served when that load has ended.
  void Show();
  // cxGridDBTableView5DblClick, cxGridDBTableViewkampanyaliDblClick.
  void DblClick();
  // cxGrid6Resize, cxkampanyaliResize: the column widths by the screen's width.
  void Resize();
  bool Loading() const { return load_.Running(); }

  MemTable table;     // YENILER or kampstok; before its view, which lets go of it first
  GridView view;      // cxGridDBTableView5 or cxGridDBTableViewkampanyali
  ControlState grid;  // cxGrid6 or cxkampanyali

  // The width of the screen (not the window); the toolkit layer tells it.
  std::function<int()> screenWidth = [] { return 0; };
  // Takes the part (the current record of the table) to the basket: the change dialog of its
  // line when it is there already, the add dialog otherwise.
  TakeToBasketFn TakeToBasket;

 private:
  void BuildColumns();
  void LoadEnded(LoadedTable loaded);

  const ItemListKind& kind_;
  ItemListFrame c_;
  BusyAnimationState& busy_;
  PageLoad load_{c_.sbilgi};
};

}  // namespace zorvat
