// The page "Önceki Siparişler": the orders the account has placed, loaded in the background
// whenever the page is shown; an order opens in its detail window or goes into the basket
// again, and the menu leads to the order balances and to all order lines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/page_load.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// The main window's parts that the page works with.
struct PreviousOrdersFrame {
  Connection& bagc;
  const TSonucBilgisi& sbilgi;
  BusyAnimationState& gifoncekiler;
};

class PreviousOrdersPage {
 public:
  explicit PreviousOrdersPage(PreviousOrdersFrame frame);

  // The page became visible: reloads the list in the background for the customer of this
  // moment. A showing while the previous load runs is served when that load has ended.
  void soncekiShow();
  // "Siparişi İncele" and a double click: the focused order's detail window.
  void S1Click();
  // "Sipariş Bakiyeleriniz" and "Tüm Siparişler" (every part) open windows the main window
  // provides.
  void SipariBakiyeleriniz1Click();
  void T1Click();
  // "Tekrar Sipariş Ver": the focused order's lines into the basket at today's prices.
  void TekrarSiparis1Click();

  MemTable ONCEKILER;  // before its view, which lets go of it first
  GridView cxGridDBTableView2{"cxGridDBTableView2"};
  ControlState cxGrid3{"cxGrid3"};
  PopupMenuState poponceki{"poponceki"};

  std::function<void()> OpenBalances;
  // Lines went into the basket.
  std::function<void()> BasketChanged;
  std::function<void(std::int32_t stokno)> OpenAllOrders;

 private:
  void BuildColumns();
  void BuildMenu();
  // The background part of the load: the orders, or nothing when the load failed.
  static std::unique_ptr<MemTable> OncekiSiparislerAl(const std::shared_ptr<Connection>& copy, std::int32_t carino);
  void Loaded(std::unique_ptr<MemTable> loaded);
  // The order of the focused row; none while the list loads or without a focused row.
  std::optional<std::int32_t> FocusedOrder() const;

  PreviousOrdersFrame c_;
  PageLoad load_{c_.sbilgi};
};

}  // namespace zorvat
