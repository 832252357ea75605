// The stock list page "Stok Listesi": the search typed into the main window's search box runs
// on the server in the background and its rows fill the list; a narrow window shows the
// prices in one cell; a double-click takes the part to the basket. A vehicle chosen beside
// the box narrows the search to its parts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/add_to_basket.h"
#include "catalogue/vehicle_choice.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// The main window's parts that the page works with.
struct StockListFrame {
  Connection& bagc;
  const TSonucBilgisi& sbilgi;
  EditState& araedit;
  BusyAnimationState& gifstokara;
  PageControlState& sPageControl1;
};

class StockListPage {
 public:
  explicit StockListPage(StockListFrame frame);

  // Letter normalisation while typing; Enter starts a search.
  void araeditKeyPress(char32_t& key);
  // "Ara": a search, as Enter in the box, unless one runs.
  void SpeedButton2Click();
  // "Temizle": empties the list and the search box, unless a search runs.
  void SpeedButton1Click();
  void cxGrid1DBTableView1DblClick();
  void cxGrid1Resize();
  // The price columns or the price cell by the main window's width.
  void StokKolonAyarla();
  // The price cell of a row: list, campaign (when there is one), net and VAT-inclusive price.
  std::string PriceInformation(std::size_t record) const;
  // After a customer change: an empty list captioned "0=Stok Listesi", ready for a search.
  void CustomerChanged();
  // The catalogue's vehicles for the vehicle lists, in the background. Lists that cannot be
  // read stay empty, without a message: the word search needs none of them.
  void LoadVehicles();
  // A vehicle chosen lists its parts, narrowed by the words in the box; a vehicle cleared
  // empties the list. Nothing while a search runs.
  void VehicleChanged();

  MemTable stok;  // before its view, which lets go of it first
  GridView cxGrid1DBTableView1{"cxGrid1DBTableView1"};
  PopupMenuState popstok{"popstok"};
  VehicleChoice vehicle;

  // The width of the main window; the toolkit layer tells it.
  std::function<int()> mainWindowWidth = [] { return 0; };
  // Takes the part (the current record of the table) to the basket: the change dialog of
  // its line when it is there already, the add dialog otherwise.
  TakeToBasketFn TakeToBasket;
  // Shows the account's order lines of the part.
  std::function<void(std::int32_t stokno)> ShowOrders;

  // "Muadil Parçalar": the focused part's equivalents, which go to the basket as its parts do.
  void MuadilParcalar1Click();
  // "Siparişleri Göster": the focused part's order lines.
  void S3Click();
  // "Stok Hareketleri": the focused part's movements on the account.
  void StokHareketleri1Click();

 private:
  void BuildColumns();
  void BuildMenu();
  void StartSearch();
  // The background part of a search: the list for the text (of the vehicle, when one is
  // chosen) and the customer, in a table of its own; nothing when it failed.
  static std::unique_ptr<MemTable> StokListesiAl(const std::shared_ptr<Connection>& copy, const std::string& kod,
                                                 const Vehicle& arac, const TSonucBilgisi& bilgi);
  void SearchEnded(std::unique_ptr<MemTable> loaded, unsigned customer);
  void WriteCaption(std::string baslik);
  int PriceCellWidth() const;

  StockListFrame c_;
  // Counts the customer changes, so that a search knows whether it still serves the customer.
  unsigned customer_ = 0;
};

}  // namespace zorvat
