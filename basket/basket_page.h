// The basket page "Sepet": the account's basket as the server keeps it, the ticks that
// choose the lines of the next order, the totals of the ticked lines and the overdue-account
// warning; changing and deleting lines, sending the order and saving the basket as a
// spreadsheet. Every change is made on the server, then the whole basket is reloaded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/add_to_basket.h"
#include "catalogue/stock_detail.h"
#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/server_call.h"
#include "protocol/memtable.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// The main window's parts that the page works with.
struct BasketFrame {
  Connection& bagc;
  const TSonucBilgisi& sbilgi;
  EditState& araedit;
  BusyAnimationState& gifsepet;
  PageControlState& sPageControl1;
};

class BasketPage {
 public:
  explicit BasketPage(BasketFrame frame);
  ~BasketPage();

  // The page became visible: reloads the basket in the background and fetches the warning
  // on a thread of its own. Ignored while the previous load still runs.
  void ssepetShow();
  // Reloads the whole basket on the user-interface thread, with its caption and totals.
  void SepetiYenile();
  void SepetToplamYaz();
  void Button4Click();
  void Button5Click();
  void cxGrid2Resize();
  // A double-click or "Satır Değiştir": the tick of the line in the "Seç" column, the change
  // dialog of the line elsewhere.
  void Deitir1Click();
  void SatirDegistirAc(std::int32_t sirano);
  void SatrSil1Click();
  void HepsiniSil1Click();
  // "Gönder": the approval window, then the order.
  void Button1Click();
  // "Hızlı Sipariş": the order pad for the account.
  void HizliSiparisClick();
  // "Excel Kaydet".
  void Button2Click();
  // A part of a list goes to the basket: the change dialog of its first line when it is
  // there already, the add dialog otherwise.
  void OpenFromList(const MemTable& source, BasketSource kind, std::int32_t stokno);
  bool Loading() const { return loading_; }

  MemTable sepet;  // before its view, which lets go of it first
  GridView cxGridDBTableView1{"cxGridDBTableView1"};
  ControlState cxGrid2{"cxGrid2"};
  PopupMenuState PopupMenu1{"PopupMenu1"};
  ButtonState Button4{"Button4"};
  ButtonState Button5{"Button5"};
  LabelState lbluyarbakiye{"lbluyarbakiye"};
  LabelState aratoplaml{"aratoplaml"};
  LabelState indiriml{"indiriml"};
  LabelState nettutarl{"nettutarl"};
  LabelState vergil{"vergil"};
  LabelState geneltoplaml{"geneltoplaml"};
  ButtonState Button1{"Button1"};
  ButtonState HizliSiparis{"HizliSiparis"};
  ButtonState Button2{"Button2"};

  // The width of the screen; the toolkit layer tells it.
  std::function<int()> screenWidth = [] { return 0; };

 private:
  struct LineInfo;

  void BuildColumns();
  void BuildMenu();
  void BuildButtons();
  // Loads the server's basket into the table on the calling thread; false when the
  // connection test failed (it has shown its message).
  bool LoadBasket();
  void PageLoaded(LoadedTable loaded);
  void WriteCaption();
  void CariBakiyeUyariBak();
  void TickAll(std::int32_t secim);
  // Ticks or unticks one line locally and on the server; a tick the server did not take is
  // undone, so that what is ticked here is what the server orders. False then.
  bool ChangeTick(std::size_t line, std::int32_t secim);
  bool SecimGonder(std::int32_t sirano, std::int32_t secim);
  std::int32_t SatirGuncelleGonder(const LineInfo& line, double miktar, double fiyat);
  bool SiparisGonder(std::int32_t KN, std::int32_t kt, const std::string& note, std::int32_t td);
  // The focused line made the current record; nothing when no line is focused.
  std::optional<std::int32_t> FocusedLine();
  BasketContext Context();

  BasketFrame c_;
  bool loading_ = false;
  bool reloadAgain_ = false;
  // Lets go of the page for a warning that arrives after it has gone.
  std::shared_ptr<BasketPage*> alive_;
};

}  // namespace zorvat
