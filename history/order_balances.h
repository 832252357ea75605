// The order balances window "Bakiye Siparişler": the account's order lines not yet delivered
// in full, across all orders, with their totals, the status and messages of the focused
// line's order, and the three changes of a balance (close it, set a new one, reprice it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "history/order_footer.h"
#include "protocol/memtable.h"
#include "protocol/records.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// Where the window is shown; the columns it offers depend on it.
enum class BalancesUse : std::uint8_t {
  Modal,         // "Sipariş Bakiyeleriniz" of the previous orders
  Page,          // embedded in the main window's page "Bakiyeler"
  CustomerList,  // a representative's look at one customer of his list
};

class Tbakiyesiparisler : public FormState, public OrderFooterControls {
 public:
  // The window's own copy of the connection, the session record (kept by the opener for the
  // window's life) and where it is shown; the columns by the user's kind and that place.
  Tbakiyesiparisler(const Connection& bagc, const TSonucBilgisi& bilgi, BalancesUse use);
  ~Tbakiyesiparisler() override;

  BalancesUse Use() const { return use_; }

  // Loads the lines, then the totals, then the footer of the focused line's order (cleared
  // when no line is left). An error of the connection or a call escapes. Ignored while a
  // load already runs.
  void BakiyeAlalim();
  // The totals of every line into their labels.
  void BakiyeToplamHesapla();
  // The footer record into the labels and the two message boxes.
  void SiparisDipGoster();
  // The focused line's order footer.
  void cxGridDBTableView1FocusedRecordChanged();
  void cxGrid2Resize();
  // "Bakiyeyi Sil", "Bakiye Değiştir", "Fiyat Değiştir" on the focused line; each reloads.
  void B1Click();
  void B2Click();
  void F1Click();
  // "Kapat" and "Excel Kaydet".
  void Button1Click();
  void Button2Click();

  // The width of the screen (not the window); the toolkit layer tells it.
  std::function<int()> screenWidth = [] { return 0; };

  MemTable bakiyesepet;  // before its view, which lets go of it first
  GridView cxGridDBTableView1{"cxGridDBTableView1"};
  PopupMenuState PopupMenu1{"PopupMenu1"};
  ButtonState Button1{"Button1"};
  ButtonState Button2{"Button2"};

 private:
  // The fields of the focused line that the changes send.
  struct FocusedLine {
    std::int32_t stokno;
    std::int32_t sirano;
    std::int32_t stokharNo;
    double miktar;
    double kalan;
    std::string barkod;
  };

  void BuildColumns();
  void BuildMenu();
  void ColumnsByUserKind();
  void LoadLines();
  void ShowFocusedFooter();
  std::optional<std::size_t> FocusedRecord() const;
  FocusedLine ReadLine(std::size_t record) const;
  // BakiyeDuzenle, BakiyeDegistir, BakiyeFiyatDegistir on the window's connection.
  void BakiyeSil(const FocusedLine& line);
  void BakiyeDegistirGonder(const FocusedLine& line, double adet);
  void FiyatDegistirGonder(const FocusedLine& line, double fiyat, double ind);

  std::unique_ptr<Connection> bagim_;
  const TSonucBilgisi& bilgi_;
  BalancesUse use_;
  bool loading_ = false;
};

// Opens the window modally for the session record's account, loaded before it shows; a
// failure of the load escapes and the window is not shown.
void BakiyeSiparisleriGoster(const Connection& bagc, const TSonucBilgisi& bilgi, BalancesUse use);

}  // namespace zorvat
