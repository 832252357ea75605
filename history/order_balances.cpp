#include "history/order_balances.h"

#include <cmath>
#include <utility>

#include "base/formats.h"
#include "basket/line_totals.h"
#include "catalogue/column_widths.h"
#include "catalogue/list_columns.h"
#include "controls/symbols.h"
#include "history/balance_dialogs.h"
#include "history/order_detail.h"
#include "history/table_load.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/errors.h"
#include "protocol/session_record.h"
#include "protocol/table_checks.h"
#include "services/dialogs.h"
#include "services/message.h"
#include "services/services.h"
#include "xls/grid_export.h"

namespace zorvat {

namespace {

constexpr const char* kViewName = "cxGridDBTableView1";
// The representative with price rights, and the customers who see no stock status.
constexpr int kPriceRights = 2;
constexpr int kWithoutStatus = 3;
// A customer user of the first kind is not told what the dealer has on hand.
constexpr int kCustomerWithoutStock = 0;

using B = ColumnStart;
// The balance line's own columns, after those of an order's lines.
const ListColumn kBalanceColumns[] = {
    {"ILKFIYAT", "İlk Fiyat", B::NotOffered, 1}, {"STOKHAR_NO", "", B::NotOffered, 0},
    {"ELDEKI", "Eldeki", B::NotOffered, 1},      {"DURUM", "Durum", B::Shown, 1, CellKind::Icon, StatusIcons},
    {"ALINANSIPARIS", "", B::NotOffered, 1},     {"VERILENSIPARIS", "", B::NotOffered, 1},
};

void Offer(GridView& view, const char* field, bool shown) {
  GridColumn& column = view.Column(ColumnName(kViewName, field));
  column.visible = shown;
  column.offered = shown;
}

std::int32_t WholeNumber(const MemTable& table, std::size_t record, const char* alan) {
  return static_cast<std::int32_t>(std::llround(FieldNumber(table, record, alan)));
}

}  // namespace

Tbakiyesiparisler::Tbakiyesiparisler(const Connection& bagc, const TSonucBilgisi& bilgi, BalancesUse use)
    : bagim_(bagc.Clone()), bilgi_(bilgi), use_(use) {
  SetCaption("Bakiye Siparişler");
  Button1.SetCaption("Kapat");
  Button2.SetCaption("Excel Kaydet");
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { RunHandler([this] { Button2Click(); }); };
  BuildColumns();
  BuildMenu();
  ColumnsByUserKind();
}

Tbakiyesiparisler::~Tbakiyesiparisler() = default;

void Tbakiyesiparisler::BuildColumns() {
  GridView& view = cxGridDBTableView1;
  AddColumns(view, kViewName, OrderLineColumns());
  AddColumns(view, kViewName, kBalanceColumns);
  Offer(view, "SIPARISNO", false);
  view.Column(ColumnName(kViewName, "INDIRIMYAZI")).centred = true;
  view.Column(ColumnName(kViewName, "DURUM")).centred = true;
  OrderLineListLook(view, kViewName);
  view.popupMenu = &PopupMenu1;
  view.OnResize = [this] { cxGrid2Resize(); };
  view.OnFocusedRecordChanged = [this] { RunHandler([this] { cxGridDBTableView1FocusedRecordChanged(); }); };
  view.SetDataSource(&bakiyesepet);
}

void Tbakiyesiparisler::BuildMenu() {
  PopupMenu1.Add("B1", "Bakiyeyi Sil", [this] { RunHandler([this] { B1Click(); }); });
  PopupMenu1.AddSeparator();
  PopupMenu1.Add("B2", "Bakiye Değiştir", [this] { RunHandler([this] { B2Click(); }); });
  PopupMenu1.AddSeparator();
  PopupMenu1.Add("F1", "Fiyat Değiştir", [this] { RunHandler([this] { F1Click(); }); }).visible = false;
}

// The representative with price rights sees the first price and changes prices;
// representatives see the stock on hand, and in the page and the customer list the ordered
// quantities too (the customer list shows those to everyone); customers of kind 3 see no
// stock status except in a representative's customer list.
void Tbakiyesiparisler::ColumnsByUserKind() {
  GridView& view = cxGridDBTableView1;
  const int kind = bilgi_.MusteriTipi();
  if (kind == kPriceRights) {
    Offer(view, "ILKFIYAT", true);
    PopupMenu1.Item("F1").visible = true;
  }
  const bool representative = IsSalesRepresentative(kind);
  if (representative || use_ == BalancesUse::CustomerList) Offer(view, "ELDEKI", true);
  if ((representative && use_ == BalancesUse::Page) || use_ == BalancesUse::CustomerList) {
    Offer(view, "ALINANSIPARIS", true);
    Offer(view, "VERILENSIPARIS", true);
  }
  if (kind == kWithoutStatus && use_ != BalancesUse::CustomerList) Offer(view, "DURUM", false);
  view.ColumnsChanged();
}

// The footer is fetched only once the list's call has ended, so the connection is never
// opened twice at once, and always anew: a line that went away takes its footer with it.
void Tbakiyesiparisler::BakiyeAlalim() {
  if (std::exchange(loading_, true)) return;
  try {
    LoadLines();
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
  BakiyeToplamHesapla();
  ShowFocusedFooter();
}

void Tbakiyesiparisler::LoadLines() {
  ServerCall call = ServerCall::OpenedWithoutTest(*bagim_);
  LoadResult(call.Proxy().BakiyelerVer2(bilgi_.CARINO()), bakiyesepet, "sipariş bakiyelerini");
  FloatAlanBicimle(bakiyesepet);
}

void Tbakiyesiparisler::ShowFocusedFooter() {
  const std::optional<std::size_t> record = FocusedRecord();
  if (!record) {
    asagi = TSiparisDipAyrinti();
    SiparisDipGoster();
    return;
  }
  ServerCall call = ServerCall::OpenedWithoutTest(*bagim_);
  asagi.Kopyala(OrEmpty(call.Proxy().SiparisAytintisiDip(0, WholeNumber(bakiyesepet, *record, "IDNO"))));
  SiparisDipGoster();
}

// The tax is the lines' own VAT amounts: a line at 10 % counts at 10 %.
void Tbakiyesiparisler::BakiyeToplamHesapla() {
  WriteTotals(AllLineTotals(bakiyesepet));
}

// Unlike the order detail, the representative's own note is not shown here.
void Tbakiyesiparisler::SiparisDipGoster() {
  WriteInformation();
}

// While the list loads, the grid's focus follows the new rows; the load fetches the footer
// itself once it is done.
void Tbakiyesiparisler::cxGridDBTableView1FocusedRecordChanged() {
  if (!loading_) ShowFocusedFooter();
}

void Tbakiyesiparisler::cxGrid2Resize() { KolonlariEkranaGoreAyarla(cxGridDBTableView1, screenWidth()); }

std::optional<std::size_t> Tbakiyesiparisler::FocusedRecord() const {
  if (!KayitVarmi(bakiyesepet)) return std::nullopt;
  return cxGridDBTableView1.FocusedRecord();
}

Tbakiyesiparisler::FocusedLine Tbakiyesiparisler::ReadLine(std::size_t record) const {
  const MemTable& t = bakiyesepet;
  return {WholeNumber(t, record, "STOK_STOKNO"), WholeNumber(t, record, "SIRANO"), WholeNumber(t, record, "STOKHAR_NO"),
          FieldNumber(t, record, "MIKTAR"),      FieldNumber(t, record, "KALAN"),  FieldText(t, record, "BARKOD")};
}

void Tbakiyesiparisler::B1Click() {
  const std::optional<std::size_t> record = FocusedRecord();
  if (!record) return;
  const FocusedLine line = ReadLine(*record);
  if (MesajGoster("Sipariş Bakiyesini Silmek İstiyor musunuz ?", kQuestion, {MsgDlgBtn::Yes, MsgDlgBtn::No},
                  MsgDlgBtn::No) != mrYes) {
    return;
  }
  BakiyeSil(line);
  BakiyeAlalim();
}

void Tbakiyesiparisler::B2Click() {
  const std::optional<std::size_t> record = FocusedRecord();
  if (!record) return;
  const FocusedLine line = ReadLine(*record);
  if (MesajGoster("Sipariş Bakiyesini Değiştirmek İstiyor musunuz ?", kQuestion, {MsgDlgBtn::Yes, MsgDlgBtn::No},
                  MsgDlgBtn::Yes) != mrYes) {
    return;
  }
  Tbakiyedegistir dialog;
  const MemTable& t = bakiyesepet;
  dialog.barkod.SetCaption(line.barkod);
  dialog.adi.SetCaption(FieldText(t, *record, "ACIKLAMA"));
  dialog.finishkod.SetCaption(FieldText(t, *record, "FINISHKOD"));
  dialog.marka.SetCaption(FieldText(t, *record, "MARKA"));
  dialog.model.SetCaption(FieldText(t, *record, "MODEL"));
  dialog.alinansiparis.SetCaption(FloatToStr(line.miktar));
  dialog.teslimedilen.SetCaption(FloatToStr(FieldNumber(t, *record, "TESLIMEDILEN")));
  dialog.eskibakiye.SetCaption(FloatToStr(line.kalan));
  dialog.elimizde.SetCaption(FloatToStr(FieldNumber(t, *record, "ELDEKI")));
  const bool onHandShown = bilgi_.MusteriTipi() != kCustomerWithoutStock;
  dialog.elimizde.SetVisible(onHandShown);
  dialog.onHandCaption.SetVisible(onHandShown);
  if (TheDialogs().ShowWindow(dialog) != mrOk) return;
  BakiyeDegistirGonder(line, dialog.adet.Value());
  BakiyeAlalim();
  MesajGoster("Bakiye Değiştirildi !", kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
}

// There is no question before a price change: the dialog is the question.
void Tbakiyesiparisler::F1Click() {
  if (bilgi_.MusteriTipi() != kPriceRights) return;
  const std::optional<std::size_t> record = FocusedRecord();
  if (!record) return;
  const FocusedLine line = ReadLine(*record);
  const MemTable& t = bakiyesepet;
  const DiscountRates rates{FieldNumber(t, *record, "INDIRIMORANI1"), FieldNumber(t, *record, "INDIRIMORANI2"),
                            FieldNumber(t, *record, "INDIRIMORANI3"), FieldNumber(t, *record, "INDIRIMORANI4")};
  Tfiyatdegistir dialog(FieldNumber(t, *record, "BIRIMFIYAT"), rates, FieldNumber(t, *record, "KDV"), line.miktar);
  if (TheDialogs().ShowWindow(dialog) != mrOk) return;
  FiyatDegistirGonder(line, dialog._fiyat.Value(), dialog._iskonto.Value());
  BakiyeAlalim();
  MesajGoster("Fiyat Değiştirildi !", kInformation, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
}

void Tbakiyesiparisler::BakiyeSil(const FocusedLine& line) {
  ServerCall call = ServerCall::OpenedWithoutTest(*bagim_);
  call.Proxy().BakiyeDuzenle(FreshCopy(bilgi_), line.stokno, line.sirano, line.stokharNo, line.miktar, line.kalan,
                             line.barkod);
}

// The new balance goes as both the quantity and the balance.
void Tbakiyesiparisler::BakiyeDegistirGonder(const FocusedLine& line, double adet) {
  ServerCall call = ServerCall::OpenedWithoutTest(*bagim_);
  call.Proxy().BakiyeDegistir(FreshCopy(bilgi_), line.stokno, line.sirano, line.stokharNo, adet, adet, line.barkod);
}

// The part goes as 0: the two line numbers name the line.
void Tbakiyesiparisler::FiyatDegistirGonder(const FocusedLine& line, double fiyat, double ind) {
  ServerCall call = ServerCall::OpenedWithoutTest(*bagim_);
  call.Proxy().BakiyeFiyatDegistir(FreshCopy(bilgi_), 0, line.sirano, line.stokharNo, line.miktar, line.miktar,
                                   line.barkod, fiyat, ind);
}

void Tbakiyesiparisler::Button1Click() { SetModalResult(mrCancel); }

void Tbakiyesiparisler::Button2Click() { GridExcelKaydet(cxGridDBTableView1); }

void BakiyeSiparisleriGoster(const Connection& bagc, const TSonucBilgisi& bilgi, BalancesUse use) {
  Tbakiyesiparisler window(bagc, bilgi, use);
  window.BakiyeAlalim();
  TheDialogs().ShowWindow(window);
}

}  // namespace zorvat
